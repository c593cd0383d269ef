// damage_count WINDOW MS: counts the rectangles drawn into the X window
// WINDOW (a decimal or 0x hex id) during the next MS milliseconds, from the
// X server's damage reports, and prints how many. For
// bench/desktop_figures.sh: a program's presents, seen from outside it.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

static double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: damage_count WINDOW MS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int events = 0, errors = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &events, &errors)) {
    std::fprintf(stderr, "damage_count: no display with the damage extension\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
  // The first report is the whole window, as it stands: not a present.
  while (XPending(display) > 0) {
    XEvent e;
    XNextEvent(display, &e);
  }
  const double end = NowMs() + std::atof(argv[2]);
  long count = 0;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  for (double now = NowMs(); now < end; now = NowMs()) {
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == events + XDamageNotify) ++count;
    }
    poll(&fd, 1, static_cast<int>(end - now) + 1);
  }
  std::printf("%ld\n", count);
  return 0;
}
