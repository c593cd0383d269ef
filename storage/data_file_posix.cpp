#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "storage/data_file.h"
#include "storage/data_file_record.h"
#include "storage/link_rule.h"

namespace {

// A temporary file is ".tallowmere-save.HHHHHHHHHHHHHHHH.tmp" (16 random
// hex digits), in the folder of the file it will replace: a name no person
// gives a file, so that the clean-up cannot take one of the player's.
constexpr char TemporaryPrefix[] = ".tallowmere-save.";
constexpr char TemporarySuffix[] = ".tmp";
constexpr int TemporaryDigits = 16;
constexpr int TemporaryTries = 100;
// A temporary file this old was left by a write that was killed.
constexpr time_t AbandonedAge = 3600;
// As many links as the kernel follows in one path.
constexpr int MostLinks = 40;

struct DataFile {
  int fd;                        // -1 while no data file is open
  int folder;                    // the folder of the file a commit replaces, -1 for none
  char name[NAME_MAX + 1];       // what a commit replaces, in folder
  char temporary[NAME_MAX + 1];  // the file being written, in folder
};

DataFile file = {-1, -1, {}, {}};
int lastError = 0;

int Fail() {
  lastError = errno;
  return 1;
}

int Refuse(int error) {
  errno = error;
  return 0;
}

// The permissions a file made afresh gets.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Opens the folder that path names a file in, relative to at, and copies
// the file's name into name.
int OpenFolderOf(int at, const char* path, char name[NAME_MAX + 1]) {
  const char* slash = std::strrchr(path, '/');
  const char* base = slash != nullptr ? slash + 1 : path;
  if (base[0] == '\0' || std::strlen(base) > NAME_MAX)
    return Refuse(base[0] ? ENAMETOOLONG : EISDIR);
  std::strcpy(name, base);
  char folder[PATH_MAX];
  if (slash == nullptr) {
    std::strcpy(folder, ".");
  } else {
    std::snprintf(folder, sizeof folder, "%.*s", slash == path ? 1 : static_cast<int>(slash - path),
                  path);
  }
  const int fd = openat(at, folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  if (file.folder >= 0) close(file.folder);
  file.folder = fd;
  return 1;
}

// Whose a file of uid is: the player's comes first, so that root running
// the game owns its own links.
LinkOwner OwnerOf(uid_t uid) {
  if (uid == geteuid()) return OwnedByPlayer;
  return uid == 0 ? OwnedBySystem : OwnedByOther;
}

// Whose the folder of file.name is; another user's when it cannot be seen.
LinkOwner FolderOwner() {
  struct stat folder;
  return fstat(file.folder, &folder) == 0 ? OwnerOf(folder.st_uid) : OwnedByOther;
}

// The file that path stands for, found link by link from the folder each is
// in, so that no other user's link is followed and no name changes between
// the look and the write: its folder into file.folder, its name into
// file.name, and the mode the new file takes (the old file's when there is
// one, which must be a file that may be written).
int ChooseTarget(const char* path, mode_t* mode) {
  if (!OpenFolderOf(AT_FDCWD, path, file.name)) return 0;
  for (int links = 0; links <= MostLinks; ++links) {
    struct stat info;
    if (fstatat(file.folder, file.name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return 0;
      if (!MayWriteAfterLinks(links, FolderOwner())) return Refuse(EACCES);
      *mode = NewFileMode();
      return 1;
    }
    if (S_ISLNK(info.st_mode)) {
      if (!MayFollowLink(OwnerOf(info.st_uid), FolderOwner())) return Refuse(EACCES);
      char next[PATH_MAX];
      const ssize_t n = readlinkat(file.folder, file.name, next, sizeof next - 1);
      if (n < 0) return 0;
      next[n] = '\0';
      if (!OpenFolderOf(file.folder, next, file.name)) return 0;
      continue;
    }
    // Only a regular file is replaced: a rename over a device, a pipe or a
    // socket would put a file where something else is expected.
    if (!S_ISREG(info.st_mode)) return Refuse(S_ISDIR(info.st_mode) ? EISDIR : DataFileNotRegular);
    if (!MayWriteAfterLinks(links, OwnerOf(info.st_uid))) return Refuse(EACCES);
    if (faccessat(file.folder, file.name, W_OK, AT_EACCESS) != 0) return 0;
    *mode = info.st_mode & 07777;
    return 1;
  }
  return Refuse(ELOOP);
}

// A fresh temporary name, random so that no one can guess it beforehand.
void NameTemporary() {
  unsigned char random[TemporaryDigits / 2] = {};
  // getentropy, not getrandom: the page's C library has only the former.
  if (getentropy(random, sizeof random) != 0) {
    const unsigned long long mixed =
        static_cast<unsigned long long>(getpid()) << 32 ^ static_cast<unsigned long long>(clock());
    std::memcpy(random, &mixed, sizeof random < sizeof mixed ? sizeof random : sizeof mixed);
  }
  char* out = file.temporary + std::sprintf(file.temporary, "%s", TemporaryPrefix);
  for (unsigned char byte : random) out += std::sprintf(out, "%02x", byte);
  std::strcpy(out, TemporarySuffix);
}

int MakeTemporary(mode_t mode) {
  for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
    NameTemporary();
    file.fd = openat(file.folder, file.temporary,
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file.fd >= 0) {
      fchmod(file.fd, mode);
      return 1;
    }
    if (errno != EEXIST) return 0;
  }
  return 0;
}

// A name that NameTemporary could have made.
int IsTemporaryName(const char* name) {
  const int prefix = sizeof TemporaryPrefix - 1;
  if (std::strncmp(name, TemporaryPrefix, prefix) != 0) return 0;
  for (int i = 0; i < TemporaryDigits; ++i) {
    const char c = name[prefix + i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return 0;
  }
  return std::strcmp(name + prefix + TemporaryDigits, TemporarySuffix) == 0;
}

// Removes, from the folder of the temporary file being written, the
// temporary files of writes that were killed: ours by name, owner and kind,
// and old enough that no write of a running copy can still be using them.
void RemoveAbandonedTemporaries() {
  const int fd = openat(file.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
  if (dir == nullptr) {
    if (fd >= 0) close(fd);
    return;
  }
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name) || std::strcmp(entry->d_name, file.temporary) == 0)
      continue;
    struct stat info;
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
    if (now - info.st_mtime < AbandonedAge) continue;
    unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

void CloseFolder() {
  if (file.folder >= 0) close(file.folder);
  file.folder = -1;
}

// Gives up a written file: it is removed and the data file is closed.
void Abandon() {
  if (file.fd >= 0) close(file.fd);
  unlinkat(file.folder, file.temporary, 0);
  file.fd = -1;
  CloseFolder();
}

}  // namespace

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
    return 1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  StartRecord(DataFileRead, path);
  file.fd = fd;
  return 0;
}

int CreateDataFile(const char* path) {
  CloseDataFile();
  // A write past the file size limit then fails and is reported like a full
  // disk, instead of ending the program and losing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  mode_t mode = 0;
  if (!ChooseTarget(path, &mode) || !MakeTemporary(mode)) {
    Fail();
    CloseFolder();
    return 1;
  }
  RemoveAbandonedTemporaries();
  StartRecord(DataFileWrite, path);
  return 0;
}

long long DataFileSize(const char* path) {
  struct stat info;
  if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<long long>(info.st_size);
}

int WriteBlock(const void* data, int32_t size) {
  if (file.fd < 0 || Record.kind != DataFileWrite) return 1;
  const char* bytes = static_cast<const char*>(data);
  for (int32_t done = 0; done < size;) {
    const ssize_t n = write(file.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      lastError = n < 0 ? errno : ENOSPC;
      Record.failed = 1;
      return 1;
    }
    done += static_cast<int32_t>(n);
  }
  Record.bytes += size;
  return 0;
}

int ReadBlock(void* data, int32_t size) {
  if (file.fd < 0 || Record.kind != DataFileRead) return 1;
  char* bytes = static_cast<char*>(data);
  int32_t done = 0;
  while (done < size) {
    const ssize_t n = read(file.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      lastError = errno;
      Record.bytes += done;
      return 1;
    }
    if (n == 0) break;
    done += static_cast<int32_t>(n);
  }
  Record.bytes += done;
  return 0;
}

int CommitDataFile() {
  if (file.fd < 0 || Record.kind != DataFileWrite) return 1;
  if (Record.failed) {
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
  if (!failed && renameat(file.folder, file.temporary, file.folder, file.name) != 0) {
    failed = 1;
    lastError = errno;
  }
  if (failed) {
    Abandon();
    return 1;
  }
  // The rename is on the disk only once its folder is flushed too; a failure
  // here cannot be undone and the file is in place, so it is not reported.
  fsync(file.folder);
  CloseFolder();
  ReportRecord(DataFileWrite);
  return 0;
}

void CloseDataFile() {
  if (file.fd < 0) return;
  if (Record.kind == DataFileWrite) {
    Abandon();
    return;
  }
  close(file.fd);
  file.fd = -1;
  ReportRecord(DataFileRead);
}

int DataFileError() { return lastError; }

const char* DataFileErrorText() {
  return lastError == DataFileNotRegular ? "Not a regular file" : std::strerror(lastError);
}
