/*
 * Finds a data file by its bare name. A folder set through SetDataFolder is searched alone;
 * otherwise the installed data folder comes first, then the program's own.
 */
#include "platform/data_folder.h"

#include <climits>
#include <cstdio>

#include "platform/data_folder_system.h"
#include "platform/text_copy.h"

namespace {

char overrideFolder[PATH_MAX] = "";

// Joins folder and name into out; 0 when it does not fit or is not there.
int TryFolder(const char* folder, const char* name, char* out, int outSize) {
  const int n =
      std::snprintf(out, static_cast<size_t>(outSize), "%s%c%s", folder, PathSeparator, name);
  // The result n is the full length wanted, so a path of 300 with outSize 260 is refused rather
  // than tested cut short.
  if (n < 0 || n >= outSize || !IsRegularFile(out)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

}  // namespace

int FindDataFile(const char* bareName, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return 0;
  out[0] = '\0';
  if (!IsBareName(bareName)) return 0;
  // A file missing here is not looked for elsewhere.
  if (overrideFolder[0] != '\0') return TryFolder(overrideFolder, bareName, out, outSize);
  char folder[PATH_MAX];
  if (!ProgramFolder(folder, sizeof folder)) return 0;
  char installed[PATH_MAX];
  if (InstalledDataFolder(folder, installed, sizeof installed) &&
      TryFolder(installed, bareName, out, outSize)) {
    return 1;
  }
  return TryFolder(folder, bareName, out, outSize);
}

void SetDataFolder(const char* folder) {
  CopyTextCut(overrideFolder, sizeof overrideFolder, folder);
}
