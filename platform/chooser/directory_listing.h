// What the file chooser lists of a directory: ".." to go up, the folders,
// and the files that match its pattern, in a fixed table.
#pragma once

constexpr int ListingMaxEntries = 1024;
constexpr int ListingNameSize = 256;  // a name of the file system and its NUL

struct ListingEntry {
  char name[ListingNameSize];
  int isFolder;
};

struct DirectoryListing {
  int count;
  int complete;  // 0 when entries were left out for want of room
  ListingEntry entries[ListingMaxEntries];
};

// Lists directory (a full path): ".." first unless it is the root, then its
// folders, then its regular files whose names match pattern (shell
// wildcards, case ignored), each group in name order. Names that start with
// a dot are left out; a symbolic link counts as what it points to. Returns
// 1, or 0 when the directory cannot be read (out then holds ".." alone).
int ListDirectory(const char* directory, const char* pattern, DirectoryListing* out);
