#include "platform/backends/sdl/running_copy_marker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A copy on another display cannot be brought forward on this one, so each
// display has a marker of its own. Spellings of one X display count as one:
// the host part "" or "unix" (the local socket) and the screen number are
// dropped.
void DisplayKey(char* out, size_t size) {
  const char* x11 = std::getenv("DISPLAY");
  if (x11 == nullptr || *x11 == 0) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::snprintf(out, size, "%s", wayland != nullptr ? wayland : "");
    return;
  }
  const char* colon = std::strrchr(x11, ':');
  if (colon == nullptr) {
    std::snprintf(out, size, "%s", x11);
    return;
  }
  const int hostLength = static_cast<int>(colon - x11);
  const int local = hostLength == 0 || (hostLength == 4 && std::strncmp(x11, "unix", 4) == 0);
  const char* dot = std::strchr(colon, '.');
  const int numberLength = dot != nullptr ? static_cast<int>(dot - colon) : -1;
  std::snprintf(out, size, "%.*s%.*s", local ? 0 : hostLength, x11,
                numberLength >= 0 ? numberLength : static_cast<int>(std::strlen(colon)), colon);
}

// The runtime folder when it is this user's alone: owned by us and closed
// to the group and others. Null otherwise.
const char* PrivateRuntimeFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || folder[0] != '/') return nullptr;
  struct stat info;
  if (lstat(folder, &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
  if (info.st_uid != getuid() || (info.st_mode & 077) != 0) return nullptr;
  return folder;
}

// A name made of name and the display, as one file name.
void MarkerName(const char* name, char* out, size_t size) {
  char display[64];
  DisplayKey(display, sizeof display);
  std::snprintf(out, size, "%s.%s", name, display);
  for (char* c = out; *c != 0; ++c) {
    if (*c == '/') *c = '_';
  }
}

}  // namespace

Marker MakeMarker(const char* name, int inFolder) {
  Marker marker;
  std::memset(&marker, 0, sizeof marker);
  marker.address.sun_family = AF_UNIX;
  char file[96];
  MarkerName(name, file, sizeof file);
  char* path = marker.address.sun_path;
  const size_t room = sizeof marker.address.sun_path;
  const char* folder = inFolder ? PrivateRuntimeFolder() : nullptr;
  if (folder != nullptr) {
    const int n = std::snprintf(path, room, "%s/%s", folder, file);
    if (n > 0 && static_cast<size_t>(n) < room) {
      marker.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + n + 1);
      marker.inFolder = 1;
      return marker;
    }
    std::memset(path, 0, room);
  }
  // path[0] stays 0: the abstract namespace, where the user's id tells the
  // users' markers apart.
  char display[64];
  DisplayKey(display, sizeof display);
  const int length =
      std::snprintf(path + 1, room - 1, "%s/%u/%s", name, static_cast<unsigned>(getuid()), display);
  const size_t used = length < 0 ? 0 : static_cast<size_t>(length);
  marker.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                         (used < room - 1 ? used : room - 2));
  return marker;
}
