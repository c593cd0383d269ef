#include "platform/rooms/chooser/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

// An entry while the folder is read: where its name starts in the store,
// which may still move as it grows.
struct Found {
  size_t nameAt;
  int isFolder;
};

void Add(DirectoryListing* out, std::vector<Found>* found, const char* name, int isFolder) {
  found->push_back(Found{out->names.size(), isFolder});
  out->names.insert(out->names.end(), name, name + std::strlen(name) + 1);
}

// Folders before files, then by name with case ignored, then exactly.
bool ComesFirst(const ListingEntry& x, const ListingEntry& y) {
  if (x.isFolder != y.isFolder) return x.isFolder > y.isFolder;
  const int folded = strcasecmp(x.name, y.name);
  return folded != 0 ? folded < 0 : std::strcmp(x.name, y.name) < 0;
}

// Folder (1), matching regular file (0), or neither (-1). The kind the
// folder reports spares a look at each entry; links and unknown kinds are
// looked up.
int KindOf(int directoryFd, const dirent& entry, const char* pattern) {
  int type = entry.d_type;
  if (type == DT_LNK || type == DT_UNKNOWN) {
    struct stat info;
    if (fstatat(directoryFd, entry.d_name, &info, 0) != 0) return -1;
    type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
  }
  if (type == DT_DIR) return 1;
  if (type == DT_REG && fnmatch(pattern, entry.d_name, FNM_CASEFOLD) == 0) return 0;
  return -1;
}

void Finish(DirectoryListing* out, const std::vector<Found>& found, size_t first) {
  out->entries.clear();
  out->entries.reserve(found.size());
  for (const Found& f : found)
    out->entries.push_back(ListingEntry{&out->names[f.nameAt], f.isFolder});
  std::sort(out->entries.begin() + static_cast<long>(first), out->entries.end(), ComesFirst);
  out->count = static_cast<int>(out->entries.size());
}

}  // namespace

int ListDirectory(const char* directory, const char* pattern, DirectoryListing* out) {
  out->names.clear();
  std::vector<Found> found;
  if (std::strcmp(directory, "/") != 0) Add(out, &found, "..", 1);
  const size_t first = found.size();
  DIR* dir = opendir(directory);
  if (dir == nullptr) {
    Finish(out, found, first);
    return 0;
  }
  const char* match = pattern != nullptr && pattern[0] != '\0' ? pattern : "*";
  for (const dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const int kind = KindOf(dirfd(dir), *entry, match);
    if (kind >= 0) Add(out, &found, entry->d_name, kind);
  }
  closedir(dir);
  Finish(out, found, first);
  return 1;
}
