/*
 * Reads a saved game through the UTF-8 file helpers. The path must name a regular file before it
 * is opened, and each failure returns 1 with its line in problem.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "advisor/saved_file.h"
#include "platform/utf8_file.h"

int ReadSavedFile(const char* path, unsigned char* bytes, int size, int* got,
                  char problem[SavedHandProblemSize]) {
  const int regular = Utf8PathIsRegularFile(path);
  if (regular < 0) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be opened: %s", std::strerror(errno));
    return 1;
  }
  if (!regular) {
    std::snprintf(problem, SavedHandProblemSize, "not a saved game: not a regular file");
    return 1;
  }
  std::FILE* file = OpenUtf8File(path, "rb");
  if (!file) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be opened: %s", std::strerror(errno));
    return 1;
  }
  *got = static_cast<int>(std::fread(bytes, 1, static_cast<size_t>(size), file));
  // A short count means either the end of the file or an error; only ferror tells them apart, and
  // it needs the stream still open.
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be read");
    return 1;
  }
  return 0;
}
