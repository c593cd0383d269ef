#include "platform/pixel_rows.h"

namespace {

// The shifts are constants here, which lets the compiler vectorise the loop.
void ConvertRgbOrder(const unsigned char* bgr, int count, uint32_t* out, uint32_t alpha) {
  for (int x = 0; x < count; ++x, bgr += 3) {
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
