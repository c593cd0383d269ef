/*
 * Builds game file paths under StartDirectory and splits off bare names, accepting both slashes
 * and drive letters; rooted names bypass the start directory.
 */
#include <cstdio>
#include <cstring>

#include "storage/game_path.h"
#include "storage/start_directory.h"

namespace {

int IsSeparator(char c) { return c == '\\' || c == '/'; }

int IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "C:..." names a drive's own current folder, "\..." the current drive's
// root: neither is taken in the start directory.
int IsRooted(const char* name) {
  return IsSeparator(name[0]) || (IsLetter(name[0]) && name[1] == ':');
}

}  // namespace

int GameFilePath(const char* name, char* out, int size) {
  if (IsRooted(name) || StartDirectory[0] == '\0') {
    const int n = std::snprintf(out, size, "%s", name);
    return n >= 0 && n < size;
  }
  const size_t length = std::strlen(StartDirectory);
  // The directory is not empty here, so length - 1 is valid. "C:\" already ends in a separator and
  // gives "C:\a.sav"; "C:\Games" needs one added.
  const char* separator = IsSeparator(StartDirectory[length - 1]) ? "" : "\\";
  const int n = std::snprintf(out, size, "%s%s%s", StartDirectory, separator, name);
  return n >= 0 && n < size;
}

const char* GameFileBareName(const char* path) {
  const char* bare = path;
  for (const char* c = path; *c != '\0'; ++c) {
    // The colon counts too, so "C:a.sav" yields "a.sav"; a path ending in a separator yields an
    // empty name.
    if (IsSeparator(*c) || *c == ':') bare = c + 1;
  }
  return bare;
}

void GameFilePathShown(const char* path, char* out, int size) {
  std::snprintf(out, size, "%s", path);
}
