// poker_driver: runs the whole program from WinMain on the headless backend
// under a script, and logs what happens (docs/driver.md).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/random.h"
#include "shell/win_main.h"
#include "tests/driver/driver_options.h"
#include "tests/driver/driver_run.h"
#include "tests/driver/driver_state.h"
#include "tests/driver/script_parser.h"

namespace {

// The generator's state once the program has seeded it from the clock: every
// run of a script deals the same cards.
constexpr uint32_t DriverRandomSeed = 8;

void FixRandomSeed() { RandomState = DriverRandomSeed; }

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options;
  std::string error;
  if (!ParseDriverOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "poker_driver: %s\n%s\n", error.c_str(), DriverUsage);
    return DriverScriptError;
  }
  std::ifstream in(options.scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "poker_driver: cannot read %s\n", options.scriptPath.c_str());
    return DriverScriptError;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<ScriptCommand> commands;
  ScriptError scriptError{};
  if (!ParseScript(text.data(), text.size(), &commands, &scriptError)) {
    std::fprintf(stderr, "%s:%d: %s\n", options.scriptPath.c_str(), scriptError.line,
                 scriptError.message.c_str());
    return DriverScriptError;
  }
  return RunDriver(options, commands, DriverProgram{WinMain, WriteStateFile, FixRandomSeed},
                   stdout);
}
