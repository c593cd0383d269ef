// The game's command line. The game takes no arguments, so that a desktop
// launcher's arguments change nothing; only --help and --version, which a
// Linux user tries first, get a short answer before anything starts.
#pragma once

#include <cstdio>

// Called by main before WinMain. Returns -1 when the game is to start (no
// --help or --version among the arguments; every other one is ignored),
// else the exit code after answering the first of the two on `out`: 0 when
// the answer was written, 1 when it could not be.
int AnswerCommandLine(int argc, const char* const argv[], std::FILE* out);
