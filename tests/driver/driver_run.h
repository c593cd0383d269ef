// One run of the driver: the folders and the environment of the program, a
// headless desktop, the script fed to the program's entry point, the log, and
// the exit code.
#pragma once

#include <cstdio>
#include <vector>

#include "tests/driver/driver_options.h"
#include "tests/driver/script_parser.h"

// The program's entry point, as WinMain (shell/win_main.h).
using ProgramEntry = int (*)(int instance, int previousInstance, const char* commandLine,
                             int showCommand);

// Exit codes of the driver besides the program's own.
constexpr int DriverScriptError = 2;  // the script could not be read or carried out
constexpr int DriverRanOut = 3;       // the script ended while the program ran

// What the driver runs, and the program's part of the driver's work.
struct DriverProgram {
  ProgramEntry entry;
  int (*writeState)(const char* path);  // writes a state file; 1 when written
  void (*atFirstInput)();               // called when the program first asks for input
};

// Runs the program under the script and logs to log. Returns the driver's
// exit code: the program's, DriverRanOut, or DriverScriptError (with the
// reason on standard error). The working directory and XDG_CONFIG_HOME are
// set for the run and put back afterwards; temporary folders made for it are
// removed.
int RunDriver(const DriverOptions& options, const std::vector<ScriptCommand>& commands,
              const DriverProgram& program, std::FILE* log);
