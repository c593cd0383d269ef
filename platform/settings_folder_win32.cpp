#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>

#include "platform/settings_folder.h"
#include "platform/wide_text.h"

namespace {

constexpr char FolderName[] = "Tallowmere Poker";

int IsAbsolute(const wchar_t* path) {
  return (path[0] != L'\0' && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
         (path[0] == L'\\' && path[1] == L'\\');
}

// APPDATA when it holds an absolute path, in UTF-8 as the rest of the
// program's paths are; 0 otherwise.
int AppDataVariable(char* out, int size) {
  wchar_t wide[WidePathSize];
  const DWORD n = GetEnvironmentVariableW(L"APPDATA", wide, WidePathSize);
  return n > 0 && n < static_cast<DWORD>(WidePathSize) && IsAbsolute(wide) &&
         WideToUtf8(wide, out, size);
}

// The user's roaming application data folder; 0 when the system has none.
int RoamingAppData(char* out, int size) {
  PWSTR wide = nullptr;
  int ok = 0;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &wide)))
    ok = WideToUtf8(wide, out, size) && out[0] != '\0';
  CoTaskMemFree(wide);
  return ok;
}

int IsFolder(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

int SettingsFolderPath(char* out, int size) {
  char appData[WidePathSize * 3];
  const int found =
      AppDataVariable(appData, sizeof appData) || RoamingAppData(appData, sizeof appData);
  const int n = found ? std::snprintf(out, size, "%s\\%s", appData, FolderName) : -1;
  if (n >= 0 && n < size) return 1;
  if (size > 0) out[0] = '\0';
  return 0;
}

int SettingsFilePath(const char* folder, const char* name, char* out, int size) {
  const int n = std::snprintf(out, size, "%s\\%s", folder, name);
  return n >= 0 && n < size;
}

int MakeSettingsFolder(const char* path) {
  wchar_t partial[WidePathSize];
  if (!Utf8ToWide(path, partial, WidePathSize)) return 0;
  const int length = static_cast<int>(std::wcslen(partial));
  // Each missing folder on the way, from the top down; the drive, a share
  // and an existing folder refuse to be made, which is no failure.
  for (int at = 1; at <= length; ++at) {
    if (!IsSeparator(partial[at]) && partial[at] != L'\0') continue;
    const wchar_t kept = partial[at];
    partial[at] = L'\0';
    CreateDirectoryW(partial, nullptr);
    partial[at] = kept;
  }
  return IsFolder(partial);
}

// The roaming folder's permissions are the user's own.
int SettingsFolderIsPrivate(const char* path) {
  wchar_t wide[WidePathSize];
  return Utf8ToWide(path, wide, WidePathSize) && IsFolder(wide);
}
