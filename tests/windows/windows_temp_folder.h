// A fresh folder under Windows' temporary folder for one test, named in
// UTF-8 with its drive letter and backslashes as the system names it, and
// an environment variable set for one test; both put back at the end.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/file_bytes.h"

class WindowsTempFolder {
 public:
  WindowsTempFolder() {
    wchar_t temp[MAX_PATH];
    if (GetTempPathW(MAX_PATH, temp) == 0) return;
    for (unsigned n = 0; n < 1000 && path_.empty(); ++n) {
      const std::filesystem::path candidate =
          std::filesystem::path(temp) / ("poker-test-" + std::to_string(GetCurrentProcessId()) +
                                         "-" + std::to_string(n));
      if (CreateDirectoryW(candidate.c_str(), nullptr)) path_ = Utf8(candidate);
    }
  }
  ~WindowsTempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    // A test may leave a read-only file behind.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Utf8Path(path_), ignored)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(Utf8Path(path_), ignored);
  }
  WindowsTempFolder(const WindowsTempFolder&) = delete;
  WindowsTempFolder& operator=(const WindowsTempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

  void Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::ofstream out(Utf8Path(*this / name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // What is there now, by name; folders end in "\".
  std::vector<std::string> Names(const std::string& folder = "") const {
    std::vector<std::string> names;
    std::error_code ignored;
    const std::string where = folder.empty() ? path_ : *this / folder;
    for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(where), ignored)) {
      names.push_back(Utf8(entry.path().filename()) + (entry.is_directory() ? "\\" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

class ScopedWindowsEnvironment {
 public:
  // value (UTF-8) null removes the variable.
  ScopedWindowsEnvironment(const char* name, const char* value) : name_(Wide(name)) {
    if (const wchar_t* old = _wgetenv(name_.c_str())) old_ = old;
    Set(value != nullptr ? std::optional<std::wstring>(Wide(value)) : std::nullopt);
  }
  ~ScopedWindowsEnvironment() { Set(old_); }
  ScopedWindowsEnvironment(const ScopedWindowsEnvironment&) = delete;
  ScopedWindowsEnvironment& operator=(const ScopedWindowsEnvironment&) = delete;

  // The C library's copy and the process's both change.
  void Set(const std::optional<std::wstring>& value) {
    _wputenv_s(name_.c_str(), value ? value->c_str() : L"");
  }

 private:
  static std::wstring Wide(const char* text) { return Utf8Path(text).wstring(); }

  std::wstring name_;
  std::optional<std::wstring> old_;
};
