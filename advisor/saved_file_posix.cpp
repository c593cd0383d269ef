#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "advisor/saved_file.h"

namespace {

int CannotOpen(char* problem) {
  std::snprintf(problem, SavedHandProblemSize, "cannot be opened: %s", std::strerror(errno));
  return 1;
}

// Reads until size bytes or the end of the file: 0, or 1 when a read fails.
int ReadAll(int fd, unsigned char* bytes, int size, int* got) {
  *got = 0;
  while (*got < size) {
    const ssize_t n = read(fd, bytes + *got, static_cast<size_t>(size - *got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return 1;
    if (n == 0) break;
    *got += static_cast<int>(n);
  }
  return 0;
}

}  // namespace

// Opened without blocking and checked on what was opened, so that a file
// swapped for a pipe between a look and the open cannot hang the advisor.
int ReadSavedFile(const char* path, unsigned char* bytes, int size, int* got,
                  char problem[SavedHandProblemSize]) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return CannotOpen(problem);
  struct stat info;
  if (fstat(fd, &info) != 0) {
    const int failed = CannotOpen(problem);
    close(fd);
    return failed;
  }
  int failed = !S_ISREG(info.st_mode);
  if (failed) {
    std::snprintf(problem, SavedHandProblemSize, "not a saved game: not a regular file");
  } else if (ReadAll(fd, bytes, size, got) != 0) {
    std::snprintf(problem, SavedHandProblemSize, "cannot be read");
    failed = 1;
  }
  close(fd);
  return failed;
}
