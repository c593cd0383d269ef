/*
 * Sorts typed text into a folder, a wildcard pattern or a file name, resolving the folder part
 * through the file system. The whole text is tried as a folder first; only then is it split at its
 * last slash, and the part before it must be an existing folder. The result kind is often set
 * ahead of the check it belongs to, so an early return already carries the right answer.
 */
#include "platform/rooms/chooser/chooser_name.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file_name_completion.h"

namespace {

int IsFolder(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The real full path of an existing folder into out; 0 when it is none.
int RealFolder(const char* path, char out[PATH_MAX]) {
  char resolved[PATH_MAX];
  // out is written only on success, so a failed try leaves the caller's path as it was.
  if (realpath(path, resolved) == nullptr || !IsFolder(resolved)) return 0;
  std::memcpy(out, resolved, sizeof resolved);
  return 1;
}

// folder + "/" + base as the file will be named.
int JoinFile(const char* folder, const char* base, const char* extension, char* out, int size) {
  char name[PATH_MAX];
  return CompleteFileName(base, extension, name, sizeof name) &&
         JoinPath(folder, name, out, size);
}

}  // namespace

int JoinPath(const char* folder, const char* name, char* out, int size) {
  const char* slash = std::strcmp(folder, "/") == 0 ? "" : "/";
  const int n = std::snprintf(out, size, "%s%s%s", folder, slash, name);
  // snprintf returns the length it needed, so n equal to size already means the text was cut.
  return n >= 0 && n < size;
}

void ResolveChooserName(const char* directory, const char* typed, const char* defaultExtension,
                        ChooserName* out) {
  out->pattern[0] = '\0';
  out->path[0] = '\0';
  out->kind = NameEmpty;
  if (typed[0] == '\0') return;
  char joined[2 * PATH_MAX];
  const int n = typed[0] == '/' ? std::snprintf(joined, sizeof joined, "%s", typed)
                                : std::snprintf(joined, sizeof joined, "%s/%s", directory, typed);
  out->kind = NameTooLong;
  if (n < 0 || n >= static_cast<int>(sizeof joined)) return;
  out->kind = NameFolder;
  if (RealFolder(joined, out->path)) return;
  // A slash is always found: typed either starts with one or was joined to directory with one.
  char* slash = std::strrchr(joined, '/');
  char base[sizeof joined];
  // Copied before the cut below, which for a name such as "/a" overwrites its first letter.
  std::snprintf(base, sizeof base, "%s", slash + 1);
  if (slash == joined) {
    slash[1] = '\0';  // the root keeps its slash
  } else {
    slash[0] = '\0';
  }
  char folder[PATH_MAX];
  out->kind = NameNoFolder;
  if (base[0] == '\0' || !RealFolder(joined, folder)) return;
  // Wildcards count only in the last part, and the pattern is kept as typed, without the default
  // extension.
  if (std::strpbrk(base, "*?") != nullptr) {
    out->kind = std::snprintf(out->pattern, sizeof out->pattern, "%s", base) <
                        static_cast<int>(sizeof out->pattern)
                    ? NamePattern
                    : NameTooLong;
    std::memcpy(out->path, folder, sizeof folder);
    return;
  }
  const char* extension = defaultExtension != nullptr ? defaultExtension : "";
  out->kind =
      JoinFile(folder, base, extension, out->path, sizeof out->path) ? NameFile : NameTooLong;
}
