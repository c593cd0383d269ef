/*
 * Converts between UTF-8 and UTF-16 with the system's own functions, strictly for Utf8ToWide and
 * WideToUtf8 and leniently for WidenShown.
 */
#include "platform/wide_text.h"

#include <windows.h>

int Utf8ToWide(const char* text, wchar_t* out, int size) {
  if (size < 1) return 0;
  out[0] = L'\0';
  if (text == nullptr || text[0] == '\0') return 1;
  // A length of -1 converts the terminator too, so success means that out is terminated.
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, size) > 0) return 1;
  out[0] = L'\0';
  return 0;
}

std::wstring WidenShown(const char* text) {
  if (text == nullptr || text[0] == '\0') return std::wstring();
  // The first call only measures, terminator included: "abc" gives 4, and the resize below cuts
  // the string back to 3.
  const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (n <= 1) return std::wstring();
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], n);
  wide.resize(static_cast<size_t>(n - 1));
  return wide;
}

int WideToUtf8(const wchar_t* text, char* out, int size) {
  if (size < 1) return 0;
  out[0] = '\0';
  if (text == nullptr || text[0] == L'\0') return 1;
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, out, size, nullptr, nullptr) > 0)
    return 1;
  out[0] = '\0';
  return 0;
}
