#include "platform/raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/platform/test_surface.h"

namespace {

uint32_t Pattern(int x, int y) {
  return static_cast<uint32_t>((x * 13 + 5) & 0xff) << 16 | ((y * 7 + 1) & 0xff) << 8 | (x ^ y);
}

// Entry i is (i, 255 - i, 17): distinct, none the same as another.
std::array<PaletteEntry, 256> Ramp() {
  std::array<PaletteEntry, 256> p;
  for (int i = 0; i < 256; ++i) {
    p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 17, 0};
  }
  return p;
}

constexpr RasterColors NoColors = {nullptr, nullptr};

}  // namespace

TEST(Raster, BlitCopiesTheBlockAndClipsAtEveryEdge) {
  TestSurface src(20, 10, 24);
  src.Fill(Pattern);
  TestSurface dst(16, 12, 24);
  RasterBlit(src.s, 4, 2, 10, 6, dst.s, -3, 9, RasterCopy, NoColors);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x < 7 && y >= 9;
      ASSERT_EQ(dst.At(x, y), inside ? Pattern(x + 7, y - 7) : 0u) << x << "," << y;
    }
  }
  // A block reaching past the source copies only what exists.
  TestSurface other(8, 8, 24);
  RasterBlit(src.s, 16, 8, 8, 8, other.s, 0, 0, RasterCopy, NoColors);
  EXPECT_EQ(other.At(3, 1), Pattern(19, 9));
  EXPECT_EQ(other.At(4, 1), 0u);
  EXPECT_EQ(other.At(3, 2), 0u);
}

TEST(Raster, StretchRepeatsOrDropsWholeRowsAndColumns) {
  TestSurface src(100, 50, 24);
  src.Fill(Pattern);
  TestSurface big(200, 100, 24);
  RasterStretch(src.s, Rect{0, 0, 100, 50}, big.s, Rect{0, 0, 200, 100}, RasterCopy, NoColors);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(big.At(x, y), Pattern(x / 2, y / 2));
  }
  TestSurface small(50, 25, 24);
  RasterStretch(src.s, Rect{0, 0, 100, 50}, small.s, Rect{0, 0, 50, 25}, RasterCopy, NoColors);
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 50; ++x) ASSERT_EQ(small.At(x, y), Pattern(2 * x + 1, 2 * y + 1));
  }
}

TEST(Raster, EmptyOrInvertedRectanglesDrawNothing) {
  TestSurface src(4, 4, 24);
  src.Fill(Pattern);
  TestSurface dst(4, 4, 24);
  const Rect bad[] = {{0, 0, 0, 4}, {0, 0, 4, 0}, {4, 0, 0, 4}, {0, 4, 4, 0}};
  for (const Rect& r : bad) {
    RasterStretch(src.s, r, dst.s, Rect{0, 0, 4, 4}, RasterCopy, NoColors);
    RasterStretch(src.s, Rect{0, 0, 4, 4}, dst.s, r, RasterCopy, NoColors);
    RasterFill(dst.s, r, 0xffffff, nullptr);
  }
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) ASSERT_EQ(dst.At(x, y), 0u);
  }
}

TEST(Raster, OrAndAndCombineStoredBytes) {
  TestSurface src(2, 1, 24);
  src.Set(0, 0, 0x0f00f0);
  src.Set(1, 0, 0xffffff);
  TestSurface dst(2, 1, 24);
  dst.Set(0, 0, 0x3355aa);
  dst.Set(1, 0, 0x3355aa);
  RasterBlit(src.s, 0, 0, 2, 1, dst.s, 0, 0, RasterOr, NoColors);
  EXPECT_EQ(dst.At(0, 0), 0x3f55fau);
  EXPECT_EQ(dst.At(1, 0), 0xffffffu);
  dst.Set(1, 0, 0x3355aa);
  RasterBlit(src.s, 0, 0, 2, 1, dst.s, 0, 0, RasterAnd, NoColors);
  EXPECT_EQ(dst.At(0, 0), 0x0f00f0u & 0x3f55fau);
  EXPECT_EQ(dst.At(1, 0), 0x3355aau);
}

TEST(Raster, EightBitPixelsResolveThroughTheSourceColours) {
  const auto ramp = Ramp();
  TestSurface src(3, 1, 8);
  src.Set(0, 0, 0);
  src.Set(1, 0, 200);
  src.Set(2, 0, 255);
  TestSurface dst(3, 1, 24);
  RasterBlit(src.s, 0, 0, 3, 1, dst.s, 0, 0, RasterCopy, RasterColors{ramp.data(), nullptr});
  EXPECT_EQ(dst.At(0, 0), 0x00ff11u);
  EXPECT_EQ(dst.At(1, 0), 0xc83711u);
  EXPECT_EQ(dst.At(2, 0), 0xff0011u);
  // Between 8-bit surfaces the indices themselves are copied.
  TestSurface eight(3, 1, 8);
  RasterBlit(src.s, 0, 0, 3, 1, eight.s, 0, 0, RasterCopy, RasterColors{ramp.data(), nullptr});
  EXPECT_EQ(eight.At(1, 0), 200u);
}

TEST(Raster, TwentyFourBitPixelsMatchTheNearestTargetColour) {
  const auto ramp = Ramp();
  TestSurface src(3, 1, 24);
  src.Set(0, 0, 0x00ff11);  // entry 0 exactly
  src.Set(1, 0, 0x7d8214);  // nearest to entry 125 (125, 130, 17)
  src.Set(2, 0, 0xff0000);  // nearest to entry 255
  TestSurface dst(3, 1, 8);
  RasterBlit(src.s, 0, 0, 3, 1, dst.s, 0, 0, RasterCopy, RasterColors{nullptr, ramp.data()});
  EXPECT_EQ(dst.At(0, 0), 0u);
  EXPECT_EQ(dst.At(1, 0), 125u);
  EXPECT_EQ(dst.At(2, 0), 255u);
}

TEST(Raster, FillCoversExactlyTheClippedRectangle) {
  TestSurface dst(10, 10, 24);
  RasterFill(dst.s, Rect{-5, 8, 3, 20}, 0x0000ff, nullptr);  // 0x00BBGGRR: red
  int red = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) red += dst.At(x, y) == 0xff0000u;
  }
  EXPECT_EQ(red, 6);
  EXPECT_EQ(dst.At(2, 9), 0xff0000u);
  const auto ramp = Ramp();
  TestSurface eight(4, 4, 8);
  RasterFill(eight.s, Rect{1, 1, 3, 3}, 0x1137c8, ramp.data());  // (200, 55, 17)
  EXPECT_EQ(eight.At(1, 1), 200u);
  EXPECT_EQ(eight.At(0, 0), 0u);
}
