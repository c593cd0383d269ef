/*
 * Trims by shortening a length, leaving name untouched, then formats once within size: "game. ."
 * with "dmr" gives "game.dmr".
 */
#include "platform/file_name_completion.h"

#include <cstdio>
#include <cstring>

int CompleteFileName(const char* name, const char* extension, char* out, int size) {
  int length = static_cast<int>(std::strlen(name));
  while (length > 0 && (name[length - 1] == '.' || name[length - 1] == ' ')) --length;
  if (length == 0) length = static_cast<int>(std::strlen(name));
  const int hasDot = std::memchr(name, '.', static_cast<size_t>(length)) != nullptr;
  const int add = !hasDot && extension != nullptr && extension[0] != '\0';
  const int n = std::snprintf(out, static_cast<size_t>(size), "%.*s%s%s", length, name,
                              add ? "." : "", add ? extension : "");
  // snprintf returns the length needed without the NUL, so n == size means truncation.
  return n >= 0 && n < size;
}
