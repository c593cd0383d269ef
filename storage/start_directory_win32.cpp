/*
 * Reads the folder as wide text, then stores it as UTF-8; a failure at either step leaves it
 * empty.
 */
#include <windows.h>

#include "platform/wide_text.h"
#include "storage/start_directory.h"

char StartDirectory[StartDirectorySize] = "";

void RecordStartDirectory() {
  wchar_t wide[WidePathSize];
  const DWORD n = GetCurrentDirectoryW(WidePathSize, wide);
  // A result of WidePathSize or more is the size needed, with no usable path in wide.
  if (n == 0 || n >= static_cast<DWORD>(WidePathSize) ||
      !WideToUtf8(wide, StartDirectory, sizeof StartDirectory))
    StartDirectory[0] = '\0';
}
