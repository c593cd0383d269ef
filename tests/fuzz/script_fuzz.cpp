// Arbitrary bytes as a driver script: the parser takes them or names the
// line at fault, and what it takes prints back as the log shows it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/driver/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ScriptCommand> commands;
  ScriptError error;
  if (ParseScript(reinterpret_cast<const char*>(data), size, &commands, &error)) {
    for (const ScriptCommand& command : commands) {
      if (FormatScriptCommand(command).empty()) std::abort();
    }
  } else if (!commands.empty() || error.line < 1) {
    std::abort();  // a refused script names a line and keeps nothing
  }
  return 0;
}
