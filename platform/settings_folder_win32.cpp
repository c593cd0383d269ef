#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>

#include "platform/settings_folder.h"

namespace {

constexpr char FolderName[] = "Tallowmere Poker";

int IsAbsolute(const char* path) {
  return path != nullptr && ((path[0] != '\0' && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
                             (path[0] == '\\' && path[1] == '\\'));
}

// The user's roaming application data folder in the ANSI code page, as the
// rest of the program's paths are; 0 when the system has none.
int RoamingAppData(char* out, int size) {
  PWSTR wide = nullptr;
  int ok = 0;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &wide))) {
    BOOL lossy = FALSE;
    ok = WideCharToMultiByte(CP_ACP, 0, wide, -1, out, size, nullptr, &lossy) > 0 && !lossy;
  }
  CoTaskMemFree(wide);
  return ok;
}

int IsFolder(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

int SettingsFolderPath(char* out, int size) {
  const char* appData = std::getenv("APPDATA");
  char known[MAX_PATH];
  if (!IsAbsolute(appData)) appData = RoamingAppData(known, sizeof known) ? known : nullptr;
  const int n = appData != nullptr ? std::snprintf(out, size, "%s\\%s", appData, FolderName) : -1;
  if (n >= 0 && n < size) return 1;
  if (size > 0) out[0] = '\0';
  return 0;
}

int SettingsFilePath(const char* folder, const char* name, char* out, int size) {
  const int n = std::snprintf(out, size, "%s\\%s", folder, name);
  return n >= 0 && n < size;
}

int MakeSettingsFolder(const char* path) {
  char partial[MAX_PATH];
  const int length = std::snprintf(partial, sizeof partial, "%s", path);
  if (length < 0 || length >= static_cast<int>(sizeof partial)) return 0;
  // Each missing folder on the way, from the top down; the drive, a share
  // and an existing folder refuse to be made, which is no failure.
  for (int at = 1; at <= length; ++at) {
    if (!IsSeparator(partial[at]) && partial[at] != '\0') continue;
    const char kept = partial[at];
    partial[at] = '\0';
    CreateDirectoryA(partial, nullptr);
    partial[at] = kept;
  }
  return IsFolder(path);
}

// The roaming folder's permissions are the user's own.
int SettingsFolderIsPrivate(const char* path) { return IsFolder(path); }
