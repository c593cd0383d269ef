/*
 * Prepares the surroundings of one run, plays the program in them, and undoes the preparation.
 * RunDriver makes the folders, enters the start folder, sets the environment and calls RunProgram,
 * which starts the desktop, the log and the feeder in that order, calls the entry point, and stops
 * them in reverse. The entry point is kept in runEntry so that the feeder, which takes a plain
 * function without arguments, can call it again for a second start while the first call is still
 * on the stack.
 */
#include "tests/driver/driver_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/window.h"
#include "tests/driver/driver_log.h"
#include "tests/driver/script_feeder.h"

namespace fs = std::filesystem;

namespace {

ProgramEntry runEntry = nullptr;

// What the program is given by the driver: instance 1, no previous
// instance, no command line, shown normally.
int StartProgram() { return runEntry(1, 0, "", ShowNormal); }

// A folder of the run: the one given (made when missing), or a fresh
// temporary one, removed at the end.
struct Folder {
  std::string path;  // absolute
  int temporary;
};

int MakeFolder(const std::string& given, const char* tag, Folder* out) {
  std::error_code error;
  if (given.empty()) {
    std::string pattern =
        (fs::temp_directory_path(error) / (std::string("poker-") + tag + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
    if (error || mkdtemp(pattern.data()) == nullptr) return 0;
    *out = Folder{pattern, 1};
    return 1;
  }
  fs::create_directories(given, error);
  // A successful absolute clears error, so a folder that could not be made is caught by
  // is_directory below. The path must be absolute because RunDriver changes the working directory
  // later.
  const fs::path absolute = fs::absolute(given, error);
  if (error || !fs::is_directory(absolute, error)) return 0;
  *out = Folder{absolute.lexically_normal().string(), 0};
  return 1;
}

void RemoveFolder(const Folder& folder) {
  std::error_code error;
  if (folder.temporary) fs::remove_all(folder.path, error);
}

// The environment variable's value, to put back after the run.
struct SavedVariable {
  const char* name;
  int present;
  std::string value;
};

SavedVariable SetVariable(const char* name, const std::string& value) {
  const char* old = std::getenv(name);
  // The old value is copied before setenv, which may invalidate the pointer from getenv.
  SavedVariable saved{name, old != nullptr, old != nullptr ? old : ""};
  setenv(name, value.c_str(), 1);
  return saved;
}

void RestoreVariable(const SavedVariable& saved) {
  // An unset variable is not the same as an empty one, so it is removed again instead of being set
  // to "".
  if (saved.present) {
    setenv(saved.name, saved.value.c_str(), 1);
  } else {
    unsetenv(saved.name);
  }
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "poker_driver: %s\n", message.c_str());
  return DriverScriptError;
}

// Runs the program in the prepared folders; returns the driver's exit code.
int RunProgram(const DriverOptions& options, const std::vector<ScriptCommand>& commands,
               const DriverProgram& program, const Folder& out, std::FILE* log) {
  if (!HeadlessStart(options.width, options.height, options.depth)) {
    return Fail("cannot start a desktop of that size");
  }
  // Set before LogStart, so that the times in the log count from 0.
  HeadlessClockSet(0);
  LogStart(log);
  FeederStart(FeedPlan{commands, out.path, StartProgram, program.writeState, program.atFirstInput});
  const int code = StartProgram();
  FeederStop();
  // When the script runs out, the program is closed and returns a code of its own; DriverRanOut
  // replaces that code, and a failed script line below overrides both.
  int exitCode = FeederRanOut() ? DriverRanOut : code;
  if (FeederFailedLine() != 0) {
    exitCode = Fail(options.scriptPath + ":" + std::to_string(FeederFailedLine()) + ": " +
                    FeederFailure());
  }
  LogLine("exit " + std::to_string(exitCode));
  LogStop();
  HeadlessStop();
  return exitCode;
}

}  // namespace

int RunDriver(const DriverOptions& options, const std::vector<ScriptCommand>& commands,
              const DriverProgram& program, std::FILE* log) {
  Folder config{};
  Folder start{};
  Folder out{};
  if (!MakeFolder(options.configDir, "config", &config)) {
    return Fail("cannot make the config folder " + options.configDir);
  }
  if (!MakeFolder(options.startDir, "start", &start)) {
    RemoveFolder(config);
    return Fail("cannot make the start folder " + options.startDir);
  }
  if (!MakeFolder(options.outDir.empty() ? "." : options.outDir, "out", &out)) {
    RemoveFolder(config);
    RemoveFolder(start);
    return Fail("cannot make the output folder " + options.outDir);
  }
  std::error_code error;
  const fs::path here = fs::current_path(error);
  int exitCode = DriverScriptError;
  if (error || chdir(start.path.c_str()) != 0) {
    exitCode = Fail("cannot enter the start folder " + start.path);
  } else {
    const SavedVariable saved = SetVariable("XDG_CONFIG_HOME", config.path);
    runEntry = program.entry;
    exitCode = RunProgram(options, commands, program, out, log);
    RestoreVariable(saved);
    if (chdir(here.c_str()) != 0)
      std::fprintf(stderr, "poker_driver: cannot return to %s\n", here.c_str());
  }
  // The output folder is not removed: MakeFolder is given "." or a named path for it, so it is not
  // a temporary one.
  RemoveFolder(config);
  RemoveFolder(start);
  return exitCode;
}
