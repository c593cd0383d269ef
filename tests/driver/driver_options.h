// The driver's command line:
//   poker_driver [--desktop WxH[xDEPTH]] [--config-dir DIR] [--start-dir DIR]
//                [--out DIR] SCRIPT
#pragma once

#include <string>

struct DriverOptions {
  int width = 800;
  int height = 600;
  int depth = 24;
  std::string configDir;   // stands for XDG config home; "" for a fresh temporary folder
  std::string startDir;    // the program's working directory; "" for a fresh temporary folder
  std::string outDir;      // where shots and states go; "" for the current folder
  std::string scriptPath;  // the script to run
};

// The usage line printed with an error.
extern const char* const DriverUsage;

// Reads argv[1..argc-1]. Returns 1 with out filled, else 0 with error saying
// what is wrong.
int ParseDriverOptions(int argc, const char* const* argv, DriverOptions* out, std::string* error);
