// Rows of the screen's 24-bit pixels as the 32-bit pixels of a display:
// what a backend whose window surface has eight bits a channel does at
// every present.
#pragma once

#include <cstdint>

// Where each channel of a 32-bit pixel lies, and the bits set in every one
// (an opaque alpha, or 0).
struct PixelLayout32 {
  int redShift;
  int greenShift;
  int blueShift;
  uint32_t alpha;
};

// Called by a backend's present: writes count pixels of a 24-bit row
// (blue, green, red, as surfaces store them) to out in that layout. The
// usual layout of X and Wayland surfaces (red 16, green 8, blue 0) is taken
// four pixels, three words, at a time.
void ConvertRow24To32(const unsigned char* bgr, int count, uint32_t* out,
                      const PixelLayout32& layout);
