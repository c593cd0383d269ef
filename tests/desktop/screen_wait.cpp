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
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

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

int ReadNumber(const char* text, int low, int high, int* out) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != 0 || value < low || value > high) return 0;
  *out = static_cast<int>(value);
  return 1;
}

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

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// One channel of a pixel as eight bits.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / top);
}

// 1 when the image, whose top left is screen (left, top), shows the area's
// picture.
int ImageShows(XImage* image, int left, int top, const Area& a, int scale) {
  const int x0 = a.x * scale - left, y0 = a.y * scale - top;
  for (int py = 0; py < a.height * scale; ++py) {
    const unsigned char* row = a.picture.data() + static_cast<size_t>(py / scale) * a.width * 3;
    for (int px = 0; px < a.width * scale; ++px) {
      const unsigned long p = XGetPixel(image, x0 + px, y0 + py);
      const unsigned char* want = row + (px / scale) * 3;
      if (Channel(p, image->red_mask) != want[0] || Channel(p, image->green_mask) != want[1] ||
          Channel(p, image->blue_mask) != want[2])
        return 0;
    }
  }
  return 1;
}

// A rectangle off the screen (a screen made smaller meanwhile) is no
// match, not the end of the program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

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
  XImage* image = XGetImage(display, DefaultRootWindow(display), left * w.scale, top * w.scale,
                            static_cast<unsigned>((right - left) * w.scale),
                            static_cast<unsigned>((bottom - top) * w.scale), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  int shows = 1;
  for (const Area& a : w.areas) {
    if (shows) shows = ImageShows(image, left * w.scale, top * w.scale, a, w.scale);
  }
  XDestroyImage(image);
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
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "screen_wait: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  const double end = Now() + w.seconds;
  for (;;) {
    const int last = Now() >= end;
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
