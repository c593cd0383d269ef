// The Windows side of the data-file layer (data_file_posix.cpp is the other):
// the same calls on the Win32 file services. Paths are UTF-8, as everywhere
// in the program, and are opened by their wide form.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "platform/wide_text.h"
#include "storage/data_file.h"
#include "storage/data_file_record.h"
#include "storage/link_rule.h"

namespace {

// A temporary file is "FOLDER\.tallowmere-save.PID-N.tmp", a name no person
// gives a file; one left by a write that was killed is removed by a later
// write once it is this old, in FILETIME's 100-nanosecond units (an hour),
// when no running copy can still be writing it.
constexpr wchar_t TemporaryPattern[] = L".tallowmere-save.*-*.tmp";
constexpr ULONGLONG AbandonedAge = 36000000000ull;

struct DataFile {
  HANDLE handle;                    // INVALID_HANDLE_VALUE while no data file is open
  wchar_t target[WidePathSize];     // what a commit replaces
  wchar_t temporary[WidePathSize];  // the file being written
};

DataFile file = {INVALID_HANDLE_VALUE, {}, {}};
int lastError = 0;

int Fail() {
  lastError = static_cast<int>(GetLastError());
  return 1;
}

int Widen(const char* path, wchar_t* out) {
  if (Utf8ToWide(path, out, WidePathSize)) return 1;
  SetLastError(ERROR_INVALID_NAME);
  return 0;
}

// The user the program runs as, read once.
PSID PlayerSid() {
  static union {
    TOKEN_USER user;
    unsigned char bytes[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)];
  } token;
  static int known = 0;
  if (!known) {
    HANDLE handle;
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &handle)) return nullptr;
    known = GetTokenInformation(handle, TokenUser, &token, sizeof token, &size);
    CloseHandle(handle);
    if (!known) return nullptr;
  }
  return token.user.User.Sid;
}

// The system's own accounts: what Windows itself makes its links as.
int IsSystemSid(PSID sid) {
  if (IsWellKnownSid(sid, WinLocalSystemSid) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid))
    return 1;
  LPWSTR text = nullptr;
  if (!ConvertSidToStringSidW(sid, &text)) return 0;
  const int installer =
      std::wcscmp(text, L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464") == 0;
  LocalFree(text);
  return installer;
}

// Whose the file or folder at path is; with FILE_FLAG_OPEN_REPARSE_POINT in
// flags, a reparse point's own owner, not that of what it leads to. Another
// user's when it cannot be read.
LinkOwner OwnerOf(const wchar_t* path, DWORD flags) {
  const HANDLE handle =
      CreateFileW(path, READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return OwnedByOther;
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  LinkOwner result = OwnedByOther;
  if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) == ERROR_SUCCESS) {
    const PSID player = PlayerSid();
    if (player != nullptr && EqualSid(owner, player)) {
      result = OwnedByPlayer;
    } else if (IsSystemSid(owner)) {
      result = OwnedBySystem;
    }
  }
  if (descriptor != nullptr) LocalFree(descriptor);
  CloseHandle(handle);
  return result;
}

// The length of the root of a full path: "C:\", "\\server\share\" and their
// "\\?\" forms.
int RootLength(const wchar_t* path) {
  int at = std::wcsncmp(path, L"\\\\?\\", 4) == 0 ? 4 : 0;
  int parts = 0;
  if (at == 4 && std::wcsncmp(path + at, L"UNC\\", 4) == 0) {
    at += 4;
    parts = 2;
  } else if (at == 0 && std::wcsncmp(path, L"\\\\", 2) == 0) {
    at = 2;
    parts = 2;
  } else {
    return path[at] != L'\0' && path[at + 1] == L':' && path[at + 2] == L'\\' ? at + 3 : 0;
  }
  for (; parts > 0 && path[at] != L'\0'; ++at) {
    if (path[at] == L'\\') --parts;
  }
  return at;
}

// Whether the reparse point at path (its first length characters), in the
// folder of its first folderLength, may be gone through.
int MayGoThrough(const wchar_t* path, int length, int folderLength) {
  wchar_t point[WidePathSize];
  wchar_t folder[WidePathSize];
  std::swprintf(point, WidePathSize, L"%.*ls", length, path);
  std::swprintf(folder, WidePathSize, L"%.*ls", folderLength, path);
  return MayFollowLink(OwnerOf(point, FILE_FLAG_OPEN_REPARSE_POINT), OwnerOf(folder, 0));
}

// The folders of file.target, each below the root: a reparse point among
// them is gone through only as a link is on Linux.
int CheckFolders() {
  const int root = RootLength(file.target);
  if (root == 0) return 1;
  int folder = root;
  for (const wchar_t* slash = std::wcschr(file.target + root, L'\\'); slash != nullptr;
       slash = std::wcschr(slash + 1, L'\\')) {
    const int length = static_cast<int>(slash - file.target);
    wchar_t prefix[WidePathSize];
    std::swprintf(prefix, WidePathSize, L"%.*ls", length, file.target);
    const DWORD attributes = GetFileAttributesW(prefix);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 1;  // the temporary file then fails
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && !MayGoThrough(file.target, length, folder)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return 0;
    }
    folder = length;
  }
  return 1;
}

// file.target is a reparse point: when it may be followed, to a file of the
// player's, that file becomes the target, as on Linux.
int FollowTarget() {
  const int root = RootLength(file.target);
  const wchar_t* slash = std::wcsrchr(file.target, L'\\');
  const int last = slash != nullptr ? static_cast<int>(slash - file.target) : 0;
  const int folder = last < root ? root : last;
  if (!MayGoThrough(file.target, static_cast<int>(std::wcslen(file.target)), folder) ||
      !MayWriteAfterLinks(1, OwnerOf(file.target, 0))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  const HANDLE handle = CreateFileW(file.target, FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return 0;
  wchar_t final[WidePathSize];
  const DWORD n = GetFinalPathNameByHandleW(handle, final, WidePathSize, FILE_NAME_NORMALIZED);
  CloseHandle(handle);
  if (n == 0 || n >= WidePathSize) {
    if (n != 0) SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return 0;
  }
  std::wcscpy(file.target, final);
  return 1;
}

// The full path of path (a relative one in the current directory): what a
// commit replaces. Another user's reparse point on the way is refused; an
// existing file must be a file that may be written.
int ChooseTarget(const char* path) {
  wchar_t wide[WidePathSize];
  if (!Widen(path, wide)) return 0;
  const DWORD n = GetFullPathNameW(wide, WidePathSize, file.target, nullptr);
  if (n == 0 || n >= WidePathSize) {
    if (n != 0) SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return 0;
  }
  // A device name such as "NUL" or "COM1" becomes "\\.\NAME".
  if (std::wcsncmp(file.target, L"\\\\.\\", 4) == 0) {
    SetLastError(static_cast<DWORD>(DataFileNotRegular));
    return 0;
  }
  if (!CheckFolders()) return 0;
  DWORD attributes = GetFileAttributesW(file.target);
  if (attributes == INVALID_FILE_ATTRIBUTES) return 1;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    if (!FollowTarget()) return 0;
    attributes = GetFileAttributesW(file.target);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    SetLastError(ERROR_DIRECTORY);
    return 0;
  }
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  return 1;
}

// A new file of a name no other file has, in the target's folder.
int MakeTemporary() {
  const wchar_t* slash = std::wcsrchr(file.target, L'\\');
  const int folderLength = slash != nullptr ? static_cast<int>(slash - file.target) + 1 : 0;
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const int n = std::swprintf(file.temporary, WidePathSize, L"%.*ls.tallowmere-save.%lu-%u.tmp",
                                folderLength, file.target, GetCurrentProcessId(), attempt);
    if (n < 0) {
      SetLastError(ERROR_FILENAME_EXCED_RANGE);
      return 0;
    }
    file.handle = CreateFileW(file.temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.handle != INVALID_HANDLE_VALUE) return 1;
    if (GetLastError() != ERROR_FILE_EXISTS) return 0;
  }
  return 0;
}

// A name MakeTemporary could have made: the pattern matches more.
int IsTemporaryName(const wchar_t* name) {
  unsigned long pid = 0;
  unsigned attempt = 0;
  int end = 0;
  return std::swscanf(name, L".tallowmere-save.%lu-%u.tmp%n", &pid, &attempt, &end) == 2 &&
         end > 0 && name[end] == L'\0' && std::iswdigit(name[17]);
}

ULONGLONG Ticks(FILETIME time) {
  return static_cast<ULONGLONG>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

// Removes, from the folder of the temporary file being written, the
// temporary files of writes that were killed: ours by name and kind, and
// old enough. One that may not be deleted stays.
void RemoveAbandonedTemporaries() {
  const wchar_t* slash = std::wcsrchr(file.temporary, L'\\');
  const int folderLength = slash != nullptr ? static_cast<int>(slash - file.temporary) + 1 : 0;
  wchar_t path[WidePathSize];
  if (std::swprintf(path, WidePathSize, L"%.*ls%ls", folderLength, file.temporary,
                    TemporaryPattern) < 0) {
    return;
  }
  WIN32_FIND_DATAW entry;
  const HANDLE find = FindFirstFileW(path, &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  do {
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    if (!IsTemporaryName(entry.cFileName)) continue;
    if (Ticks(now) - Ticks(entry.ftLastWriteTime) < AbandonedAge) continue;
    if (std::swprintf(path, WidePathSize, L"%.*ls%ls", folderLength, file.temporary,
                      entry.cFileName) < 0 ||
        std::wcscmp(path, file.temporary) == 0) {
      continue;
    }
    DeleteFileW(path);
  } while (FindNextFileW(find, &entry));
  FindClose(find);
}

// Gives up a written file: it is removed and the data file is closed.
void Abandon() {
  if (file.handle != INVALID_HANDLE_VALUE) CloseHandle(file.handle);
  DeleteFileW(file.temporary);
  file.handle = INVALID_HANDLE_VALUE;
}

int IsRegularFile(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

int OpenDataFile(const char* path) {
  CloseDataFile();
  wchar_t wide[WidePathSize];
  if (!Widen(path, wide)) return Fail();
  const HANDLE handle = CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Fail();
  if (!IsRegularFile(handle)) {
    lastError = DataFileNotRegular;
    CloseHandle(handle);
    return 1;
  }
  StartRecord(DataFileRead, path);
  file.handle = handle;
  return 0;
}

int CreateDataFile(const char* path) {
  CloseDataFile();
  if (!ChooseTarget(path) || !MakeTemporary()) return Fail();
  RemoveAbandonedTemporaries();
  StartRecord(DataFileWrite, path);
  return 0;
}

long long DataFileSize(const char* path) {
  wchar_t wide[WidePathSize];
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!Widen(path, wide) || !GetFileAttributesExW(wide, GetFileExInfoStandard, &info)) return -1;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  return static_cast<long long>(static_cast<ULONGLONG>(info.nFileSizeHigh) << 32 |
                                info.nFileSizeLow);
}

int WriteBlock(const void* data, int32_t size) {
  if (file.handle == INVALID_HANDLE_VALUE || Record.kind != DataFileWrite) return 1;
  const char* bytes = static_cast<const char*>(data);
  for (int32_t done = 0; done < size;) {
    DWORD n = 0;
    if (!WriteFile(file.handle, bytes + done, static_cast<DWORD>(size - done), &n, nullptr) ||
        n == 0) {
      lastError =
          n == 0 && GetLastError() == 0 ? ERROR_DISK_FULL : static_cast<int>(GetLastError());
      Record.failed = 1;
      return 1;
    }
    done += static_cast<int32_t>(n);
  }
  Record.bytes += size;
  return 0;
}

int ReadBlock(void* data, int32_t size) {
  if (file.handle == INVALID_HANDLE_VALUE || Record.kind != DataFileRead) return 1;
  char* bytes = static_cast<char*>(data);
  int32_t done = 0;
  while (done < size) {
    DWORD n = 0;
    if (!ReadFile(file.handle, bytes + done, static_cast<DWORD>(size - done), &n, nullptr)) {
      lastError = static_cast<int>(GetLastError());
      Record.bytes += done;
      return 1;
    }
    if (n == 0) break;
    done += static_cast<int32_t>(n);
  }
  Record.bytes += done;
  return 0;
}

// The rename replaces the old file in one step and returns only once it is
// on the disk (MOVEFILE_WRITE_THROUGH).
int CommitDataFile() {
  if (file.handle == INVALID_HANDLE_VALUE || Record.kind != DataFileWrite) return 1;
  if (Record.failed) {
    Abandon();
    return 1;
  }
  const HANDLE handle = file.handle;
  file.handle = INVALID_HANDLE_VALUE;
  int failed = !FlushFileBuffers(handle);
  if (failed) lastError = static_cast<int>(GetLastError());
  if (!CloseHandle(handle) && !failed) {
    failed = 1;
    lastError = static_cast<int>(GetLastError());
  }
  if (!failed && !MoveFileExW(file.temporary, file.target,
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    failed = 1;
    lastError = static_cast<int>(GetLastError());
  }
  if (failed) {
    DeleteFileW(file.temporary);
    return 1;
  }
  ReportRecord(DataFileWrite);
  return 0;
}

void CloseDataFile() {
  if (file.handle == INVALID_HANDLE_VALUE) return;
  if (Record.kind == DataFileWrite) {
    Abandon();
    return;
  }
  CloseHandle(file.handle);
  file.handle = INVALID_HANDLE_VALUE;
  ReportRecord(DataFileRead);
}

int DataFileError() { return lastError; }

const char* DataFileErrorText() {
  if (lastError == DataFileNotRegular) return "Not a regular file";
  static char text[256];
  wchar_t wide[256];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(lastError), 0, wide, 256, nullptr);
  n = n > 0 && WideToUtf8(wide, text, sizeof text) ? static_cast<DWORD>(std::strlen(text)) : 0;
  if (n == 0) n = static_cast<DWORD>(std::snprintf(text, sizeof text, "Error %d", lastError));
  while (n > 0 &&
         (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == '.' || text[n - 1] == ' ')) {
    text[--n] = '\0';
  }
  return text;
}
