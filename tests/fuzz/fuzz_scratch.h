// Where a fuzz target keeps the files it hands the program: in $TMPDIR (the
// test gives each target a folder of its own), else in /tmp.
#pragma once

#include <cstdlib>
#include <string>

// `pattern` in that folder, for mkstemp, mkstemps or mkdtemp to fill in.
inline std::string ScratchPattern(const char* pattern) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/" + pattern;
}
