#include "platform/data_folder.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/data_folder_system.h"
#include "platform/text_copy.h"

namespace {

char overrideFolder[PATH_MAX] = "";

int IsBare(const char* name) {
  return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
         std::strchr(name, DataPathSeparator) == nullptr && std::strcmp(name, ".") != 0 &&
         std::strcmp(name, "..") != 0;
}

// Joins folder and name into out; 0 when it does not fit or is not there.
int TryFolder(const char* folder, const char* name, char* out, int outSize) {
  const int n =
      std::snprintf(out, static_cast<size_t>(outSize), "%s%c%s", folder, DataPathSeparator, name);
  if (n < 0 || n >= outSize || !DataFileIsRegular(out)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

}  // namespace

int FindDataFile(const char* bareName, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return 0;
  out[0] = '\0';
  if (!IsBare(bareName)) return 0;
  if (overrideFolder[0] != '\0') return TryFolder(overrideFolder, bareName, out, outSize);
  char folder[PATH_MAX];
  for (int i = 0; SystemDataFolder(i, folder, sizeof folder); ++i) {
    if (TryFolder(folder, bareName, out, outSize)) return 1;
  }
  return 0;
}

void SetDataFolder(const char* folder) {
  CopyTextCut(overrideFolder, sizeof overrideFolder, folder);
}
