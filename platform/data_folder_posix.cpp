/*
 * Answers the data file search's questions on Linux: whether a name is bare, whether a path is a
 * regular file, and which folders to look in.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/data_folder_system.h"

const char PathSeparator = '/';

int IsBareName(const char* name) {
  return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int IsRegularFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

int ProgramFolder(char* out, int outSize) {
  // readlink adds no terminator, so one byte is held back for the one written below.
  const ssize_t n = readlink("/proc/self/exe", out, static_cast<size_t>(outSize - 1));
  if (n <= 0) return 0;
  out[n] = '\0';
  char* slash = std::strrchr(out, '/');
  if (slash == nullptr) return 0;
  *slash = '\0';
  return 1;
}

int InstalledDataFolder(const char* programFolder, char* out, int outSize) {
  const int n = std::snprintf(out, static_cast<size_t>(outSize), "%s/../share/tallowmere-poker",
                              programFolder);
  // snprintf returns the full length wanted, so outSize or more means a cut path.
  return n > 0 && n < outSize;
}
