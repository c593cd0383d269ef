#include <windows.h>

#include <cstdio>
#include <cstring>

#include "platform/data_folder.h"
#include "platform/text_copy.h"

namespace {

char overrideFolder[MAX_PATH] = "";

int IsBare(const char* name) {
  return name != nullptr && name[0] != '\0' && std::strpbrk(name, "/\\:") == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int IsRegularFile(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Joins folder and name into out; 0 when it does not fit or is not there.
int TryFolder(const char* folder, const char* name, char* out, int outSize) {
  const int n = std::snprintf(out, static_cast<size_t>(outSize), "%s\\%s", folder, name);
  if (n < 0 || n >= outSize || !IsRegularFile(out)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

// The folder of the running program, without a trailing '\'.
int ProgramFolder(char* out, int outSize) {
  const DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(outSize));
  if (n == 0 || n >= static_cast<DWORD>(outSize)) return 0;
  char* slash = std::strrchr(out, '\\');
  if (slash == nullptr) return 0;
  *slash = '\0';
  return 1;
}

}  // namespace

int FindDataFile(const char* bareName, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return 0;
  out[0] = '\0';
  if (!IsBare(bareName)) return 0;
  if (overrideFolder[0] != '\0') return TryFolder(overrideFolder, bareName, out, outSize);
  char folder[MAX_PATH];
  if (!ProgramFolder(folder, sizeof folder)) return 0;
  return TryFolder(folder, bareName, out, outSize);
}

void SetDataFolder(const char* folder) {
  CopyTextCut(overrideFolder, sizeof overrideFolder, folder);
}
