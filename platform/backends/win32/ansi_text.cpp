// The backend's texts for the system's ANSI calls: the program keeps paths
// in UTF-8, the common dialogs take and give the ANSI code page.
#include <vector>

#include "platform/backends/win32/state.h"

namespace {

// text from one code page into another through UTF-16; 0 when it does not
// fit or cannot be converted.
int Convert(UINT from, UINT to, const char* text, char* out, int size) {
  if (size < 1) return 0;
  out[0] = '\0';
  if (text == nullptr || text[0] == '\0') return 1;
  const int wide = MultiByteToWideChar(from, 0, text, -1, nullptr, 0);
  if (wide <= 0) return 0;
  std::vector<WCHAR> buffer(static_cast<size_t>(wide));
  MultiByteToWideChar(from, 0, text, -1, buffer.data(), wide);
  const int written = WideCharToMultiByte(to, 0, buffer.data(), -1, out, size, nullptr, nullptr);
  if (written <= 0) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

}  // namespace

int Win32Utf8ToAnsi(const char* text, char* out, int size) {
  return Convert(CP_UTF8, CP_ACP, text, out, size);
}

int Win32AnsiToUtf8(const char* text, char* out, int size) {
  return Convert(CP_ACP, CP_UTF8, text, out, size);
}
