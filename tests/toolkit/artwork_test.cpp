// The toolkit on the program's own pictures, checked against the stored
// bytes of the resources themselves.
#include <cmath>
#include <cstring>

#include "resources/resource_table.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/copy.h"
#include "view/table_geometry.h"

namespace {

// A view into the resource's own bytes that owns nothing. A null rows means that no picture was
// found, and Color must not be called then.
struct Stored {
  int width = 0;
  int height = 0;
  int bitCount = 0;
  const unsigned char* table = nullptr;  // 8 bits: blue, green, red, unused
  const unsigned char* rows = nullptr;

  // 0xRRGGBB of pixel (x, y), top-down.
  uint32_t Color(int x, int y) const {
    // Rows are stored bottom-up and padded to the stride: in a picture 16 high, y = 0 is read from
    // stored row 15. Neither x nor y is checked.
    const int stride = SurfaceStride(width, bitCount);
    const unsigned char* row = rows + static_cast<size_t>(height - 1 - y) * stride;
    const unsigned char* p = bitCount == 24 ? row + 3 * x : table + 4 * row[x];
    return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
  }
};

Stored ReadStored(int id) {
  const ResourceData data = FindResourceData(ResourcePicture, id);
  Stored s;
  if (data.bytes == nullptr) return s;
  std::memcpy(&s.width, data.bytes + 4, 4);
  std::memcpy(&s.height, data.bytes + 8, 4);
  s.bitCount = data.bytes[14];
  s.table = data.bytes + 40;
  // Pixels follow the 40-byte header directly at 24 bits; at 8 bits a table of 256 entries of 4
  // bytes, 1024 in all, comes between.
  s.rows = data.bytes + 40 + (s.bitCount == 8 ? 1024 : 0);
  return s;
}

constexpr int TablePicture = 128;
constexpr int SpritePicture = 144;
constexpr int SpriteMask = 145;
constexpr int PalettePicture = 174;

}  // namespace

using Artwork = ToolkitTest;

TEST_F(Artwork, EveryPictureLoadsAtItsOwnSizeAndPixels) {
  int pictures = 0;
  // Tries each id from 1 to 65535 instead of keeping a list, so a picture added later is covered
  // too.
  for (int id = 1; id < 65536; ++id) {
    const Stored stored = ReadStored(id);
    if (stored.rows == nullptr || stored.bitCount != 24) continue;
    ++pictures;
    Rect r;
    const BitmapId bitmap = tb_CreateBitmap(&r, id, 24);
    ASSERT_NE(bitmap, NoId) << id;
    EXPECT_EQ(r.right, stored.width) << id;
    EXPECT_EQ(r.bottom, stored.height) << id;
    // Compares a grid of points, not each pixel: in a picture 10 by 10 these are x = 0 and 5 on
    // rows 0 and 7.
    for (int y = 0; y < stored.height; y += 7) {
      for (int x = 0; x < stored.width; x += 5) {
        ASSERT_EQ(BitmapPixel(bitmap, x, y), stored.Color(x, y)) << id << " " << x << "," << y;
      }
    }
    // Frees the slot before the next picture, as the bitmap table has a fixed number of them.
    tb_DisposeBitmap(bitmap);
  }
  // Without this the test would pass even if the lookup found no pictures.
  EXPECT_GT(pictures, 40);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Artwork, SpritePasteChangesOnlyWhereItsMaskIsWhite) {
  const Stored mask = ReadStored(SpriteMask);
  const Stored sprite = ReadStored(SpritePicture);
  ASSERT_EQ(mask.width, 18);
  ASSERT_EQ(mask.height, 16);
  Rect tableRect;
  Rect spriteRect;
  Rect maskRect;
  const BitmapId table = tb_CreateBitmap(&tableRect, TablePicture, 24);
  const BitmapId spriteBitmap = tb_CreateBitmap(&spriteRect, SpritePicture, 24);
  const BitmapId maskBitmap = tb_CreateBitmap(&maskRect, SpriteMask, 8);
  // Read from the resource, which the paste into the bitmap does not alter, so it still gives the
  // colours from before.
  const Stored before = ReadStored(TablePicture);
  Rect to = spriteRect;
  tb_OffsetRect(&to, 300, 200);
  tb_CopyMaskedBitmap(spriteBitmap, maskBitmap, table, &spriteRect, &maskRect, &to);
  int shown = 0;
  // The sprite covers x 300 to 317 and y 200 to 215; the scan goes 10 pixels further on each side
  // to catch anything drawn outside it.
  for (int y = 190; y < 226; ++y) {
    for (int x = 290; x < 328; ++x) {
      const bool inside = tb_PointInRect(x, y, &to);
      // The test for inside has to come first: outside the rectangle the mask would be read beyond
      // its pixels.
      const bool white = inside && mask.Color(x - 300, y - 200) == 0xffffff;
      const uint32_t want = white ? sprite.Color(x - 300, y - 200) : before.Color(x, y);
      ASSERT_EQ(BitmapPixel(table, x, y), want) << x << "," << y;
      shown += white;
    }
  }
  EXPECT_GT(shown, 0);
}

TEST_F(Artwork, PalettePictureFillsTheMiddleOfAnEightBitPalette) {
  Start(800, 600, 8);
  const Stored stored = ReadStored(PalettePicture);
  ASSERT_EQ(stored.bitCount, 8);
  std::vector<PaletteEntry> system(SystemPaletteEntries(), SystemPaletteEntries() + 256);
  Rect r;
  const BitmapId id = tb_CreateBitmap(&r, PalettePicture, 8);
  ASSERT_NE(id, NoId);
  // The palette is checked after the bitmap is gone, so it must not depend on the bitmap that
  // filled it.
  tb_DisposeBitmap(id);
  ASSERT_NE(SharedPalette, nullptr);
  for (int i = 0; i < 256; ++i) {
    // Entries 10 to 245 take the picture's first 236 colours, so entry 10 gets colour 0 and entry
    // 245 gets colour 235. The ten at either end stay the system's. The stored order is blue,
    // green, red, hence the offsets 2, 1, 0.
    const PaletteEntry want = i >= 10 && i < 246 ? PaletteEntry{stored.table[4 * (i - 10) + 2],
                                                                stored.table[4 * (i - 10) + 1],
                                                                stored.table[4 * (i - 10)], 0}
                                                 : system[i];
    EXPECT_EQ(SharedPalette[i].red, want.red) << i;
    EXPECT_EQ(SharedPalette[i].green, want.green) << i;
    EXPECT_EQ(SharedPalette[i].blue, want.blue) << i;
  }
  // Its table starts with the ten low static colours, which therefore
  // stand twice in the palette.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(SharedPalette[10 + i].red, system[i].red) << i;
    EXPECT_EQ(SharedPalette[10 + i].blue, system[i].blue) << i;
  }
}

// Pasted as the painter pastes them (the 800 set's wider faces scaled into
// the mask's rectangle), the button faces show the wood around the button
// exactly as the background has it: no seam where face and table meet.
TEST_F(Artwork, ButtonFacesMeetTheWoodWithoutASeam) {
  for (int set = 0; set < 2; ++set) {
    const int offset = set * 400;
    const Stored background = ReadStored(TablePicture + offset);
    Rect tableRect;
    const BitmapId table = tb_CreateBitmap(&tableRect, TablePicture + offset, 24);
    // The nine faces are pasted into the same table bitmap in turn, so the wood has to survive
    // each paste on top of the earlier ones.
    for (int face = 0; face < 9; ++face) {
      Rect faceRect, maskRect;
      const BitmapId picture = tb_CreateBitmap(&faceRect, 129 + face + offset, 24);
      const BitmapId mask = tb_CreateBitmap(&maskRect, 143 + offset, 8);
      // Three faces belong to each button: faces 0 to 2 go to button 0, 3 to 5 to button 1 and 6
      // to 8 to button 2.
      const Point at = TableGeometries[set].buttons[face / 3];
      Rect to = maskRect;
      tb_OffsetRect(&to, at.x, at.y);
      tb_CopyMaskedBitmap(picture, mask, table, &faceRect, &maskRect, &to);
      // the wood in the corners, outside the button's rim
      const double cx = (to.left + to.right) / 2.0, cy = (to.top + to.bottom) / 2.0;
      // Half the mask's width plus 1.5 pixels: a mask 80 wide gives a radius of 41.5. Pixels whose
      // centre lies nearer than that belong to the button and are skipped.
      const double rim = (maskRect.right + 3) / 2.0;
      int wood = 0;
      for (int y = to.top; y < to.bottom; ++y) {
        for (int x = to.left; x < to.right; ++x) {
          if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < rim) continue;
          ++wood;
          ASSERT_EQ(BitmapPixel(table, x, y), background.Color(x, y))
              << "face " << 129 + face + offset << " at " << x << "," << y;
        }
      }
      // Makes sure the circle left enough corner pixels for the comparison to mean something.
      EXPECT_GT(wood, 200) << face;
      tb_DisposeBitmap(picture);
      tb_DisposeBitmap(mask);
    }
    tb_DisposeBitmap(table);
  }
  EXPECT_TRUE(Errors().empty());
}
