// Pings a window as a window manager does (_NET_WM_PING in a WM_PROTOCOLS
// message), one ping every 100 ms for SECONDS, and checks that the window's
// client answers each one (the message sent back to the root) within LIMIT
// seconds before the next is sent.
//
//   wm_ping WINDOW SECONDS LIMIT
//
// Prints how many pings were answered and the slowest answer. Exits 0 when
// all were answered in time, 1 when one was not, 2 when the arguments or
// the display are not usable.
#include <X11/Xlib.h>
#include <sys/select.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "tests/desktop/screen_tool.h"

namespace {

// Ids of this tool's pings, apart from a window manager's time stamps.
constexpr long FirstPing = 0x7e570000;

struct Pinger {
  Display* display;
  Window window;
  Atom protocols, ping;
};

void SendPing(const Pinger& p, long id) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = p.window;
  e.xclient.message_type = p.protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(p.ping);
  e.xclient.data.l[1] = id;
  e.xclient.data.l[2] = static_cast<long>(p.window);
  XSendEvent(p.display, p.window, False, NoEventMask, &e);
  XFlush(p.display);
}

int IsPong(const Pinger& p, const XEvent& e, long id) {
  return e.type == ClientMessage && e.xclient.message_type == p.protocols &&
         e.xclient.data.l[0] == static_cast<long>(p.ping) && e.xclient.data.l[1] == id;
}

// Waits until the answer to ping id comes or the time is up; 1 when it
// came.
int WaitPong(const Pinger& p, long id, double until) {
  for (;;) {
    while (XPending(p.display) > 0) {
      XEvent e;
      XNextEvent(p.display, &e);
      if (IsPong(p, e, id)) return 1;
    }
    const double left = until - ClockSeconds();
    if (left <= 0) return 0;
    const int fd = ConnectionNumber(p.display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait{static_cast<time_t>(left),
                 static_cast<suseconds_t>((left - static_cast<long>(left)) * 1e6)};
    select(fd + 1, &readable, nullptr, nullptr, &wait);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 0, limit = 0;
  char* end = nullptr;
  const unsigned long window = argc == 4 ? std::strtoul(argv[1], &end, 0) : 0;
  if (argc != 4 || end == argv[1] || *end != 0 || window == 0 ||
      !ReadNumber(argv[2], 1, 600, &seconds) || !ReadNumber(argv[3], 1, 60, &limit)) {
    std::fprintf(stderr, "usage: wm_ping WINDOW SECONDS LIMIT\n");
    return 2;
  }
  Pinger p{OpenToolDisplay("wm_ping"), static_cast<Window>(window), 0, 0};
  if (p.display == nullptr) return 2;
  p.protocols = XInternAtom(p.display, "WM_PROTOCOLS", False);
  p.ping = XInternAtom(p.display, "_NET_WM_PING", False);
  // The answer goes to the root's substructure.
  XSelectInput(p.display, DefaultRootWindow(p.display), SubstructureNotifyMask);
  const double stop = ClockSeconds() + seconds;
  double slowest = 0;
  int answered = 0;
  for (long id = FirstPing; ClockSeconds() < stop; ++id) {
    const double sent = ClockSeconds();
    SendPing(p, id);
    if (!WaitPong(p, id, sent + limit)) {
      std::printf("ping %d not answered within %d s\n", answered + 1, limit);
      XCloseDisplay(p.display);
      return 1;
    }
    const double took = ClockSeconds() - sent;
    if (took > slowest) slowest = took;
    ++answered;
    const timespec pause{0, 100 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  std::printf("pings answered %d, slowest %.0f ms\n", answered, slowest * 1000);
  XCloseDisplay(p.display);
  return 0;
}
