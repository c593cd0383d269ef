/*
 * Tests the picture records beneath the bitmaps: how they lay out rows, address pixels, copy
 * blocks and relate to the stored resource. Rows are stored bottom up and padded to four bytes,
 * which most of the address arithmetic here checks. Records are made or loaded, inspected through
 * tb_PixelAddress or raw pointers, and released with tb_FreePicture. There is no fixture, so tests
 * that register pictures clear them at the end.
 */
#include "toolkit/picture.h"

#include <cstring>

#include "resources/resource_table.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

// Row 0 is stored last, so its address is the higher one and the difference is positive. The
// picture needs at least two rows.
int StrideOf(const PictureRecord& p) {
  return static_cast<int>(tb_PixelAddress(p, 0, 0) - tb_PixelAddress(p, 0, 1));
}

}  // namespace

TEST(Picture, RowsArePaddedToFourBytes) {
  PictureRecord eight;
  PictureRecord twentyFour;
  tb_NewPicture8(&eight, 18, 3);
  tb_NewPicture24(&twentyFour, 59, 3);
  // 18 bytes round up to 20, and 59 * 3 = 177 rounds up to 180.
  EXPECT_EQ(StrideOf(eight), 20);
  EXPECT_EQ(StrideOf(twentyFour), 180);
  EXPECT_EQ(tb_PixelAddress(twentyFour, 1, 0) - tb_PixelAddress(twentyFour, 0, 0), 3);
  tb_FreePicture(&eight);
  tb_FreePicture(&twentyFour);
  EXPECT_EQ(eight.header, nullptr);
}

TEST(Picture, TopLeftIsTheFirstPixelOfTheLastStoredRow) {
  PictureRecord p;
  tb_NewPicture24(&p, 7, 5);
  EXPECT_EQ(tb_PixelAddress(p, 0, 0), p.pixels + 4 * StrideOf(p));
  EXPECT_EQ(tb_PixelAddress(p, 0, 4), p.pixels);
  // Six pixels of three bytes into the first stored row, which is the bottom row of the picture.
  EXPECT_EQ(tb_PixelAddress(p, 6, 4), p.pixels + 18);
  EXPECT_EQ(tb_PixelAddress(p, 7, 0), nullptr);
  EXPECT_EQ(tb_PixelAddress(p, 0, 5), nullptr);
  tb_FreePicture(&p);
}

TEST(Picture, NewEightBitSurfaceIsAllZeroWithAnIndexTable) {
  PictureRecord p;
  tb_NewPicture8(&p, 13, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 13; ++x) ASSERT_EQ(*tb_PixelAddress(p, x, y), 0);
  }
  EXPECT_EQ(PictureWidth(p), 13);
  EXPECT_EQ(PictureHeight(p), 9);
  EXPECT_EQ(PictureBitCount(p), 8);
  const unsigned char* table = p.header + PictureHeaderSize;
  // The table holds two-byte palette indexes instead of colours, low byte first, so entry 200 sits
  // at bytes 400 and 401.
  EXPECT_EQ(table[2 * 200] | table[2 * 200 + 1] << 8, 200);
  tb_FreePicture(&p);
}

TEST(Picture, CopyPixelsMovesTheBlockBottomUpAndRefusesWhatDoesNotFit) {
  RegisterTestPicture(PictureA, MakePicture24(10, 8, Pattern));
  PictureRecord src = tb_LoadPictureResource(PictureA);
  ASSERT_NE(src.header, nullptr);
  PictureRecord dst;
  tb_NewPicture24(&dst, 12, 12);
  tb_CopyPixels(src, 2, 3, 5, 4, dst, 6, 7);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const unsigned char* p = tb_PixelAddress(dst, x, y);
      // The bytes are stored blue, green, red.
      const uint32_t seen = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
      // The 5 x 4 block moves from (2, 3) to (6, 7), hence the shift of 4 both ways.
      const bool inside = x >= 6 && x < 11 && y >= 7 && y < 11;
      ASSERT_EQ(seen, inside ? Pattern(x - 4, y - 4) : 0u) << x << "," << y;
    }
  }
  PictureRecord before;
  tb_NewPicture24(&before, 12, 12);
  // 12 pixels take 36 bytes, which needs no padding, so this covers all twelve rows.
  std::memcpy(before.pixels, dst.pixels, 12 * 36);
  tb_CopyPixels(src, 0, 0, 10, 8, dst, 5, 5);  // would run past the right edge
  tb_CopyPixels(src, 5, 5, 6, 2, dst, 0, 0);   // reads past the source's edge
  PictureRecord eight;
  tb_NewPicture8(&eight, 12, 12);
  // Differing depths are refused as well, even though the block would fit.
  tb_CopyPixels(src, 0, 0, 2, 2, eight, 0, 0);
  EXPECT_EQ(std::memcmp(before.pixels, dst.pixels, 12 * 36), 0);
  EXPECT_EQ(*tb_PixelAddress(eight, 0, 0), 0);
  for (PictureRecord* p : {&src, &dst, &before, &eight}) tb_FreePicture(p);
  ClearTestPictures();
}

TEST(Picture, LoadedPictureIsAWritableCopy) {
  RegisterTestPicture(PictureA, MakePicture8(4, 2, GreyRamp(), [](int x, int) { return x; }));
  PictureRecord first = tb_LoadPictureResource(PictureA);
  ASSERT_NE(first.pixels, nullptr);
  // A 40-byte header plus 256 colours of 4 bytes gives 1064.
  EXPECT_EQ(first.pixels, first.header + 1064);
  *tb_PixelAddress(first, 3, 1) = 99;
  PictureRecord second = tb_LoadPictureResource(PictureA);
  // Still the stored 3, so the 99 written through the first record did not reach the resource.
  EXPECT_EQ(*tb_PixelAddress(second, 3, 1), 3);
  tb_FreePicture(&first);
  tb_FreePicture(&second);
  EXPECT_EQ(tb_LoadPictureResource(PictureB).header, nullptr);
  ClearTestPictures();
}

TEST(Picture, ASharedPictureIsTheStoredOneAndOwningItCopiesItsPixels) {
  RegisterTestPicture(PictureA, MakePicture24(5, 3, Pattern));
  RegisterTestPicture(PictureB, MakePicture8(4, 4, GreyRamp(), [](int, int) { return 9; }));
  const ResourceData stored = FindResourceData(ResourcePicture, PictureA);
  PictureRecord p = tb_SharePictureResource(PictureA);
  EXPECT_EQ(p.header, stored.bytes);
  EXPECT_EQ(p.surface.pixels, stored.bytes + PictureHeaderSize);
  EXPECT_EQ(tb_SharePictureResource(PictureB).header, nullptr) << "only 24-bit pictures";
  ASSERT_EQ(tb_OwnPicturePixels(&p), 1);
  EXPECT_EQ(p.shared, 0);
  // After owning, the pixels must lie outside the stored block, or writes would change the
  // resource.
  EXPECT_TRUE(p.surface.pixels < stored.bytes || p.surface.pixels >= stored.bytes + stored.size);
  // 5 pixels take 15 bytes, padded to 16, times three rows.
  EXPECT_EQ(std::memcmp(p.surface.pixels, stored.bytes + PictureHeaderSize, 16 * 3), 0);
  EXPECT_EQ(PictureWidth(p), 5);
  EXPECT_EQ(PictureHeight(p), 3);
  tb_FreePicture(&p);
  ClearTestPictures();
}
