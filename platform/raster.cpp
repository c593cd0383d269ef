#include "platform/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Nearest-entry matches of one operation, keyed by colour, since artwork
// repeats few colours and a full search costs 256 comparisons.
constexpr int MatchCacheSize = 4096;
struct MatchCache {
  const PaletteEntry* colors;
  uint32_t keys[MatchCacheSize];  // colour + 1, 0 for an empty entry
  uint8_t values[MatchCacheSize];
};
MatchCache matchCache;

void InitMatchCache(MatchCache& cache, const PaletteEntry* colors) {
  cache.colors = colors;
  std::memset(cache.keys, 0, sizeof cache.keys);
}

uint8_t MatchColor(MatchCache& cache, int blue, int green, int red) {
  const uint32_t color = (static_cast<uint32_t>(blue) << 16) | (green << 8) | red;
  const uint32_t slot = (color * 2654435761u) >> 20;
  if (cache.keys[slot] != color + 1) {
    cache.keys[slot] = color + 1;
    cache.values[slot] = static_cast<uint8_t>(PaletteNearestIndex(cache.colors, red, green, blue));
  }
  return cache.values[slot];
}

const PaletteEntry* OrSystem(const PaletteEntry* colors) {
  return colors != nullptr ? colors : SystemPaletteEntries();
}

// One axis of a rectangle: the pixels it covers run from lo for len, in
// either order; reversed when its end lies before its start.
struct Span {
  int lo;
  int len;
  bool reversed;
};

Span SpanOf(int start, int end) {
  return start <= end ? Span{start, end - start, false} : Span{end, start - end, true};
}

// One axis of a stretch: for destination positions dst.lo + i (0 <= i <
// dst.len), the source position under the pixel's centre, counted from the
// other end when mirrored, so that a mirrored copy is the plain one turned
// round. Keeps only the positions inside both surfaces; they are contiguous
// since the mapping is monotonic. map[k] is the source position of
// destination *first + k.
int MapAxis(Span src, int srcLimit, Span dst, int dstLimit, bool mirrored, std::vector<int>& map,
            int* first) {
  map.clear();
  *first = 0;
  if (src.len == dst.len && !mirrored) {
    // One for one: the clipped range directly, without a division per pixel.
    const int begin = std::max({0, -dst.lo, -src.lo});
    const int end = std::min({dst.len, dstLimit - dst.lo, srcLimit - src.lo});
    for (int i = begin; i < end; ++i) map.push_back(src.lo + i);
    *first = dst.lo + begin;
    return static_cast<int>(map.size());
  }
  for (int i = 0; i < dst.len; ++i) {
    const int d = dst.lo + i;
    const int k = mirrored ? dst.len - 1 - i : i;
    const int s = src.lo + static_cast<int>((2LL * k + 1) * src.len / (2LL * dst.len));
    if (d < 0 || d >= dstLimit || s < 0 || s >= srcLimit) {
      if (!map.empty()) break;
      continue;
    }
    if (map.empty()) *first = d;
    map.push_back(s);
  }
  return static_cast<int>(map.size());
}

// Converts the source pixels at columns map[0..n) of one row into the
// target's stored format at out.
// sourceColors holds the stored 24-bit value of each 8-bit source value, and
// a spare byte.
void GatherRow(const Surface& src, const unsigned char* srcRow, const int* map, int n,
               int targetBits, const unsigned char (*sourceColors)[4], MatchCache& match,
               unsigned char* out) {
  if (src.bitCount == 24 && targetBits == 24) {
    for (int k = 0; k < n; ++k) std::memcpy(out + 3 * k, srcRow + 3 * map[k], 3);
  } else if (src.bitCount == 8 && targetBits == 8) {
    for (int k = 0; k < n; ++k) out[k] = srcRow[map[k]];
  } else if (src.bitCount == 8) {
    // Four-byte stores, each overlapping the next pixel's first byte: out
    // has one byte of room past the row.
    for (int k = 0; k < n; ++k) std::memcpy(out + 3 * k, sourceColors[srcRow[map[k]]], 4);
  } else {
    for (int k = 0; k < n; ++k) {
      const unsigned char* p = srcRow + 3 * map[k];
      out[k] = MatchColor(match, p[0], p[1], p[2]);
    }
  }
}

// Source and destination never overlap (a row of another surface, or the
// gathered row), which lets the loops run on whole vectors.
void CombineBytes(unsigned char* __restrict__ dst, const unsigned char* __restrict__ src, int n,
                  RasterOp op) {
  switch (op) {
    case RasterCopy:
      std::memcpy(dst, src, n);
      break;
    case RasterOr:
      for (int i = 0; i < n; ++i) dst[i] |= src[i];
      break;
    case RasterAnd:
      for (int i = 0; i < n; ++i) dst[i] &= src[i];
      break;
  }
}

int BytesPerPixel(const Surface& s) { return s.bitCount == 24 ? 3 : 1; }

unsigned char* RowAt(const Surface& s, int y) {
  return s.pixels + static_cast<ptrdiff_t>(s.stride) * (s.height - 1 - y);
}

bool Usable(const Surface& s) {
  return s.pixels != nullptr && s.width > 0 && s.height > 0 &&
         (s.bitCount == 8 || s.bitCount == 24);
}

// The bytes that a surface's rows take, from its first byte to one past its
// last; a view into another surface shares some of them.
uintptr_t FirstByte(const Surface& s) { return reinterpret_cast<uintptr_t>(s.pixels); }
uintptr_t EndByte(const Surface& s) {
  return FirstByte(s) + static_cast<uintptr_t>(s.stride) * (s.height - 1) +
         static_cast<uintptr_t>(s.width) * BytesPerPixel(s);
}

bool SharePixels(const Surface& a, const Surface& b) {
  return FirstByte(a) < EndByte(b) && FirstByte(b) < EndByte(a);
}

// A copy of block (inside s) in scratch, as a surface of its own.
Surface CopyBlock(const Surface& s, const Rect& block, std::vector<unsigned char>& scratch) {
  const int width = block.right - block.left;
  const int height = block.bottom - block.top;
  const int stride = SurfaceStride(width, s.bitCount);
  scratch.resize(static_cast<size_t>(stride) * height);
  const Surface copy{width, height, s.bitCount, stride, scratch.data()};
  const size_t bytes = static_cast<size_t>(width) * BytesPerPixel(s);
  for (int y = 0; y < height; ++y) {
    std::memcpy(RowAt(copy, y), RowAt(s, block.top + y) + block.left * BytesPerPixel(s), bytes);
  }
  return copy;
}

// The stretch proper, over normalised spans; src and dst share no pixels.
void StretchSpans(const Surface& src, Span sx, Span sy, Surface& dst, Span dx, Span dy, RasterOp op,
                  const RasterColors& colors) {
  // Kept between calls so that a copy allocates nothing once warm; the
  // program draws from one thread.
  static std::vector<int> columns;
  static std::vector<int> rows;
  static std::vector<unsigned char> gathered;
  const bool mirrorX = sx.reversed != dx.reversed;
  int x0 = 0;
  int y0 = 0;
  const int n = MapAxis(sx, src.width, dx, dst.width, mirrorX, columns, &x0);
  const int m = MapAxis(sy, src.height, dy, dst.height, sy.reversed != dy.reversed, rows, &y0);
  if (n == 0 || m == 0) return;

  const int dstBpp = BytesPerPixel(dst);
  const bool direct = src.bitCount == dst.bitCount && sx.len == dx.len && !mirrorX;
  gathered.resize(static_cast<size_t>(n) * dstBpp + 1);
  if (src.bitCount == 24 && dst.bitCount == 8) InitMatchCache(matchCache, OrSystem(colors.target));
  unsigned char sourceColors[PaletteSize][4] = {};
  if (src.bitCount == 8 && dst.bitCount == 24) {
    const PaletteEntry* entries = OrSystem(colors.source);
    for (int i = 0; i < PaletteSize; ++i) {
      sourceColors[i][0] = entries[i].blue;
      sourceColors[i][1] = entries[i].green;
      sourceColors[i][2] = entries[i].red;
    }
  }

  for (int k = 0; k < m; ++k) {
    const unsigned char* srcRow = RowAt(src, rows[k]);
    unsigned char* dstRow = RowAt(dst, y0 + k) + x0 * dstBpp;
    if (direct) {
      CombineBytes(dstRow, srcRow + columns[0] * dstBpp, n * dstBpp, op);
    } else {
      GatherRow(src, srcRow, columns.data(), n, dst.bitCount, sourceColors, matchCache,
                gathered.data());
      CombineBytes(dstRow, gathered.data(), n * dstBpp, op);
    }
  }
}

}  // namespace

void RasterStretch(const Surface& src, const Rect& srcRect, Surface& dst, const Rect& dstRect,
                   RasterOp op, const RasterColors& colors) {
  Span sx = SpanOf(srcRect.left, srcRect.right);
  Span sy = SpanOf(srcRect.top, srcRect.bottom);
  const Span dx = SpanOf(dstRect.left, dstRect.right);
  const Span dy = SpanOf(dstRect.top, dstRect.bottom);
  if (!Usable(src) || !Usable(dst) || sx.len == 0 || sy.len == 0 || dx.len == 0 || dy.len == 0) {
    return;
  }
  if (!SharePixels(src, dst)) {
    StretchSpans(src, sx, sy, dst, dx, dy, op, colors);
    return;
  }
  // A copy within one surface reads the source as it was before the call:
  // rows written first are not read again, and no row is copied onto itself.
  static std::vector<unsigned char> scratch;
  const Rect block = IntersectRects(Rect{sx.lo, sy.lo, sx.lo + sx.len, sy.lo + sy.len},
                                    Rect{0, 0, src.width, src.height});
  if (RectIsEmpty(block)) return;
  const Surface copy = CopyBlock(src, block, scratch);
  sx.lo -= block.left;
  sy.lo -= block.top;
  StretchSpans(copy, sx, sy, dst, dx, dy, op, colors);
}

void RasterBlit(const Surface& src, int sx, int sy, int w, int h, Surface& dst, int dx, int dy,
                RasterOp op, const RasterColors& colors) {
  RasterStretch(src, Rect{sx, sy, sx + w, sy + h}, dst, Rect{dx, dy, dx + w, dy + h}, op, colors);
}

void RasterPixelValue(uint32_t color, int bitCount, const PaletteEntry* targetColors,
                      unsigned char out[3]) {
  const int red = color & 0xff;
  const int green = (color >> 8) & 0xff;
  const int blue = (color >> 16) & 0xff;
  if (bitCount == 8) {
    out[0] =
        static_cast<unsigned char>(PaletteNearestIndex(OrSystem(targetColors), red, green, blue));
    out[1] = out[2] = 0;
    return;
  }
  out[0] = static_cast<unsigned char>(blue);
  out[1] = static_cast<unsigned char>(green);
  out[2] = static_cast<unsigned char>(red);
}

void RasterFill(Surface& dst, const Rect& r, uint32_t color, const PaletteEntry* targetColors) {
  if (!Usable(dst)) return;
  const int left = std::max(r.left, 0);
  const int top = std::max(r.top, 0);
  const int right = std::min(r.right, dst.width);
  const int bottom = std::min(r.bottom, dst.height);
  if (left >= right || top >= bottom) return;
  unsigned char value[3];
  RasterPixelValue(color, dst.bitCount, targetColors, value);
  for (int y = top; y < bottom; ++y) {
    unsigned char* row = RowAt(dst, y);
    if (dst.bitCount == 8) {
      std::memset(row + left, value[0], right - left);
    } else if (y > top) {
      // The rows after the first are copies of it: a full screen's fill is
      // a few memory copies, not a million 3-byte stores.
      std::memcpy(row + 3 * left, RowAt(dst, top) + 3 * left, 3 * static_cast<size_t>(right - left));
    } else {
      for (int x = left; x < right; ++x) std::memcpy(row + 3 * x, value, 3);
    }
  }
}
