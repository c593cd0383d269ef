/*
 * Checks copying, stretching and filling at 8 and 24 bits, by comparing pixels with a formula or
 * with the result of a simpler call. Pattern colours a pixel by its position and Ramp gives
 * palette colours that name their index, so a pixel from the wrong place shows. The mirrored and
 * overlapping cases are run beside a plain stretch between separate surfaces and must agree with
 * it. RasterColors holds the source's palette first and the target's second.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/window_frame.h"
#include "tests/platform/test_surface.h"

namespace {

// Red follows x alone and green y alone, and because 13 and 7 are odd neither repeats within 256
// pixels. Pattern(7, 2) has red 96, green 15 and blue 5, so it is 0x600f05.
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

// The case's own name, for the parametrized cases.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    // GoogleTest makes this part of the test's name, so it has to be unique within the suite and
    // hold only letters, digits and underscores.
    return info.param.name;
  }
};

}  // namespace

TEST(Raster, BlitCopiesTheBlockAndClipsAtEveryEdge) {
  TestSurface src(20, 10, 24);
  src.Fill(Pattern);
  TestSurface dst(16, 12, 24);
  // Three of the ten columns fall off the left edge, so destination x 0 shows source x 4 + 3 = 7
  // and seven columns remain. Of rows 9 to 14 only 9 to 11 exist, and row 9 shows source row 2.
  RasterBlit(src.s, 4, 2, 10, 6, dst.s, -3, 9, RasterCopy, NoColors);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x < 7 && y >= 9;
      ASSERT_EQ(dst.At(x, y), inside ? Pattern(x + 7, y - 7) : 0u) << x << "," << y;
    }
  }
  // A block reaching past the source copies only what exists.
  TestSurface other(8, 8, 24);
  // The source ends at column 19 and row 9, so only 4 by 2 of the 8 by 8 pixels are there to copy.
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
    // Halving keeps the second pixel of each pair, which is what sampling at the centre of the
    // destination pixel gives: (0 + 0.5) * 2 = 1. The same rule gives x / 2 for the doubling
    // above.
    for (int x = 0; x < 50; ++x) ASSERT_EQ(small.At(x, y), Pattern(2 * x + 1, 2 * y + 1));
  }
}

TEST(Raster, EmptyRectanglesDrawNothingAndInvertedFillsFillNothing) {
  TestSurface src(4, 4, 24);
  src.Fill(Pattern);
  TestSurface dst(4, 4, 24);
  const Rect empty[] = {{0, 0, 0, 4}, {0, 0, 4, 0}, {3, 1, 3, 4}, {1, 2, 4, 2}};
  for (const Rect& r : empty) {
    RasterStretch(src.s, r, dst.s, Rect{0, 0, 4, 4}, RasterCopy, NoColors);
    RasterStretch(src.s, Rect{0, 0, 4, 4}, dst.s, r, RasterCopy, NoColors);
  }
  // Stretching takes such rectangles as mirrored, but a fill does not turn them round, so they
  // cover nothing.
  const Rect inverted[] = {{4, 0, 0, 4}, {0, 4, 4, 0}, {4, 4, 0, 0}};
  for (const Rect& r : inverted) RasterFill(dst.s, r, 0xffffff, nullptr);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) ASSERT_EQ(dst.At(x, y), 0u);
  }
}

// A rectangle given right to left or bottom to top covers the pixels of its
// normalised form; where source and destination run opposite ways the result
// is the plain stretch turned round along that axis.
struct MirrorCase {
  const char* name;
  Rect from;
  Rect to;
  // Set where exactly one of the two rectangles runs right to left; two reversals cancel, as in
  // BothTurned. mirrorY is the same for bottom to top.
  bool mirrorX;
  bool mirrorY;
};

// GoogleTest finds this by its name and prints the case's name with it instead of the struct's
// bytes.
void PrintTo(const MirrorCase& c, std::ostream* out) { *out << c.name; }

class RasterMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(RasterMirror, IsThePlainStretchTurnedRound) {
  const MirrorCase& c = GetParam();
  TestSurface src(20, 16, 24);
  src.Fill(Pattern);
  const Rect plainFrom = {std::min(c.from.left, c.from.right), std::min(c.from.top, c.from.bottom),
                          std::max(c.from.left, c.from.right), std::max(c.from.top, c.from.bottom)};
  const Rect plainTo = {std::min(c.to.left, c.to.right), std::min(c.to.top, c.to.bottom),
                        std::max(c.to.left, c.to.right), std::max(c.to.top, c.to.bottom)};
  TestSurface plain(24, 24, 24);
  // Both surfaces start with the same marker colour, so pixels outside the destination compare
  // equal only if neither call touched them.
  plain.Fill([](int, int) { return 0x123456u; });
  RasterStretch(src.s, plainFrom, plain.s, plainTo, RasterCopy, NoColors);
  TestSurface mirrored(24, 24, 24);
  mirrored.Fill([](int, int) { return 0x123456u; });
  RasterStretch(src.s, c.from, mirrored.s, c.to, RasterCopy, NoColors);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      int px = x;
      int py = y;
      if (RectContains(plainTo, Point{x, y})) {
        // For a destination from 2 to 12, x 2 is compared with 2 + 12 - 1 - 2 = 11 and x 11 with
        // 2. The -1 is there because the right edge is not part of the rectangle.
        if (c.mirrorX) px = plainTo.left + plainTo.right - 1 - x;
        if (c.mirrorY) py = plainTo.top + plainTo.bottom - 1 - y;
      }
      ASSERT_EQ(mirrored.At(x, y), plain.At(px, py)) << x << "," << y;
    }
  }
  // Inside the destination nothing is left over from before.
  EXPECT_NE(mirrored.At(std::max(plainTo.left, 0), std::max(plainTo.top, 0)), 0x123456u);
}

// Clipped hangs over the 24 by 24 surface equally on opposite sides, by 6 in x and by 2 in y. The
// partner of each visible pixel is then visible too: x 0 goes with -6 + 30 - 1 - 0 = 23. An uneven
// overhang would make the test read outside the plain surface.
INSTANTIATE_TEST_SUITE_P(
    Raster, RasterMirror,
    ::testing::Values(
        MirrorCase{"DestinationRightToLeft", {0, 0, 10, 8}, {12, 2, 2, 10}, true, false},
        MirrorCase{"SourceRightToLeft", {10, 0, 0, 8}, {2, 2, 12, 10}, true, false},
        MirrorCase{"DestinationBottomUp", {0, 0, 10, 8}, {2, 10, 12, 2}, false, true},
        MirrorCase{"SourceBottomUp", {0, 8, 10, 0}, {2, 2, 12, 10}, false, true},
        MirrorCase{"BothTurned", {10, 8, 0, 0}, {12, 10, 2, 2}, false, false},
        MirrorCase{"Grown", {3, 2, 10, 13}, {21, 1, 1, 23}, true, false},
        MirrorCase{"Shrunk", {0, 0, 20, 16}, {1, 9, 8, 2}, false, true},
        MirrorCase{"Clipped", {0, 0, 20, 16}, {30, 26, -6, -2}, true, true}),
    CaseName());

TEST(Raster, MirroredRowOfEightBitsResolvesEachPixel) {
  const auto ramp = Ramp();
  TestSurface src(3, 1, 8);
  src.Set(0, 0, 10);
  src.Set(1, 0, 20);
  src.Set(2, 0, 30);
  TestSurface dst(3, 1, 24);
  RasterStretch(src.s, Rect{0, 0, 3, 1}, dst.s, Rect{3, 0, 0, 1}, RasterCopy,
                RasterColors{ramp.data(), nullptr});
  // Entry 30 is (30, 225, 17), or 0x1ee111, and comes first because the destination runs right to
  // left.
  EXPECT_EQ(dst.At(0, 0), 0x1ee111u);
  EXPECT_EQ(dst.At(1, 0), 0x14eb11u);
  EXPECT_EQ(dst.At(2, 0), 0x0af511u);
}

// A copy within one surface gives what a copy through a separate surface
// gives, however the blocks overlap.
struct OverlapCase {
  const char* name;
  Rect from;
  Rect to;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class RasterOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(RasterOverlap, CopyWithinOneSurfaceReadsTheSourceAsItWas) {
  const OverlapCase& c = GetParam();
  for (const int bitCount : {8, 24}) {
    TestSurface expected(16, 12, bitCount);
    expected.Fill(Pattern);
    TestSurface apart(16, 12, bitCount);
    apart.Fill(Pattern);
    // The destination starts with the same pattern as the single surface, so pixels outside the
    // copied block must agree as well.
    RasterStretch(apart.s, c.from, expected.s, c.to, RasterCopy, NoColors);
    TestSurface one(16, 12, bitCount);
    one.Fill(Pattern);
    RasterStretch(one.s, c.from, one.s, c.to, RasterCopy, NoColors);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 16; ++x) {
        ASSERT_EQ(one.At(x, y), expected.At(x, y)) << bitCount << " bits at " << x << "," << y;
      }
    }
  }
}

// Each shift has its opposite, because an order of copying that suits one spoils the other: from
// the top down, OneRowDown would overwrite row 1 before reading it. TurnedRoundInPlace swaps x 4
// with x 11, which neither direction can do without keeping pixels aside.
INSTANTIATE_TEST_SUITE_P(
    Raster, RasterOverlap,
    ::testing::Values(OverlapCase{"OneRowDown", {0, 0, 10, 8}, {0, 1, 10, 9}},
                      OverlapCase{"OneRowUp", {0, 1, 10, 9}, {0, 0, 10, 8}},
                      OverlapCase{"OnePixelRightInTheSameRows", {0, 0, 10, 8}, {1, 0, 11, 8}},
                      OverlapCase{"OnePixelLeftInTheSameRows", {1, 0, 11, 8}, {0, 0, 10, 8}},
                      OverlapCase{"DownAndRight", {2, 2, 12, 10}, {5, 4, 15, 12}},
                      OverlapCase{"GrownOverItself", {0, 0, 8, 6}, {0, 0, 16, 12}},
                      OverlapCase{"TurnedRoundInPlace", {4, 3, 12, 9}, {12, 3, 4, 9}},
                      OverlapCase{"PartlyOutside", {-3, -2, 9, 7}, {1, 2, 13, 11}}),
    CaseName());

// A window's client area is a view into its framed surface: a copy from
// the one to the other shares rows without sharing the first byte.
TEST(Raster, CopyBetweenOverlappingViewsOfOneSurface) {
  TestSurface whole(12, 10, 24);
  whole.Fill(Pattern);
  Surface view = SubSurface(whole.s, Rect{2, 2, 12, 10});
  // The view's first pixel is the whole's (2, 2), so the copy writes over source rows 2 to 7. The
  // check holds only if those are read before they are overwritten.
  RasterBlit(whole.s, 0, 0, 10, 8, view, 0, 0, RasterCopy, NoColors);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) ASSERT_EQ(whole.At(x + 2, y + 2), Pattern(x, y)) << x << "," << y;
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
  // Byte by byte: 0f | 33 = 3f, 00 | 55 = 55, f0 | aa = fa.
  EXPECT_EQ(dst.At(0, 0), 0x3f55fau);
  EXPECT_EQ(dst.At(1, 0), 0xffffffu);
  // The white source pixel turned this one white under Or. It is set back so that And can show
  // that white leaves the destination as it was; pixel 0 goes on from the result of Or.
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
  // Entry 200 is (200, 55, 17), which is c8, 37 and 11 in hex.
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
  // This is (125, 130, 20), which differs from entry 125 by 3 in blue alone.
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
  // Columns 0 to 2 and rows 8 and 9 are left after clipping, so 3 * 2 = 6.
  EXPECT_EQ(red, 6);
  EXPECT_EQ(dst.At(2, 9), 0xff0000u);
  const auto ramp = Ramp();
  TestSurface eight(4, 4, 8);
  // An 8-bit surface needs the palette to turn the colour into an index, here an exact match with
  // entry 200. The 24-bit fill above passes none.
  RasterFill(eight.s, Rect{1, 1, 3, 3}, 0x1137c8, ramp.data());  // (200, 55, 17)
  EXPECT_EQ(eight.At(1, 1), 200u);
  EXPECT_EQ(eight.At(0, 0), 0u);
}
