#include "platform/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/text_copy.h"

namespace {

char overrideFolder[PATH_MAX] = "";

int IsBare(const char* name) {
  return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

int IsRegularFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// Joins folder and name into out; 0 when it does not fit or is not there.
int TryFolder(const char* folder, const char* name, char* out, int outSize) {
  const int n = std::snprintf(out, static_cast<size_t>(outSize), "%s/%s", folder, name);
  if (n < 0 || n >= outSize || !IsRegularFile(out)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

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

int FindDataFile(const char* bareName, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return 0;
  out[0] = '\0';
  if (!IsBare(bareName)) return 0;
  if (overrideFolder[0] != '\0') return TryFolder(overrideFolder, bareName, out, outSize);
  char folder[PATH_MAX];
  if (!ProgramFolder(folder, sizeof folder)) return 0;
  char shared[PATH_MAX];
  const int n = std::snprintf(shared, sizeof shared, "%s/../share/tallowmere-poker", folder);
  if (n > 0 && n < static_cast<int>(sizeof shared) && TryFolder(shared, bareName, out, outSize)) {
    return 1;
  }
  return TryFolder(folder, bareName, out, outSize);
}

void SetDataFolder(const char* folder) {
  CopyTextCut(overrideFolder, sizeof overrideFolder, folder);
}
