/*
 * Reads one directory into the caller's fixed-size list of subfolders and matching regular files.
 * ListDirectory resets the list, puts ".." first except at the root, and sends each name through
 * AddEntry's filter to Add. Sorting comes last, over what was kept.
 */
#include "platform/chooser/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "platform/text_copy.h"

namespace {

void Add(DirectoryListing* out, const char* name, int isFolder) {
  // Entries past the limit are dropped in readdir's order, before sorting, so a cut list need not
  // hold the alphabetically first names.
  if (out->count == ListingMaxEntries) {
    out->complete = 0;
    return;
  }
  ListingEntry& entry = out->entries[out->count++];
  CopyTextCut(entry.name, ListingNameSize, name);
  entry.isFolder = isFolder;
}

// Folders before files, then by name with case ignored, then exactly.
int CompareEntries(const void* a, const void* b) {
  const ListingEntry& x = *static_cast<const ListingEntry*>(a);
  const ListingEntry& y = *static_cast<const ListingEntry*>(b);
  if (x.isFolder != y.isFolder) return y.isFolder - x.isFolder;
  const int folded = strcasecmp(x.name, y.name);
  return folded != 0 ? folded : std::strcmp(x.name, y.name);
}

void AddEntry(DirectoryListing* out, int directoryFd, const char* name, const char* pattern) {
  // This also skips the directory's own "..", which ListDirectory has already added.
  if (name[0] == '.') return;
  struct stat info;
  // Flag 0 follows symbolic links: one to a folder counts as a folder, a dangling one is left out.
  if (fstatat(directoryFd, name, &info, 0) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    Add(out, name, 1);
  } else if (S_ISREG(info.st_mode) && fnmatch(pattern, name, FNM_CASEFOLD) == 0) {
    Add(out, name, 0);
  }
}

}  // namespace

int ListDirectory(const char* directory, const char* pattern, DirectoryListing* out) {
  out->count = 0;
  out->complete = 1;
  if (std::strcmp(directory, "/") != 0) Add(out, "..", 1);
  const int first = out->count;
  DIR* dir = opendir(directory);
  // On failure the list still offers ".." below the root.
  if (dir == nullptr) return 0;
  const char* match = pattern != nullptr && pattern[0] != '\0' ? pattern : "*";
  for (dirent* entry = readdir(dir); entry != nullptr; entry = readdir(dir)) {
    AddEntry(out, dirfd(dir), entry->d_name, match);
  }
  closedir(dir);
  // Starting at first keeps ".." on top.
  std::qsort(out->entries + first, out->count - first, sizeof(ListingEntry), CompareEntries);
  return 1;
}
