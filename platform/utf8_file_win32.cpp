/*
 * Opens and checks files through the wide form of their UTF-8 paths.
 */
#include "platform/utf8_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cwchar>

#include "platform/wide_text.h"

std::FILE* OpenUtf8File(const char* path, const char* mode) {
  wchar_t widePath[WidePathSize];
  wchar_t wideMode[16];
  if (!Utf8ToWide(path, widePath, WidePathSize) || !Utf8ToWide(mode, wideMode, 16)) {
    // Utf8ToWide sets no errno, so a path or mode it refuses is reported as a missing file.
    errno = ENOENT;
    return nullptr;
  }
  return _wfopen(widePath, wideMode);
}

int Utf8PathIsRegularFile(const char* path) {
  wchar_t widePath[WidePathSize];
  if (!Utf8ToWide(path, widePath, WidePathSize)) {
    errno = ENOENT;
    return -1;
  }
  // The C library's stat takes a folder without its last separator ("C:\"
  // keeps it).
  size_t length = std::wcslen(widePath);
  // "C:\dir\" becomes "C:\dir"; "C:\" stays because a colon precedes its separator, and a lone "\"
  // because length is 1.
  while (length > 1 && (widePath[length - 1] == L'\\' || widePath[length - 1] == L'/') &&
         widePath[length - 2] != L':')
    widePath[--length] = L'\0';
  struct _stat64 info;
  if (_wstat64(widePath, &info) != 0) return -1;
  return (info.st_mode & _S_IFMT) == _S_IFREG ? 1 : 0;
}
