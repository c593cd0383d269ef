// The path of a file the build lays beside the test program (saved games
// of the Linux build, a link Wine shows as a reparse point).
#pragma once

#include <windows.h>

#include <string>

inline std::string BesideTestProgram(const std::string& name) {
  char self[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path(self, n);
  return path.substr(0, path.rfind('\\') + 1) + name;
}
