// Implements (platform/backend.h): BackendClaimRunningCopy.
// The marker of a running copy (running_copy_marker.h) is a socket file in
// the user's own runtime folder, or an abstract name, which any local user
// can bind, so there only a peer of this user counts. A second start
// connects, asks and waits for the answer; the first copy's listener notes
// the request and wakes the input pump, which brings the window forward on
// the main thread, and answers once that is done, so that keys typed as
// soon as the second start has ended reach the window, as where a second
// start brings the first copy forward itself. No step of the check can
// block: a copy that does not answer within AskLimitMs (stopped, or a
// stranger that never accepts) is no running copy, and this start goes on
// alone.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/backend.h"
#include "platform/backends/sdl/running_copy_marker.h"
#include "platform/backends/sdl/state.h"
#include "platform/clock.h"

namespace {

constexpr char Request[] = "raise\n";
constexpr char Reply[] = "ok\n";
// The whole check of a second start, connect and answer, takes at most this:
// a copy still starting listens only once SDL's video is up, and then waits
// up to ForwardWaitLimit for its window, so a loaded machine needs room.
constexpr uint32_t AskLimitMs = 500;
// A copy that has bound the name may not listen yet: refused connections
// are tried again this often before the marker is taken for a stale one.
constexpr int RefusedTries = 3;
constexpr uint32_t RetryMs = 10;

// How long the answer waits for the main thread to bring the window
// forward; a main thread busy in a deal's waits is answered for, late.
constexpr auto ForwardWaitLimit = std::chrono::milliseconds(100);

std::atomic<int> raiseRequested{0};
std::atomic<int> wakeable{0};
// Times the window was brought forward, counted under forwardLock.
std::mutex forwardLock;
std::condition_variable forwardDone;
unsigned forwardCount = 0;

// Notes the request, wakes the input pump and waits (a bounded time) for
// the window to come forward.
void RequestForward() {
  std::unique_lock<std::mutex> hold(forwardLock);
  const unsigned before = forwardCount;
  raiseRequested.store(1);
  if (wakeable.load()) {
    SDL_Event wake;
    SDL_zero(wake);
    wake.type = SdlWakeEvent;
    SDL_PushEvent(&wake);
  }
  forwardDone.wait_for(hold, ForwardWaitLimit, [before] { return forwardCount != before; });
}

// 1 when the process at the other end of the connection is this user's.
int PeerIsOurs(int fd) {
  ucred peer;
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

void Answer(int client) {
  char got[sizeof Request] = {};
  timeval limit{0, static_cast<suseconds_t>(AskLimitMs) * 1000};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  size_t have = 0;
  while (have < sizeof Request - 1) {
    const ssize_t n = recv(client, got + have, sizeof Request - 1 - have, 0);
    if (n <= 0) break;
    have += static_cast<size_t>(n);
  }
  if (have != sizeof Request - 1 || std::memcmp(got, Request, have) != 0) return;
  RequestForward();
  send(client, Reply, sizeof Reply - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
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

// Milliseconds left before the deadline; 0 once it has passed.
int LeftMs(uint32_t start) {
  const uint32_t spent = ClockNowMs() - start;
  return spent < AskLimitMs ? static_cast<int>(AskLimitMs - spent) : 0;
}

// Waits for events on fd until the deadline: 1 when they came.
int WaitFor(int fd, short events, uint32_t start) {
  pollfd p{fd, events, 0};
  for (;;) {
    const int left = LeftMs(start);
    if (left == 0) return 0;
    const int n = poll(&p, 1, left);
    if (n > 0) return (p.revents & events) != 0;
    if (n == 0 || errno != EINTR) return 0;
  }
}

// On a connected socket: sends the request and waits for the answer.
int RequestRaise(int fd, uint32_t start) {
  // Another user's process squatting on the name is not our copy.
  if (!PeerIsOurs(fd)) return 0;
  if (!WaitFor(fd, POLLOUT, start)) return 0;
  if (send(fd, Request, sizeof Request - 1, MSG_NOSIGNAL) !=
      static_cast<ssize_t>(sizeof Request - 1)) {
    return 0;
  }
  char got[sizeof Reply] = {};
  size_t have = 0;
  while (have < sizeof Reply - 1 && WaitFor(fd, POLLIN, start)) {
    const ssize_t n = recv(fd, got + have, sizeof Reply - 1 - have, 0);
    if (n <= 0) return 0;
    have += static_cast<size_t>(n);
  }
  return have == sizeof Reply - 1 && std::memcmp(got, Reply, have) == 0;
}

enum AskResult { Asked, NoAnswer, Stale };

// Asks the copy that holds the marker to come forward, within AskLimitMs.
// Stale: nothing listens on the marker (a copy that died left its file).
AskResult AskRunningCopy(const Marker& marker) {
  const uint32_t start = ClockNowMs();
  for (int refused = 0;;) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return NoAnswer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&marker.address), marker.length) == 0 ||
        errno == EINPROGRESS) {
      const int asked = RequestRaise(fd, start);
      close(fd);
      return asked ? Asked : NoAnswer;
    }
    const int error = errno;
    close(fd);
    if (error == ECONNREFUSED && ++refused == RefusedTries) return Stale;
    // A full backlog is EAGAIN: the copy may still take the connection.
    if (error != EAGAIN && error != ECONNREFUSED) return NoAnswer;
    if (LeftMs(start) <= static_cast<int>(RetryMs)) return NoAnswer;
    ClockSleepMs(RetryMs);
  }
}

// The socket this copy listens on, until its listener has taken it.
int heldSocket = -1;

// The socket file this copy holds, removed at a clean exit when it is still
// the one bound.
Marker heldFile;
dev_t heldDevice = 0;
ino_t heldInode = 0;

void RemoveHeldFile() {
  struct stat info;
  const char* path = heldFile.address.sun_path;
  if (lstat(path, &info) == 0 && S_ISSOCK(info.st_mode) && info.st_dev == heldDevice &&
      info.st_ino == heldInode) {
    unlink(path);
  }
}

void RemoveAtExit(const Marker& marker) {
  struct stat info;
  if (!marker.inFolder || lstat(marker.address.sun_path, &info) != 0) return;
  heldFile = marker;
  heldDevice = info.st_dev;
  heldInode = info.st_ino;
  std::atexit(RemoveHeldFile);
}

// Binds and listens on the marker: 1 held, 0 taken by another, -1 failed.
int HoldMarker(const Marker& marker) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&marker.address), marker.length) != 0) {
    const int taken = errno == EADDRINUSE;
    close(fd);
    return taken ? 0 : -1;
  }
  if (listen(fd, 4) != 0) {
    close(fd);
    return -1;
  }
  RemoveAtExit(marker);
  // A second start's connection waits in the backlog until the listener
  // starts (SdlRunningCopyListen).
  heldSocket = fd;
  return 1;
}

// The stale marker file removed, when it is a socket.
int RemoveStale(const Marker& marker) {
  struct stat info;
  const char* path = marker.address.sun_path;
  if (lstat(path, &info) != 0 || !S_ISSOCK(info.st_mode)) return 0;
  return unlink(path) == 0;
}

// The claim on one marker: 1 held, 0 a running copy answered, -1 neither.
int ClaimMarker(const Marker& marker) {
  const int held = HoldMarker(marker);
  if (held != 0) return held;
  switch (AskRunningCopy(marker)) {
    case Asked:
      return 0;
    case Stale:
      if (marker.inFolder && RemoveStale(marker)) return HoldMarker(marker) == 1 ? 1 : -1;
      return -1;
    case NoAnswer:
      break;
  }
  return -1;
}

}  // namespace

// A runtime folder that cannot hold the socket (not writable, or something
// else at its name) leaves the abstract name, so that the copies still find
// each other.
int BackendClaimRunningCopy(const char* name) {
  const Marker marker = MakeMarker(name, 1);
  const int claimed = ClaimMarker(marker);
  if (claimed != -1 || !marker.inFolder) return claimed;
  return ClaimMarker(MakeMarker(name, 0));
}

int SdlTakeRaiseRequest() { return raiseRequested.exchange(0); }

void SdlBroughtForward() {
  {
    std::lock_guard<std::mutex> hold(forwardLock);
    ++forwardCount;
  }
  forwardDone.notify_all();
}

void SdlRunningCopyWakeable(int on) { wakeable.store(on); }

void SdlRunningCopyListen() {
  if (heldSocket < 0) return;
  std::thread(Listen, heldSocket).detach();
  heldSocket = -1;
}
