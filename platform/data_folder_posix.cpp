// The data files beside the running program on a POSIX system: in
// ../share/tallowmere-poker relative to the folder of the executable
// (/proc/self/exe), as installed and as the build lays them out, else in the
// executable's own folder.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/data_folder_system.h"

namespace {

// The folder of the running executable, without a trailing '/'.
int ProgramFolder(char* out, int outSize) {
  const ssize_t n = readlink("/proc/self/exe", out, static_cast<size_t>(outSize - 1));
  if (n <= 0) return 0;
  out[n] = '\0';
  char* slash = std::strrchr(out, '/');
  if (slash == nullptr) return 0;
  *slash = '\0';
  return 1;
}

}  // namespace

const char DataPathSeparator = '/';

int SystemDataFolder(int index, char* out, int outSize) {
  if (index < 0 || index > 1 || !ProgramFolder(out, outSize)) return 0;
  if (index == 1) return 1;
  char folder[PATH_MAX];
  const int n = std::snprintf(folder, sizeof folder, "%s/../share/tallowmere-poker", out);
  if (n < 0 || n >= static_cast<int>(sizeof folder) || n >= outSize) return 0;
  std::memcpy(out, folder, static_cast<size_t>(n) + 1);
  return 1;
}

int DataFileIsRegular(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}
