/*
 * Widens a row of 24-bit pixels to 32-bit ones, choosing once per row between a word-at-a-time
 * path for one channel order and a general loop that shifts each channel.
 */
#include "platform/pixel_rows.h"

#include <bit>
#include <cstring>

namespace {

// Four pixels are twelve bytes: three words, each pixel's bytes in the
// order of a little-endian 32-bit pixel of that layout already.
void ConvertRgbOrder(const unsigned char* bgr, int count, uint32_t* out, uint32_t alpha) {
  int x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 4 <= count; x += 4, bgr += 12) {
      uint32_t w[3];
      // Copied because a row pointer need not be aligned for uint32_t.
      std::memcpy(w, bgr, sizeof w);
      out[x] = (w[0] & 0xffffff) | alpha;
      // Pixel 1 straddles two words: blue is the top byte of w[0], green and red the low half of
      // w[1].
      out[x + 1] = (w[0] >> 24 | (w[1] & 0xffff) << 8) | alpha;
      out[x + 2] = (w[1] >> 16 | (w[2] & 0xff) << 16) | alpha;
      out[x + 3] = w[2] >> 8 | alpha;
    }
  }
  // Takes the count % 4 pixels left over (7 leaves 3), or the whole row on a big-endian machine.
  for (; x < count; ++x, bgr += 3) {
    out[x] = static_cast<uint32_t>(bgr[2]) << 16 | static_cast<uint32_t>(bgr[1]) << 8 | bgr[0] |
             alpha;
  }
}

}  // namespace

void ConvertRow24To32(const unsigned char* bgr, int count, uint32_t* out,
                      const PixelLayout32& layout) {
  if (layout.redShift == 16 && layout.greenShift == 8 && layout.blueShift == 0) {
    ConvertRgbOrder(bgr, count, out, layout.alpha);
    return;
  }
  for (int x = 0; x < count; ++x, bgr += 3) {
    out[x] = static_cast<uint32_t>(bgr[2]) << layout.redShift |
             static_cast<uint32_t>(bgr[1]) << layout.greenShift |
             static_cast<uint32_t>(bgr[0]) << layout.blueShift | layout.alpha;
  }
}
