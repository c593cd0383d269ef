/*
 * Reads the command line as pairs of an option and its value, followed by exactly one script path.
 * Values collect in a local DriverOptions that starts from the defaults and is copied to the
 * caller at the very end, so a refused line leaves *out untouched.
 */
#include "tests/driver/driver_options.h"

#include <cstring>

#include "tests/driver/script_parser.h"

const char* const DriverUsage =
    "usage: poker_driver [--desktop WxH[xDEPTH]] [--config-dir DIR] [--start-dir DIR] "
    "[--out DIR] SCRIPT";

namespace {

// The folder options and the field each one sets.
struct FolderOption {
  const char* flag;
  // A pointer to member, so one assignment in the parser serves all the folder options.
  std::string DriverOptions::*field;
};

constexpr FolderOption FolderOptions[] = {
    {"--config-dir", &DriverOptions::configDir},
    {"--start-dir", &DriverOptions::startDir},
    {"--out", &DriverOptions::outDir},
};

}  // namespace

int ParseDriverOptions(int argc, const char* const* argv, DriverOptions* out, std::string* error) {
  DriverOptions options;
  int i = 1;
  // Each pass takes two arguments. A repeated option keeps its last value.
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    const std::string flag = argv[i];
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
      *error = flag + " needs a value";
      return 0;
    }
    const char* value = argv[i + 1];
    if (flag == "--desktop") {
      if (!ParseDisplaySize(value, &options.width, &options.height, &options.depth)) {
        *error = std::string("--desktop takes WxH or WxHxDEPTH (sides 1 to ") +
                 std::to_string(ScriptDisplayLimit) + ", depth 8 or 24), not '" + value + "'";
        return 0;
      }
      continue;
    }
    const FolderOption* folder = nullptr;
    for (const FolderOption& candidate : FolderOptions) {
      if (flag == candidate.flag) folder = &candidate;
    }
    if (folder == nullptr) {
      *error = "unknown option " + flag;
      return 0;
    }
    options.*(folder->field) = value;
  }
  // With no argument left i equals argc, and the first test then keeps argv[i] from being read.
  if (i != argc - 1 || argv[i][0] == '\0') {
    *error = i >= argc ? "no script given" : "one script expected after the options";
    return 0;
  }
  options.scriptPath = argv[i];
  *out = options;
  return 1;
}
