// Copying a text into a fixed buffer of the core's tables.
#pragma once

#include <cstddef>
#include <cstring>

// Copies text (null: "") into out, cut to size - 1 bytes and always ended.
inline void CopyTextCut(char* out, size_t size, const char* text) {
  std::strncpy(out, text != nullptr ? text : "", size - 1);
  out[size - 1] = '\0';
}
