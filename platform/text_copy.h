// Copying a text into a fixed buffer of the core's tables.
#pragma once

#include <cstddef>
#include <cstring>

// Copies text (null: "") into out, cut to size - 1 bytes; the rest of out is
// zeroed, so the text is always ended.
inline void CopyTextCut(char* out, size_t size, const char* text) {
  const char* from = text != nullptr ? text : "";
  const size_t length = strnlen(from, size - 1);
  std::memcpy(out, from, length);
  std::memset(out + length, 0, size - length);
}
