/*
 * Checks how 8-bit pictures, masks and 24-bit pictures get their colours from the one shared
 * palette, on an 8-bit and on a 24-bit headless display. Cases register pictures built in memory,
 * make bitmaps of them through the toolkit, and read back stored indices, resolved bitmap colours
 * or screen pixels. On the 8-bit display the palette keeps ten system colours at each end and
 * takes picture colours between them, so table entry i is expected at index 10 + i. SharedPalette
 * is state common to the bitmaps of a case, so several cases load a picture first merely to fill
 * it.
 */
#include "toolkit/shared_palette.h"

#include "platform/palette.h"
#include "platform/screen.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/copy.h"
#include "toolkit/paint.h"

namespace {

// Packs the three colour components as 0xRRGGBB, so palette entries compare directly with table
// values and screen pixels.
uint32_t Rgb(const PaletteEntry& e) {
  return static_cast<uint32_t>(e.red) << 16 | e.green << 8 | e.blue;
}

// A table of distinct colours, none of them one of the static colours.
std::vector<uint32_t> DistinctTable() {
  std::vector<uint32_t> table(256);
  // Entry i is (i, 255 - i, 0x37): entry 0 is 0x00ff37 and entry 100 is 0x649b37. Red alone tells
  // any two entries apart.
  for (uint32_t i = 0; i < 256; ++i) table[i] = (i << 16) | ((255 - i) << 8) | 0x37;
  return table;
}

// A table like picture 174's: it starts with the ten low static colours
// (black first) and holds white among its own.
std::vector<uint32_t> TableWithStaticStart() {
  // Reads the system palette as it stands at the call, so the display must already be started.
  std::vector<uint32_t> table = DistinctTable();
  const PaletteEntry* system = SystemPaletteEntries();
  for (int i = 0; i < 10; ++i) table[i] = Rgb(system[i]);
  table[100] = 0xffffff;
  return table;
}

}  // namespace

class EightBitDisplay : public ToolkitTest {
 protected:
  // Replaces the fixture's 24-bit desktop with one of 8 bits, the depth at which the system
  // palette decides what the screen shows.
  void SetUp() override { Start(640, 480, 8); }
};

TEST_F(EightBitDisplay, PaletteKeepsTwentySystemColoursAroundThePictures) {
  // Copied before the load, because making an 8-bit bitmap can change the system palette that the
  // returned pointer shows.
  std::vector<PaletteEntry> system(SystemPaletteEntries(), SystemPaletteEntries() + 256);
  const std::vector<uint32_t> table = TableWithStaticStart();
  Load(PictureA, MakePicture8(16, 16, table, [](int x, int y) { return y * 16 + x; }), 8);
  ASSERT_NE(SharedPalette, nullptr);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Rgb(SharedPalette[i]), Rgb(system[i])) << i;
    EXPECT_EQ(Rgb(SharedPalette[246 + i]), Rgb(system[246 + i])) << i;
    // The picture's first ten entries are those colours once more.
    EXPECT_EQ(Rgb(SharedPalette[10 + i]), Rgb(system[i])) << i;
  }
  // Entries 0 to 235 fill palette slots 10 to 245. The table's last twenty entries get no slot of
  // their own, so they are not compared.
  for (int j = 0; j < 236; ++j) EXPECT_EQ(Rgb(SharedPalette[10 + j]), table[j]) << j;
}

TEST_F(EightBitDisplay, PicturePixelsShowTheirColoursOnTheScreen) {
  const WindowId window = OpenMainWindow();
  const std::vector<uint32_t> table = DistinctTable();
  const BitmapId id =
      Load(PictureA, MakePicture8(16, 16, table, [](int x, int y) { return y * 16 + x; }), 8);
  const Rect r = {0, 0, 16, 16};
  const Rect to = {100, 100, 116, 116};
  tb_CopyBitmap(id, window, &r, &to);
  // Pixel i sits at (i % 16, i / 16) and uses table entry i. For i = 100 that is bitmap pixel (4,
  // 6), stored index 110, seen on the screen at (104, 106).
  for (int i = 10; i < 236; ++i) {
    EXPECT_EQ(BitmapIndex(id, i % 16, i / 16), 10 + i) << i;
    EXPECT_EQ(HeadlessPixel(100 + i % 16, 100 + i / 16), table[i]) << i;
  }
}

TEST_F(EightBitDisplay, TwentyFourBitPicturesShowInTheNearestSystemColour) {
  const WindowId window = OpenMainWindow();
  // Loaded only to put the distinct colours into the palette, so that the 24-bit picture has more
  // than the static colours to match.
  Load(PictureB, MakePicture8(4, 4, DistinctTable(), [](int, int) { return 0; }), 8);
  const BitmapId id = Load(
      PictureA,
      MakePicture24(3, 1,
                    [](int x, int) { return x == 0   ? 0xffffffu
                                            : x == 1 ? 0x00ff3au
                                                     : 0x010101u; }),
      24);
  const Rect r = {0, 0, 3, 1};
  tb_CopyBitmap(id, window, &r, &r);
  EXPECT_EQ(HeadlessPixel(0, 0), 0xffffffu);
  EXPECT_EQ(HeadlessPixel(1, 0), 0x00ff37u);  // table entry 0, at palette entry 10
  // 0x010101 is one step from black in each component, so black is the nearest entry.
  EXPECT_EQ(HeadlessPixel(2, 0), 0x000000u);
}

// Black and white are also palette entries 10 and 110; the masks' bitwise
// operations on the screen need all bits clear and all bits set.
TEST_F(EightBitDisplay, MappedGreyMaskKeepsBlackAndWhiteAtTheStaticEnds) {
  // Has to come before the mask: it fills the palette with the second black and white that the
  // mask must not be mapped to.
  Load(PictureA, MakePicture8(4, 4, TableWithStaticStart(), [](int, int) { return 7; }), 8);
  const BitmapId mask = Load(
      MaskPicture, MakePicture8(4, 2, GreyRamp(), [](int x, int) { return x < 2 ? 0 : 255; }), 8);
  EXPECT_EQ(BitmapIndex(mask, 0, 0), 0);
  EXPECT_EQ(BitmapIndex(mask, 3, 1), 255);
  // The resolved colours would be right at entries 10 and 110 too; only the index checks above
  // tell the two places apart.
  EXPECT_EQ(BitmapPixel(mask, 1, 0), 0x000000u);
  EXPECT_EQ(BitmapPixel(mask, 2, 0), 0xffffffu);
}

TEST_F(EightBitDisplay, SecondLoadGivesTheSameColours) {
  const std::vector<uint32_t> table = DistinctTable();
  // One registration serves both bitmaps. The index runs down the columns, so pixel (2, 3) uses
  // table entry 2 * 8 + 3 = 19.
  RegisterTestPicture(PictureA, MakePicture8(8, 8, table, [](int x, int y) { return x * 8 + y; }));
  Rect r;
  const BitmapId first = tb_CreateBitmap(&r, PictureA, 8);
  const BitmapId second = tb_CreateBitmap(&r, PictureA, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(BitmapPixel(second, x, y), BitmapPixel(first, x, y));
      EXPECT_EQ(BitmapPixel(first, x, y), table[x * 8 + y]);
    }
  }
}

TEST_F(EightBitDisplay, MaskedPasteOnTheScreenIsExact) {
  const WindowId window = OpenMainWindow();
  Load(PictureB, MakePicture8(4, 4, TableWithStaticStart(), [](int, int) { return 0; }), 8);
  const BitmapId under =
      Load(PictureA, MakePicture24(10, 10, [](int, int) { return 0x008080u; }), 24);
  const Rect whole = {0, 0, 10, 10};
  tb_CopyBitmap(under, window, &whole, &whole);
  // Columns 3 to 6 and rows 2 to 7. The mask is 255 and the sprite red inside; outside, the mask
  // is 0 and the sprite white. ORing the mask and then ANDing the sprite gives red inside and
  // leaves the background outside, provided black is index 0 and white index 255.
  const auto inShape = [](int x, int y) { return x >= 3 && x < 7 && y >= 2 && y < 8; };
  const BitmapId sprite = Load(
      PictureA + 10,
      MakePicture24(10, 10, [&](int x, int y) { return inShape(x, y) ? 0xff0000u : 0xffffffu; }),
      24);
  const BitmapId mask = Load(
      MaskPicture,
      MakePicture8(10, 10, GreyRamp(), [&](int x, int y) { return inShape(x, y) ? 255 : 0; }), 8);
  tb_CopyMaskedBitmap(sprite, mask, window, &whole, &whole, &whole);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      ASSERT_EQ(HeadlessPixel(x, y), inShape(x, y) ? 0xff0000u : 0x008080u) << x << "," << y;
    }
  }
}

// The palette step after a change to an 8-bit display: the palette exists
// and is not made again, but the 8-bit bitmap made then realises it, so the
// display shows the picture colours again.
TEST_F(EightBitDisplay, EveryEightBitBitmapRealisesThePaletteAgainAfterADisplayChange) {
  const WindowId window = OpenMainWindow();
  const std::vector<uint32_t> table = DistinctTable();
  RegisterTestPicture(PictureA,
                      MakePicture8(16, 16, table, [](int x, int y) { return y * 16 + x; }));
  Rect r;
  // The bitmap is disposed of at once; the palette it caused to be made outlives it.
  tb_DisposeBitmap(tb_CreateBitmap(&r, PictureA, 8));
  const PaletteEntry* made = SharedPalette;
  // Slot 110 holding table entry 100 proves that the first bitmap realised the palette, which
  // gives the later comparison its meaning.
  ASSERT_EQ(Rgb(SystemPaletteEntries()[110]), table[100]);
  ASSERT_EQ(ScreenSetMode(640, 480, 24), 1);
  ASSERT_EQ(ScreenSetMode(640, 480, 8), 1);
  ASSERT_NE(Rgb(SystemPaletteEntries()[110]), table[100]) << "the new display starts afresh";

  tb_DisposeBitmap(tb_CreateBitmap(&r, PictureA, 8));
  // The same pointer shows that the palette was kept, not built a second time.
  EXPECT_EQ(SharedPalette, made);
  for (int i = 10; i < 246; ++i) {
    EXPECT_EQ(Rgb(SystemPaletteEntries()[i]), Rgb(SharedPalette[i])) << i;
  }
  // Painted in picture colour 100 (16-bit components), the window shows it.
  tb_SetForeColor(window, 100 * 255, 155 * 255, 0x37 * 255);
  const Rect square = {20, 20, 30, 30};
  tb_PaintRect(window, &square);
  EXPECT_EQ(HeadlessPixel(25, 25), table[100]);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(EightBitDisplay, ResetMakesEveryFreeSystemEntryBlack) {
  // A copy is needed because the reset changes the entries behind the pointer.
  std::vector<PaletteEntry> before(SystemPaletteEntries(), SystemPaletteEntries() + 256);
  tb_ResetSystemPalette();
  const PaletteEntry* after = SystemPaletteEntries();
  for (int i = 0; i < 256; ++i) {
    // The ten entries at each end must survive; the 236 between them, 10 to 245, must turn black.
    const bool fixed = i < 10 || i >= 246;
    EXPECT_EQ(Rgb(after[i]), fixed ? Rgb(before[i]) : 0u) << i;
  }
}

using TrueColorDisplay = ToolkitTest;

TEST_F(TrueColorDisplay, PaletteIsTheSystemsAndMasksStayBlackAndWhite) {
  // The mask is the first 8-bit bitmap of the case, so its load is what makes the palette.
  const BitmapId mask = Load(
      MaskPicture, MakePicture8(4, 2, GreyRamp(), [](int x, int) { return x < 2 ? 0 : 255; }), 8);
  ASSERT_NE(SharedPalette, nullptr);
  const PaletteEntry* system = SystemPaletteEntries();
  for (int i = 0; i < 256; ++i) EXPECT_EQ(Rgb(SharedPalette[i]), Rgb(system[i])) << i;
  EXPECT_EQ(BitmapPixel(mask, 0, 1), 0x000000u);
  EXPECT_EQ(BitmapPixel(mask, 3, 0), 0xffffffu);
  // A second 8-bit picture maps into the palette the first one made.
  const BitmapId colours =
      Load(PictureA, MakePicture8(2, 1, DistinctTable(), [](int x, int) { return x; }), 8);
  // Table entry 0 is 0x00ff37, which has no red. Just the red of the entry it was mapped to is
  // checked, as the system palette need not hold the exact colour.
  EXPECT_EQ(SharedPalette[BitmapIndex(colours, 0, 0)].red, 0);
}
