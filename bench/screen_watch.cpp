// screen_watch X Y PROGRAM [ARGS...]: starts the program and watches the X
// screen's pixel (X, Y) until it is no longer black; prints the
// milliseconds from the exec to that moment and the program's pid, then
// leaves the program running. For bench/desktop_figures.sh: the time from
// exec to the first picture on screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

static double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static unsigned long PixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

int main(int argc, char** argv) {
  constexpr double LimitMs = 30000;
  if (argc < 4) {
    std::fprintf(stderr, "usage: screen_watch X Y PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "screen_watch: no display\n");
    return 1;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const unsigned long black = BlackPixel(display, DefaultScreen(display));
  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  while (NowMs() - start < LimitMs) {
    if (PixelAt(display, x, y) != black) {
      std::printf("%.1f %d\n", NowMs() - start, static_cast<int>(pid));
      return 0;
    }
    usleep(500);
  }
  std::printf("timeout %d\n", static_cast<int>(pid));
  return 1;
}
