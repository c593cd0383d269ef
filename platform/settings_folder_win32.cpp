// The per-user settings folder on Windows: "Tallowmere Poker" in the user's
// roaming application data (%APPDATA%), in UTF-8 with backslashes. The
// Windows folder, where the preferences lived once, is not writable for a
// user on current Windows.
#include "platform/settings_folder.h"

// shlobj.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <cstring>
#include <string>

namespace {

constexpr wchar_t FolderName[] = L"\\Tallowmere Poker";

std::wstring WideOf(const char* utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &out[0], n);
  out.resize(static_cast<size_t>(n - 1));
  return out;
}

int IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

int SettingsFolderPath(char* out, int size) {
  if (size < 1) return 0;
  out[0] = '\0';
  wchar_t roaming[MAX_PATH];
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, roaming) != S_OK)
    return 0;
  const std::wstring folder = std::wstring(roaming) + FolderName;
  if (WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, out, size, nullptr, nullptr) <= 0) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

int MakeSettingsFolder(const char* path) {
  const std::wstring full = WideOf(path);
  if (full.empty()) return 0;
  // Each missing folder on the way, from the top down; the drive is there.
  for (size_t at = full.find_first_of(L"\\/", 3); at != std::wstring::npos;
       at = full.find_first_of(L"\\/", at + 1)) {
    const std::wstring part = full.substr(0, at);
    if (!IsFolder(part) && !CreateDirectoryW(part.c_str(), nullptr)) return 0;
  }
  if (!IsFolder(full) && !CreateDirectoryW(full.c_str(), nullptr)) return 0;
  return IsFolder(full);
}
