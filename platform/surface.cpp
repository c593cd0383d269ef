/*
 * Allocates, frees and addresses bottom-up pixel surfaces. SurfaceCreate fixes the stride and
 * height from which SurfaceFree works out the size to release, so neither may change while the
 * pixels are held.
 */
#include "platform/surface.h"

#include <cstddef>
#include <cstdint>

#include "platform/pixel_memory.h"

// Larger sides are refused so that stride x height stays far from overflow.
static constexpr int MaxSurfaceSide = 16384;

int SurfaceStride(int width, int bitCount) {
  const int bytes = bitCount == 24 ? 3 * width : width;
  // Adding 3 and clearing the low two bits rounds up: 5 pixels at 24 bits take 15 bytes, stored as
  // 16.
  return (bytes + 3) & ~3;
}

int SurfaceCreate(Surface* s, int width, int height, int bitCount) {
  *s = Surface{};
  if (width <= 0 || height <= 0 || width > MaxSurfaceSide || height > MaxSurfaceSide) return 0;
  if (bitCount != 8 && bitCount != 24) return 0;
  const int stride = SurfaceStride(width, bitCount);
  unsigned char* pixels = PixelMemoryAllocate(static_cast<size_t>(stride) * height);
  if (pixels == nullptr) return 0;
  *s = Surface{width, height, bitCount, stride, pixels};
  return 1;
}

void SurfaceFree(Surface* s) {
  if (s->pixels != nullptr)
    PixelMemoryRelease(s->pixels, static_cast<size_t>(s->stride) * s->height);
  *s = Surface{};
}

unsigned char* SurfacePixelAddress(const Surface& s, int x, int y) {
  if (s.pixels == nullptr || x < 0 || y < 0 || x >= s.width || y >= s.height) return nullptr;
  const int bytesPerPixel = s.bitCount == 24 ? 3 : 1;
  // The top row lies last in memory: at height 10, y = 0 starts 9 strides in.
  return s.pixels + static_cast<ptrdiff_t>(s.stride) * (s.height - 1 - y) + x * bytesPerPixel;
}
