/*
 * Turns part of the root window into packed RGB bytes, whatever the visual's channel masks, and
 * gives the polling tools their deadlines and checked arguments. OpenToolDisplay has to come
 * before ReadScreenRgb, because the error handler it installs is what lets a failed read come back
 * as 0.
 */
#include "tests/desktop/screen_tool.h"

#include <X11/Xutil.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Xlib's default handler ends the process; once this one returns, XGetImage gives null instead.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// One channel of a pixel as eight bits.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask has no set bit, so the shift loop below would never end.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  // Scales the channel's full range to 0..255: with mask 0xf800, shift is 11 and top 31, so a
  // field of 16 gives 16 * 255 / 31 = 131.
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

int ReadScreenRgb(Display* display, int x, int y, int width, int height,
                  std::vector<unsigned char>* out) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  out->resize(static_cast<size_t>(width) * height * 3);
  unsigned char* at = out->data();
  // A 24-bit screen's pixels are four bytes, blue first: read directly,
  // where XGetPixel would cost most of a look.
  if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xff0000 &&
      image->green_mask == 0xff00 && image->blue_mask == 0xff) {
    for (int py = 0; py < height; ++py) {
      // Rows may be padded, so each start comes from bytes_per_line, not from width * 4.
      const unsigned char* p = reinterpret_cast<const unsigned char*>(image->data) +
                               static_cast<size_t>(py) * image->bytes_per_line;
      for (int px = 0; px < width; ++px, p += 4, at += 3) {
        at[0] = p[2];
        at[1] = p[1];
        at[2] = p[0];
      }
    }
    XDestroyImage(image);
    return 1;
  }
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px, at += 3) {
      const unsigned long p = XGetPixel(image, px, py);
      at[0] = Channel(p, image->red_mask);
      at[1] = Channel(p, image->green_mask);
      at[2] = Channel(p, image->blue_mask);
    }
  }
  XDestroyImage(image);
  return 1;
}

double ClockSeconds() {
  timespec t;
  // Setting the system's time does not move this clock, so deadlines hold.
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

int ReadNumber(const char* text, int low, int high, int* out) {
  // strtol reports overflow only through errno and never clears it.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // end == text catches an empty argument, *end trailing characters such as "12x"; the range is
  // checked while value is still a long, before it is narrowed.
  if (errno != 0 || end == text || *end != 0 || value < low || value > high) return 0;
  *out = static_cast<int>(value);
  return 1;
}

Display* OpenToolDisplay(const char* tool) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", tool);
    return nullptr;
  }
  XSetErrorHandler(IgnoreXError);
  return display;
}
