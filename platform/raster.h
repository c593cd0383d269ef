// Raster operations over Surfaces: block copies, nearest-neighbour stretches
// and solid fills. Pixels combine bitwise on their stored values (per colour
// byte at 24 bits, on the index at 8 bits). When depths differ an 8-bit
// source pixel is resolved through the source colours, and a 24-bit colour
// is matched to the nearest of the target colours. Every operation clips to
// both surfaces first.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/palette.h"
#include "platform/surface.h"

enum RasterOp : int {
  RasterCopy,  // destination = source
  RasterOr,    // destination = destination OR source
  RasterAnd,   // destination = destination AND source
};

// The colours of 8-bit pixel values on either side, 256 entries each. Null
// stands for the system palette, which is what the pixels of an 8-bit
// window framebuffer mean.
struct RasterColors {
  const PaletteEntry* source;  // colours of an 8-bit source's pixel values
  const PaletteEntry* target;  // colours of an 8-bit target's pixel values
};

// Combines the w x h block at (sx, sy) of src into dst at (dx, dy) with op,
// one pixel for one pixel (a negative w or h takes the block that ends
// there, unmirrored). Parts outside either surface are skipped; src may be
// dst itself, overlapping blocks included.
void RasterBlit(const Surface& src, int sx, int sy, int w, int h, Surface& dst, int dx, int dy,
                RasterOp op, const RasterColors& colors);

// Stretches srcRect of src over dstRect of dst with op: each destination
// pixel takes the source pixel under its centre, so rows and columns are
// repeated or dropped, never blended. Equal sizes give RasterBlit. A
// rectangle whose right lies left of its left (or bottom above its top)
// covers the pixels of its normalised form; where source and destination
// run opposite ways along an axis the picture is mirrored along it. Empty
// rectangles draw nothing; destination pixels whose source pixel lies
// outside src are left alone. A source that shares pixels with dst is read
// as it was before the call, as if through a temporary copy.
void RasterStretch(const Surface& src, const Rect& srcRect, Surface& dst, const Rect& dstRect,
                   RasterOp op, const RasterColors& colors);

// Sets every pixel with left <= x < right and top <= y < bottom (clipped to
// dst) to color, 0x00BBGGRR. On an 8-bit target the colour becomes the
// nearest entry of targetColors (null: the system palette).
void RasterFill(Surface& dst, const Rect& r, uint32_t color, const PaletteEntry* targetColors);

// The stored value of color on a surface of bitCount bits: the three bytes
// blue, green, red, or at 8 bits the nearest entry of targetColors (null:
// the system palette) in the first byte.
void RasterPixelValue(uint32_t color, int bitCount, const PaletteEntry* targetColors,
                      unsigned char out[3]);
