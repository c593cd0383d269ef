#include "storage/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// The temporary file's name in the folder of the file it will replace.
constexpr char TemporaryName[] = ".tallowmere-XXXXXX";
constexpr int TemporaryPrefixLength = sizeof TemporaryName - 1 - 6;
// A temporary file this old was left by a write that was killed.
constexpr time_t AbandonedAge = 3600;

struct DataFile {
  int fd;  // -1 while no data file is open
  int kind;
  int bytes;                 // moved so far
  int failed;                // a block failed: the file must not be committed
  char path[PATH_MAX];       // as asked for, for the observer
  char target[PATH_MAX];     // what a commit replaces
  char temporary[PATH_MAX];  // the file being written
};

DataFile file = {-1, DataFileRead, 0, 0, {}, {}, {}};
DataFileObserver observer = nullptr;
int lastError = 0;

int Fail() {
  lastError = errno;
  return -1;
}

int CopyPath(char* out, const char* path) {
  const int n = std::snprintf(out, PATH_MAX, "%s", path);
  if (n >= 0 && n < PATH_MAX) return 1;
  errno = ENAMETOOLONG;
  return 0;
}

// The permissions a file made afresh gets.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Where path really is, and the mode the new file takes: the old file's when
// there is one, which must be a file that may be written.
int ChooseTarget(const char* path, mode_t* mode) {
  char real[PATH_MAX];
  if (realpath(path, real) == nullptr) {
    *mode = NewFileMode();
    return CopyPath(file.target, path);
  }
  struct stat info;
  if (stat(real, &info) != 0) return 0;
  // Only a regular file is replaced: a rename over a device, a pipe or a
  // socket would put a file where something else is expected.
  if (!S_ISREG(info.st_mode)) {
    // DataFileNotRegular is ours, taken by Fail() as the system's numbers are.
    errno = S_ISDIR(info.st_mode) ? EISDIR : DataFileNotRegular;
    return 0;
  }
  if (access(real, W_OK) != 0) return 0;
  *mode = info.st_mode & 07777;
  return CopyPath(file.target, real);
}

int MakeTemporary(mode_t mode) {
  const char* slash = std::strrchr(file.target, '/');
  const int folderLength = slash != nullptr ? static_cast<int>(slash - file.target) + 1 : 0;
  const int n =
      std::snprintf(file.temporary, PATH_MAX, "%.*s%s", folderLength, file.target, TemporaryName);
  if (n < 0 || n >= PATH_MAX) {
    errno = ENAMETOOLONG;
    return 0;
  }
  file.fd = mkostemp(file.temporary, O_CLOEXEC);
  if (file.fd < 0) return 0;
  fchmod(file.fd, mode);
  return 1;
}

// The folder that path names a file in.
void FolderOf(const char* path, char folder[PATH_MAX]) {
  std::snprintf(folder, PATH_MAX, "%s", path);
  char* slash = std::strrchr(folder, '/');
  if (slash == nullptr) {
    std::strcpy(folder, ".");
  } else {
    slash[slash == folder ? 1 : 0] = '\0';
  }
}

// A name that mkostemp could have made from TemporaryName.
int IsTemporaryName(const char* name) {
  if (std::strncmp(name, TemporaryName, TemporaryPrefixLength) != 0) return 0;
  const char* rest = name + TemporaryPrefixLength;
  int n = 0;
  for (; rest[n] != '\0'; ++n) {
    const unsigned char c = static_cast<unsigned char>(rest[n]);
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return 0;
  }
  return n == 6;
}

// Removes, from the folder of the temporary file being written, the
// temporary files of writes that were killed: ours by name, owner and kind,
// and old enough that no write of a running copy can still be using them.
void RemoveAbandonedTemporaries() {
  char folder[PATH_MAX];
  FolderOf(file.temporary, folder);
  DIR* dir = opendir(folder);
  if (dir == nullptr) return;
  const time_t now = time(nullptr);
  const char* own = std::strrchr(file.temporary, '/');
  own = own != nullptr ? own + 1 : file.temporary;
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name) || std::strcmp(entry->d_name, own) == 0) continue;
    struct stat info;
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
    if (now - info.st_mtime < AbandonedAge) continue;
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

// The rename is on the disk only once its folder is flushed too; a failure
// here cannot be undone and the file is in place, so it is not reported.
void FlushFolderOf(const char* path) {
  char folder[PATH_MAX];
  FolderOf(path, folder);
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void Report(int kind) {
  if (observer != nullptr) observer(kind, file.path, file.bytes);
}

void Start(int kind, const char* path) {
  file.kind = kind;
  file.bytes = 0;
  file.failed = 0;
  std::snprintf(file.path, PATH_MAX, "%s", path);
}

// Gives up a written file: it is removed and the data file is closed.
void Abandon() {
  if (file.fd >= 0) close(file.fd);
  unlink(file.temporary);
  file.fd = -1;
}

}  // namespace

void SetDataFileObserver(DataFileObserver newObserver) { observer = newObserver; }

int OpenDataFile(const char* path) {
  CloseDataFile();
  // Not blocking, so that a pipe with no writer cannot hang the open.
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Fail();
  struct stat info;
  const int known = fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    lastError = known ? EINVAL : errno;
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Start(DataFileRead, path);
  file.fd = fd;
  return 1;
}

int CreateDataFile(const char* path) {
  CloseDataFile();
  // A write past the file size limit then fails and is reported like a full
  // disk, instead of ending the program and losing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  mode_t mode = 0;
  if (!ChooseTarget(path, &mode) || !MakeTemporary(mode)) return Fail();
  RemoveAbandonedTemporaries();
  Start(DataFileWrite, path);
  return 1;
}

int WriteBlock(const void* data, int32_t size) {
  if (file.fd < 0 || file.kind != DataFileWrite) return 1;
  const char* bytes = static_cast<const char*>(data);
  for (int32_t done = 0; done < size;) {
    const ssize_t n = write(file.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      lastError = n < 0 ? errno : ENOSPC;
      file.failed = 1;
      return 1;
    }
    done += static_cast<int32_t>(n);
  }
  file.bytes += size;
  return 0;
}

int ReadBlock(void* data, int32_t size) {
  if (file.fd < 0 || file.kind != DataFileRead) return 1;
  char* bytes = static_cast<char*>(data);
  int32_t done = 0;
  while (done < size) {
    const ssize_t n = read(file.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      lastError = errno;
      file.bytes += done;
      return 1;
    }
    if (n == 0) break;
    done += static_cast<int32_t>(n);
  }
  file.bytes += done;
  return 0;
}

int CommitDataFile() {
  if (file.fd < 0 || file.kind != DataFileWrite) return 1;
  if (file.failed) {
    Abandon();
    return 1;
  }
  const int fd = file.fd;
  file.fd = -1;
  int failed = fsync(fd) != 0;
  if (failed) lastError = errno;
  if (close(fd) != 0 && !failed) {
    failed = 1;
    lastError = errno;
  }
  if (!failed && rename(file.temporary, file.target) != 0) {
    failed = 1;
    lastError = errno;
  }
  if (failed) {
    unlink(file.temporary);
    return 1;
  }
  FlushFolderOf(file.target);
  Report(DataFileWrite);
  return 0;
}

void CloseDataFile() {
  if (file.fd < 0) return;
  if (file.kind == DataFileWrite) {
    Abandon();
    return;
  }
  close(file.fd);
  file.fd = -1;
  Report(DataFileRead);
}

int DataFileError() { return lastError; }

const char* DataFileErrorText() {
  return lastError == DataFileNotRegular ? "Not a regular file" : std::strerror(lastError);
}
