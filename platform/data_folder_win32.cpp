/*
 * Answers the data file search's questions through Win32 calls.
 */
#include <windows.h>

#include <cstring>

#include "platform/data_folder_system.h"

const char PathSeparator = '\\';

int IsBareName(const char* name) {
  // A colon is refused too, since "C:name" would point into a drive's current folder.
  return name != nullptr && name[0] != '\0' && std::strpbrk(name, "/\\:") == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int IsRegularFile(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int ProgramFolder(char* out, int outSize) {
  const DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(outSize));
  // The length returned leaves out the terminator, so a result equal to outSize means the path was
  // cut.
  if (n == 0 || n >= static_cast<DWORD>(outSize)) return 0;
  char* slash = std::strrchr(out, '\\');
  if (slash == nullptr) return 0;
  *slash = '\0';
  return 1;
}

// The installer and the zip put the data files beside the program.
int InstalledDataFolder(const char*, char*, int) { return 0; }
