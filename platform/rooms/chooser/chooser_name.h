// How the file chooser takes the text of its name field: a file, a folder
// to go to, or wildcards to list, always as a full path.
#pragma once

#include <climits>

enum ChooserNameKind : int {
  NameEmpty = 0,     // nothing typed
  NameFile = 1,      // path: the file's full path (the file need not exist)
  NameFolder = 2,    // path: an existing folder, to be listed
  NamePattern = 3,   // path: the folder to list; pattern: the wildcards typed
  NameNoFolder = 4,  // the folder that would hold the file does not exist
  NameTooLong = 5,   // the full path would not fit in path
};

struct ChooserName {
  int kind;  // a ChooserNameKind
  char path[PATH_MAX];
  char pattern[256];
};

// folder + "/" + name into out (no second slash after the root); 0 when it
// does not fit in size bytes.
int JoinPath(const char* folder, const char* name, char* out, int size);

// Resolves typed against directory (a full path): a name that starts with
// "/" is taken as it is. A last part loses its trailing dots and blanks,
// and without a dot then gets "." and defaultExtension (when that is not
// empty). The folders on the way are
// resolved to their real full path; a name that ends in an existing folder
// is that folder.
void ResolveChooserName(const char* directory, const char* typed, const char* defaultExtension,
                        ChooserName* out);
