#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "advisor/saved_file.h"

int ReadSavedFile(const char* path, unsigned char* bytes, int size, int* got,
                  char problem[SavedHandProblemSize]) {
  struct stat info;
  if (stat(path, &info) != 0) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be opened: %s", std::strerror(errno));
    return 1;
  }
  if (!S_ISREG(info.st_mode)) {
    std::snprintf(problem, SavedHandProblemSize, "not a saved game: not a regular file");
    return 1;
  }
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be opened: %s", std::strerror(errno));
    return 1;
  }
  *got = static_cast<int>(std::fread(bytes, 1, static_cast<size_t>(size), file));
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be read");
    return 1;
  }
  return 0;
}
