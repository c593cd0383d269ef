// Copying a text into a fixed buffer of the core's tables.
#pragma once

#include <cstddef>
#include <cstring>

// Copies text (null: "") into out, cut to size - 1 bytes and always ended.
inline void CopyTextCut(char* out, size_t size, const char* text) {
  // Not strncpy: an optimised build warns that it may cut, which is the point.
  const char* from = text != nullptr ? text : "";
  const size_t length = strnlen(from, size - 1);
  std::memcpy(out, from, length);
  out[length] = '\0';
}
