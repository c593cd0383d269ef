/*
 * Checks the memory layout of surfaces: padded rows, bottom row first, and pixel addresses that
 * are null outside the picture. It also checks that a refused or freed surface holds no pixels.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

TEST(Surface, StrideIsTheRowRoundedUpToFourBytes) {
  struct Case {
    int width;
    int bitCount;
    int stride;
  };
  // 18 bytes round up to 20, and 59 * 3 = 177 rounds up to 180, while 800 * 3 = 2400 is a multiple
  // of 4 already.
  const Case cases[] = {{18, 8, 20}, {59, 24, 180}, {1, 8, 4},      {4, 8, 4},
                        {4, 24, 12}, {5, 24, 16},   {800, 24, 2400}};
  for (const Case& c : cases) {
    EXPECT_EQ(SurfaceStride(c.width, c.bitCount), c.stride) << c.width << "x" << c.bitCount;
  }
}

TEST(Surface, NewSurfaceIsZeroAndAddressedFromTheTop) {
  Surface s;
  ASSERT_EQ(SurfaceCreate(&s, 18, 4, 8), 1);
  EXPECT_EQ(s.stride, 20);
  for (int i = 0; i < 20 * 4; ++i) ASSERT_EQ(s.pixels[i], 0);
  // The top row is last in memory, 3 strides of 20 bytes in.
  EXPECT_EQ(SurfacePixelAddress(s, 0, 0), s.pixels + 3 * 20);
  EXPECT_EQ(SurfacePixelAddress(s, 17, 3), s.pixels + 17);
  // Column 18 would still fall inside the 20-byte stride, but padding is not a pixel.
  EXPECT_EQ(SurfacePixelAddress(s, 18, 0), nullptr);
  EXPECT_EQ(SurfacePixelAddress(s, 0, 4), nullptr);
  EXPECT_EQ(SurfacePixelAddress(s, -1, 0), nullptr);
  SurfaceFree(&s);
  EXPECT_EQ(s.pixels, nullptr);
  EXPECT_EQ(SurfacePixelAddress(s, 0, 0), nullptr);
}

TEST(Surface, TwentyFourBitPixelsAreThreeBytes) {
  Surface s;
  ASSERT_EQ(SurfaceCreate(&s, 59, 2, 24), 1);
  EXPECT_EQ(SurfacePixelAddress(s, 1, 1) - SurfacePixelAddress(s, 0, 1), 3);
  EXPECT_EQ(SurfacePixelAddress(s, 0, 0) - SurfacePixelAddress(s, 0, 1), 180);
  SurfaceFree(&s);
}

TEST(Surface, UnusableSizesAndDepthsAreRefused) {
  struct Case {
    int width;
    int height;
    int bitCount;
  };
  const Case cases[] = {{0, 5, 24}, {5, 0, 8}, {-3, 5, 24}, {5, 5, 16}, {5, 5, 32}, {70000, 2, 24}};
  for (const Case& c : cases) {
    Surface s;
    EXPECT_EQ(SurfaceCreate(&s, c.width, c.height, c.bitCount), 0);
    EXPECT_EQ(s.pixels, nullptr);
    EXPECT_EQ(s.width, 0);
  }
}
