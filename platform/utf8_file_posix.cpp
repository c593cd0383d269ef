/*
 * Hands UTF-8 paths to the C library as they are; stat follows symbolic links.
 */
#include "platform/utf8_file.h"

#include <sys/stat.h>

std::FILE* OpenUtf8File(const char* path, const char* mode) { return std::fopen(path, mode); }

int Utf8PathIsRegularFile(const char* path) {
  struct stat info;
  if (stat(path, &info) != 0) return -1;
  return S_ISREG(info.st_mode) ? 1 : 0;
}
