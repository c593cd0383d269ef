// The advisor's command line:
//   tallowmere-advisor [--coins N] [--pays LIST] [--all] [--json] CARD CARD CARD CARD CARD
//   tallowmere-advisor [--coins N] [--pays LIST] [--all] [--json] FILE.dmr
//   tallowmere-advisor --return [--pays LIST] [--all] [--json] [--threads N]
//   tallowmere-advisor --help | --version
#pragma once

#include <cstdio>

// Runs the advisor as main would and returns its exit code: 0 when it
// answered, 2 for input it cannot take, which gets one line on `err`.
int RunAdvisor(int argc, const char* const argv[], std::FILE* out, std::FILE* err);
