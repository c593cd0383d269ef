// Records a rectangle of the X screen (screen pixels) for SECONDS: each
// frame that differs from the one before, as raw RGB, into
// PREFIX_NNNN.rgb, numbered in order. One process grabs every 5 ms, so that
// a picture that shows for a fifth of a second is caught on a loaded
// machine too. It prints "ready" once the first frame is written.
//
//   screen_record SECONDS X Y WIDTH HEIGHT PREFIX
//
// Exits 0 at the end, 2 when the arguments or the display are not usable.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "tests/desktop/screen_tool.h"

namespace {

struct Recording {
  int seconds, x, y, width, height;
  const char* prefix;
};

int ReadRecording(int argc, char** argv, Recording* r) {
  r->prefix = argc == 7 ? argv[6] : nullptr;
  return argc == 7 && ReadNumber(argv[1], 0, 600, &r->seconds) &&
         ReadNumber(argv[2], 0, 1 << 15, &r->x) && ReadNumber(argv[3], 0, 1 << 15, &r->y) &&
         ReadNumber(argv[4], 1, 1 << 15, &r->width) && ReadNumber(argv[5], 1, 1 << 15, &r->height);
}

int WriteFrame(const char* prefix, int number, const std::vector<unsigned char>& frame) {
  char path[4096];
  const int n = std::snprintf(path, sizeof path, "%s_%04d.rgb", prefix, number);
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) return 0;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return 0;
  const size_t written = std::fwrite(frame.data(), 1, frame.size(), file);
  return std::fclose(file) == 0 && written == frame.size();
}

}  // namespace

int main(int argc, char** argv) {
  Recording r;
  if (!ReadRecording(argc, argv, &r)) {
    std::fprintf(stderr, "usage: screen_record SECONDS X Y WIDTH HEIGHT PREFIX\n");
    return 2;
  }
  Display* display = OpenToolDisplay("screen_record");
  if (display == nullptr) return 2;
  std::vector<unsigned char> frame, previous;
  int frames = 0;
  const double stop = ClockSeconds() + r.seconds;
  while (ClockSeconds() < stop) {
    if (ReadScreenRgb(display, r.x, r.y, r.width, r.height, &frame) && frame != previous) {
      if (!WriteFrame(r.prefix, frames, frame)) {
        std::fprintf(stderr, "screen_record: cannot write frame %d\n", frames);
        XCloseDisplay(display);
        return 2;
      }
      if (frames++ == 0) {
        std::printf("ready\n");
        std::fflush(stdout);
      }
      previous.swap(frame);
    }
    const timespec pause{0, 5 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  XCloseDisplay(display);
  return 0;
}
