/*
 * Builds the settings folder's path from the environment, creates the folder and checks who may
 * write to it. SettingsFolderPath and SettingsFilePath only format text, so a path they return
 * need not exist yet. MakeSettingsFolder ends in SettingsFolderIsPrivate, which holds a folder
 * that was already there to the same test as a new one.
 */
#include "platform/settings_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char FolderName[] = "tallowmere-poker";

int IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

const char* HomeFolder() {
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return home;
  const passwd* account = getpwuid(getuid());
  return account != nullptr && IsAbsolute(account->pw_dir) ? account->pw_dir : nullptr;
}

}  // namespace

int SettingsFolderPath(char* out, int size) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  int n = -1;
  if (IsAbsolute(config)) {
    n = std::snprintf(out, size, "%s/%s", config, FolderName);
  } else if (const char* home = HomeFolder()) {
    n = std::snprintf(out, size, "%s/.config/%s", home, FolderName);
  }
  // snprintf returns the length the whole path needs, so n equal to size means the terminator did
  // not fit; n is still -1 when no home was found.
  if (n >= 0 && n < size) return 1;
  if (size > 0) out[0] = '\0';
  return 0;
}

int SettingsFilePath(const char* folder, const char* name, char* out, int size) {
  const int n = std::snprintf(out, size, "%s/%s", folder, name);
  return n >= 0 && n < size;
}

int MakeSettingsFolder(const char* path) {
  char partial[PATH_MAX];
  const int length = std::snprintf(partial, sizeof partial, "%s", path);
  if (length < 0 || length >= static_cast<int>(sizeof partial)) return 0;
  // Each missing folder on the way, from the top down.
  for (int at = 1; at <= length; ++at) {
    // The terminator counts as a separator so that the last part is made too: "/a/b" makes "/a",
    // then "/a/b".
    if (partial[at] != '/' && partial[at] != '\0') continue;
    const char kept = partial[at];
    partial[at] = '\0';
    // EEXIST also comes for a plain file of that name; the next mkdir or the final check then
    // fails.
    if (mkdir(partial, 0700) != 0 && errno != EEXIST) return 0;
    partial[at] = kept;
  }
  return SettingsFolderIsPrivate(path);
}

// Another user's folder, or one others may write to, could hold a link at
// the preferences file's name to any file of the player's.
int SettingsFolderIsPrivate(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}
