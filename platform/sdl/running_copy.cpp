// The marker of a running copy: an abstract Unix socket named for the
// program, the user and the display. The kernel frees the name when the process ends, however
// it ends, so a crashed copy leaves nothing behind. A second start connects
// and asks; the first copy's listener notes the request and wakes the input
// pump, which brings the window forward on the main thread.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/sdl/state.h"

namespace {

constexpr char Request[] = "raise\n";
// A copy that has bound the name may not listen yet: a second start retries.
constexpr int ConnectTries = 20;
constexpr uint32_t ConnectRetryMs = 10;

std::atomic<int> raiseRequested{0};
std::atomic<int> wakeable{0};

// A copy on another display cannot be brought forward on this one, so each
// display has a marker of its own.
const char* DisplayName() {
  const char* x11 = std::getenv("DISPLAY");
  if (x11 != nullptr && *x11 != 0) return x11;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return wayland != nullptr ? wayland : "";
}

socklen_t MarkerAddress(const char* name, sockaddr_un* address) {
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  // sun_path[0] stays 0: the abstract namespace.
  const int length = std::snprintf(address->sun_path + 1, sizeof address->sun_path - 1, "%s/%u/%s",
                                   name, static_cast<unsigned>(getuid()), DisplayName());
  const size_t used = length < 0 ? 0 : static_cast<size_t>(length);
  const size_t path =
      1 + (used < sizeof address->sun_path - 1 ? used : sizeof address->sun_path - 2);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path);
}

// 1 when the process at the other end of the connection is this user's.
int PeerIsOurs(int fd) {
  ucred peer;
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

void Answer(int client) {
  char got[sizeof Request] = {};
  timeval limit{1, 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  size_t have = 0;
  while (have < sizeof Request - 1) {
    const ssize_t n = recv(client, got + have, sizeof Request - 1 - have, 0);
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  if (have == sizeof Request - 1 && std::memcmp(got, Request, have) == 0) {
    raiseRequested.store(1);
    if (wakeable.load()) {
      SDL_Event wake;
      SDL_zero(wake);
      wake.type = SdlWakeEvent;
      SDL_PushEvent(&wake);
    }
  }
}

void Listen(int fd) {
  for (;;) {
    const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    if (PeerIsOurs(client)) Answer(client);
    close(client);
  }
}

// Asks the copy that holds the name to come forward; returns 0 when it was
// asked, -1 when no copy of this user answers.
int AskRunningCopy(const sockaddr_un& address, socklen_t length) {
  for (int i = 0; i < ConnectTries; ++i) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      // Another user's process squatting on the name is not our copy.
      const int ok = PeerIsOurs(fd) && send(fd, Request, sizeof Request - 1, MSG_NOSIGNAL) ==
                                           static_cast<ssize_t>(sizeof Request - 1);
      close(fd);
      return ok ? 0 : -1;
    }
    const int refused = errno == ECONNREFUSED || errno == EAGAIN;
    close(fd);
    if (!refused) return -1;
    ClockSleepMs(ConnectRetryMs);
  }
  return -1;
}

}  // namespace

int BackendClaimRunningCopy(const char* name) {
  sockaddr_un address;
  const socklen_t length = MarkerAddress(name, &address);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
    if (listen(fd, 4) != 0) {
      close(fd);
      return -1;
    }
    std::thread(Listen, fd).detach();
    return 1;
  }
  const int taken = errno == EADDRINUSE;
  close(fd);
  return taken ? AskRunningCopy(address, length) : -1;
}

int SdlTakeRaiseRequest() { return raiseRequested.exchange(0); }

void SdlRunningCopyWakeable(int on) { wakeable.store(on); }
