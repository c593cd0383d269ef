// What the file chooser lists of a directory: ".." to go up, the folders,
// and the files that match its pattern, every one of them.
#pragma once

#include <vector>

struct ListingEntry {
  const char* name;  // in the listing's own store of names
  int isFolder;
};

struct DirectoryListing {
  DirectoryListing() = default;
  // The entries point into names: a copy would point into the original.
  DirectoryListing(const DirectoryListing&) = delete;
  DirectoryListing& operator=(const DirectoryListing&) = delete;

  int count = 0;
  std::vector<ListingEntry> entries;
  std::vector<char> names;  // each name and its NUL, one after another
};

// Lists directory (a full path): ".." first unless it is the root, then its
// folders, then its regular files whose names match pattern (shell
// wildcards, case ignored), each group in name order. Names that start with
// a dot are left out; a symbolic link counts as what it points to. Returns
// 1, or 0 when the directory cannot be read (out then holds ".." alone).
int ListDirectory(const char* directory, const char* pattern, DirectoryListing* out);
