// The data files on Windows: beside the running executable. The path is in
// the ANSI code page, as the C library's file calls take it.
#include <windows.h>

#include <cstring>

#include "platform/data_folder_system.h"

const char DataPathSeparator = '\\';

int SystemDataFolder(int index, char* out, int outSize) {
  if (index != 0) return 0;
  const DWORD n = GetModuleFileNameA(nullptr, out, static_cast<DWORD>(outSize));
  if (n == 0 || n >= static_cast<DWORD>(outSize)) return 0;
  char* slash = std::strrchr(out, '\\');
  if (slash == nullptr) return 0;
  *slash = '\0';
  return 1;
}

int DataFileIsRegular(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
