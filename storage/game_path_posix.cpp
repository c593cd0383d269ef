/*
 * Puts relative names under StartDirectory and takes names off paths at the last "/".
 */
#include <cstdio>
#include <cstring>

#include "platform/rooms/chooser/chooser_name.h"
#include "storage/game_path.h"
#include "storage/start_directory.h"

int GameFilePath(const char* name, char* out, int size) {
  if (name[0] == '/' || StartDirectory[0] == '\0') {
    const int n = std::snprintf(out, size, "%s", name);
    // snprintf returns the length the whole name needed, so n equal to size already means a lost
    // character.
    return n >= 0 && n < size;
  }
  return JoinPath(StartDirectory, name, out, size);
}

const char* GameFileBareName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

void GameFilePathShown(const char* path, char* out, int size) {
  std::snprintf(out, size, "%s", path);
}
