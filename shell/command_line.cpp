/*
 * Answers the first recognised argument with a fixed text and reports the outcome as an exit code;
 * a negative result lets main go on to start the game.
 */
#include "shell/command_line.h"

#include <cstring>

namespace {

constexpr const char Help[] =
    "Usage: tallowmere-poker [--help | --version]\n"
    "\n"
    "Jacks or Better video poker for one player, in one window over the whole\n"
    "desktop, played with the mouse. Other arguments are ignored.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "See tallowmere-poker(6) for the files and the exit codes.\n";

constexpr const char Version[] = "tallowmere-poker " POKER_VERSION "\n";

int Answer(const char* text, std::FILE* out) {
  const bool written = std::fputs(text, out) >= 0;
  // The flush stands first so that it runs even after a failed fputs, and a write error that shows
  // only when the buffer is emptied still gives 1.
  return std::fflush(out) == 0 && written && !std::ferror(out) ? 0 : 1;
}

}  // namespace

int AnswerCommandLine(int argc, const char* const argv[], std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) return Answer(Help, out);
    if (std::strcmp(argv[i], "--version") == 0) return Answer(Version, out);
  }
  return -1;
}
