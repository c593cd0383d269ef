// Waits until rectangles of the X screen show their pictures, all in one
// look, or with "differs" until they no longer all do; it looks every
// 20 ms for at most SECONDS. One process looks for the whole wait: a
// picture that shows for a few seconds is seen even where starting a
// screenshot program takes longer than that (a loaded machine).
//
//   screen_wait SCALE SECONDS shows|differs X Y WIDTH HEIGHT PICTURE.rgb ...
//
// Rectangles are in logical pixels, each SCALE x SCALE on the screen; a
// PICTURE.rgb holds its rectangle's WIDTH x HEIGHT pixels, three bytes
// each. The last look begins after the deadline. Exits 0 once seen, 1 when
// not seen by then, 2 when the arguments or the display are not usable.
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "tests/desktop/screen_tool.h"

namespace {

struct Area {
  int x, y, width, height;
  std::vector<unsigned char> picture;
};

struct Wait {
  int scale;
  double seconds;
  int differs;
  std::vector<Area> areas;
};

int ReadPicture(const char* path, size_t size, std::vector<unsigned char>* out) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return 0;
  out->assign(size + 1, 0);
  // One byte more than wanted tells a longer file.
  const size_t got = std::fread(out->data(), 1, size + 1, file);
  std::fclose(file);
  out->resize(size);
  return got == size;
}

int ReadArea(char** args, Area* a) {
  return ReadNumber(args[0], 0, 1 << 15, &a->x) && ReadNumber(args[1], 0, 1 << 15, &a->y) &&
         ReadNumber(args[2], 1, 1 << 13, &a->width) &&
         ReadNumber(args[3], 1, 1 << 13, &a->height) &&
         ReadPicture(args[4], static_cast<size_t>(a->width) * a->height * 3, &a->picture);
}

int ReadWait(int argc, char** argv, Wait* w) {
  if (argc < 9 || (argc - 4) % 5 != 0) return 0;
  int seconds = 0;
  if (!ReadNumber(argv[1], 1, 8, &w->scale) || !ReadNumber(argv[2], 0, 600, &seconds)) return 0;
  w->seconds = seconds;
  if (std::strcmp(argv[3], "shows") != 0 && std::strcmp(argv[3], "differs") != 0) return 0;
  w->differs = argv[3][0] == 'd';
  w->areas.resize(static_cast<size_t>(argc - 4) / 5);
  for (size_t i = 0; i < w->areas.size(); ++i) {
    if (!ReadArea(argv + 4 + 5 * i, &w->areas[i])) return 0;
  }
  return 1;
}

// 1 when the screen's image, whose top left is screen (left, top) and
// which is width pixels wide, shows the area's picture.
int ImageShows(const std::vector<unsigned char>& image, int left, int top, int width, const Area& a,
               int scale) {
  const int x0 = a.x * scale - left, y0 = a.y * scale - top;
  for (int py = 0; py < a.height * scale; ++py) {
    const unsigned char* row = a.picture.data() + static_cast<size_t>(py / scale) * a.width * 3;
    const unsigned char* got = image.data() + (static_cast<size_t>(y0 + py) * width + x0) * 3;
    for (int px = 0; px < a.width * scale; ++px, got += 3) {
      if (std::memcmp(got, row + (px / scale) * 3, 3) != 0) return 0;
    }
  }
  return 1;
}

// 1 when every area shows its picture now, read in one image of the
// rectangle around them all; 0 when one does not or the screen cannot be
// read there.
int ScreenShows(Display* display, const Wait& w) {
  int left = 1 << 30, top = 1 << 30, right = 0, bottom = 0;
  for (const Area& a : w.areas) {
    left = std::min(left, a.x);
    top = std::min(top, a.y);
    right = std::max(right, a.x + a.width);
    bottom = std::max(bottom, a.y + a.height);
  }
  const int s = w.scale;
  static std::vector<unsigned char> image;
  if (!ReadScreenRgb(display, left * s, top * s, (right - left) * s, (bottom - top) * s, &image))
    return 0;
  int shows = 1;
  for (const Area& a : w.areas) {
    if (shows) shows = ImageShows(image, left * s, top * s, (right - left) * s, a, s);
  }
  return shows;
}

}  // namespace

int main(int argc, char** argv) {
  Wait w;
  if (!ReadWait(argc, argv, &w)) {
    std::fprintf(stderr, "usage: screen_wait SCALE SECONDS shows|differs %s\n",
                 "X Y WIDTH HEIGHT PICTURE.rgb ...");
    return 2;
  }
  Display* display = OpenToolDisplay("screen_wait");
  if (display == nullptr) return 2;
  const double end = ClockSeconds() + w.seconds;
  for (;;) {
    const int last = ClockSeconds() >= end;
    if (ScreenShows(display, w) != w.differs) {
      XCloseDisplay(display);
      return 0;
    }
    if (last) break;
    const timespec pause{0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
  XCloseDisplay(display);
  return 1;
}
