/*
 * Answers the data-file search through the wide Windows calls, converting paths between UTF-8 and
 * UTF-16 in fixed buffers; a path that fails to convert counts as not found.
 */
#include <windows.h>

#include <cstring>

#include "platform/data_folder_system.h"
#include "platform/wide_text.h"

const char PathSeparator = '\\';

int IsBareName(const char* name) {
  return name != nullptr && name[0] != '\0' && std::strpbrk(name, "/\\:") == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int IsRegularFile(const char* path) {
  wchar_t wide[WidePathSize];
  if (!Utf8ToWide(path, wide, WidePathSize)) return 0;
  const DWORD attributes = GetFileAttributesW(wide);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int ProgramFolder(char* out, int outSize) {
  wchar_t wide[WidePathSize];
  const DWORD n = GetModuleFileNameW(nullptr, wide, WidePathSize);
  // GetModuleFileNameW returns the buffer's size when it cuts the path short, so n == WidePathSize
  // is a failure.
  if (n == 0 || n >= static_cast<DWORD>(WidePathSize) || !WideToUtf8(wide, out, outSize)) return 0;
  // "C:\Games\poker.exe" is cut to "C:\Games".
  char* slash = std::strrchr(out, '\\');
  if (slash == nullptr) return 0;
  *slash = '\0';
  return 1;
}

// The installer and the zip put the data files beside the program.
int InstalledDataFolder(const char*, char*, int) { return 0; }
