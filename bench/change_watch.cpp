// change_watch X Y N COMMAND [ARGS...]: reads the X screen's pixel (X, Y),
// runs the command and prints the milliseconds from its exec until the
// pixel has changed N times. For bench/desktop_figures.sh: a Bet Max click
// (xdotool) to the fifth card's face, whose place turns to the back first.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "bench/root_pixel.h"

int main(int argc, char** argv) {
  constexpr double LimitMs = 30000;
  if (argc < 5) {
    std::fprintf(stderr, "usage: change_watch X Y N COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "change_watch: no display\n");
    return 1;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), wanted = std::atoi(argv[3]);
  unsigned long last = PixelAt(display, x, y) & 0xffffff;
  int changes = 0;
  const double start = NowMs();
  const pid_t pid = StartProgram(display, argv + 4);
  while (NowMs() - start < LimitMs) {
    const unsigned long pixel = PixelAt(display, x, y) & 0xffffff;
    if (pixel != last && ++changes == wanted) {
      std::printf("%.1f\n", NowMs() - start);
      waitpid(pid, nullptr, 0);
      return 0;
    }
    last = pixel;
    usleep(500);
  }
  waitpid(pid, nullptr, 0);
  std::printf("timeout\n");
  return 1;
}
