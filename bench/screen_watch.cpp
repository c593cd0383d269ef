// screen_watch X Y COLOR PROGRAM [ARGS...]: starts the program and watches
// the X screen's pixel (X, Y) until it is COLOR (0xRRGGBB; "any": until it
// is no longer black); prints the milliseconds from the exec to that moment,
// the program's pid and how many rectangles were drawn on the screen before
// the one that showed it (from the X server's damage reports on the root
// window, which take in every window on it), then leaves the program
// running. For bench/desktop_figures.sh and bench/windows_figures.sh: the
// time from exec to the splash's picture, and what was shown before it.
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/root_pixel.h"

// The damage reports that have arrived.
static long TakeDamage(Display* display, int damageEvents) {
  long count = 0;
  while (XPending(display) > 0) {
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == damageEvents + XDamageNotify) ++count;
  }
  return count;
}

int main(int argc, char** argv) {
  constexpr double LimitMs = 30000;
  if (argc < 5) {
    std::fprintf(stderr, "usage: screen_watch X Y COLOR|any PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damageEvents = 0, damageErrors = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
    std::fprintf(stderr, "screen_watch: no display with the damage extension\n");
    return 1;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const bool any = std::strcmp(argv[3], "any") == 0;
  const unsigned long wanted = any ? 0 : std::strtoul(argv[3], nullptr, 16);
  const unsigned long black = BlackPixel(display, DefaultScreen(display));
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XSync(display, False);
  TakeDamage(display, damageEvents);
  long drawn = 0;
  const double start = NowMs();
  const pid_t pid = StartProgram(display, argv + 4);
  while (NowMs() - start < LimitMs) {
    const unsigned long pixel = PixelAt(display, x, y) & 0xffffff;
    if (any ? pixel != black : pixel == wanted) {
      const double ms = NowMs() - start;
      // The reports of all drawn so far, the splash's among them, are in
      // once the server has answered.
      XSync(display, False);
      drawn += TakeDamage(display, damageEvents);
      std::printf("%.1f %d %ld\n", ms, static_cast<int>(pid), drawn > 0 ? drawn - 1 : 0);
      return 0;
    }
    drawn += TakeDamage(display, damageEvents);
    usleep(500);
  }
  std::printf("timeout %d\n", static_cast<int>(pid));
  return 1;
}
