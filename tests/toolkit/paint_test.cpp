/*
 * Sets a fore colour on a bitmap or window, paints rectangles with it and reads the result back
 * pixel by pixel. The colour belongs to the target's slot, so tb_SetForeColor must come before the
 * tb_PaintRect that is to use it, and it lasts until it is set again. The tests cover clipping,
 * the conversion of 16-bit components, the nearest match in 8-bit bitmaps and the messages for
 * targets that do not exist.
 */
#include "toolkit/paint.h"

#include "tests/toolkit/toolkit_fixture.h"

namespace {

constexpr uint32_t Grey = 0x808080;

int CountPixels(BitmapId id, int width, int height, uint32_t color) {
  int count = 0;
  for (int y = 0; y < height; ++y) {
    // The comparison counts as 0 or 1, so the sum is the number of exact matches.
    for (int x = 0; x < width; ++x) count += BitmapPixel(id, x, y) == color;
  }
  return count;
}

}  // namespace

using Paint = ToolkitTest;

TEST_F(Paint, PaintRectColoursExactlyTheRectangle) {
  const BitmapId id = Solid(PictureA, 30, 30, 0);
  tb_SetForeColor(id, 0xffff, 0xffff, 0xffff);
  const Rect r = {0, 0, 10, 13};
  tb_PaintRect(id, &r);
  // 10 columns by 13 rows; the three pixels below show that the right and bottom edges are not
  // painted.
  EXPECT_EQ(CountPixels(id, 30, 30, 0xffffff), 130);
  EXPECT_EQ(BitmapPixel(id, 9, 12), 0xffffffu);
  EXPECT_EQ(BitmapPixel(id, 10, 12), 0u);
  EXPECT_EQ(BitmapPixel(id, 9, 13), 0u);
  // Sticks out at the top and the right. Columns 25 to 29 and rows 0 to 2 remain, 15 pixels that
  // do not touch the first rectangle.
  const Rect clipped = {25, -5, 40, 3};
  tb_PaintRect(id, &clipped);
  EXPECT_EQ(CountPixels(id, 30, 30, 0xffffff), 130 + 15);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Paint, ForeColorComponentsFromTheSixteenBitScale) {
  struct Case {
    unsigned component;
    uint32_t eightBits;
  };
  // The expected values match two scales. Up to 65025 = 255 * 255 it is c / 255 rounded, so 32767
  // gives 128 and 32768 gives 129. Above that it is c / 257, so 65026 falls back to 253 and 65535
  // reaches 255 again.
  const Case cases[] = {{65025, 255}, {65026, 253}, {65280, 254}, {65535, 255},
                        {32768, 129}, {32767, 128}, {0, 0},       {257, 1}};
  const BitmapId id = Solid(PictureA, 4, 4, Grey);
  const Rect r = {0, 0, 1, 1};
  for (const Case& c : cases) {
    tb_SetForeColor(id, c.component, 0, 0);
    tb_PaintRect(id, &r);
    // Only red is set, hence the shift by 16.
    EXPECT_EQ(BitmapPixel(id, 0, 0), c.eightBits << 16) << c.component;
  }
  tb_SetForeColor(id, 0xffff, 32768, 65026);
  tb_PaintRect(id, &r);
  // Three different components show that none is swapped: 255 is 0xff, 129 is 0x81 and 253 is
  // 0xfd.
  EXPECT_EQ(BitmapPixel(id, 0, 0), 0xff81fdu);
}

TEST_F(Paint, WindowPaintShowsAtOnce) {
  const WindowId window = OpenMainWindow();
  tb_SetForeColor(window, 0, 0xffff, 0);
  const Rect r = {600, 400, 640, 480};
  tb_PaintRect(window, &r);
  // The screen is read directly after the paint. The rectangle ends at the window's far corner, so
  // (639, 479) is its last pixel.
  EXPECT_EQ(HeadlessPixel(600, 400), 0x00ff00u);
  EXPECT_EQ(HeadlessPixel(639, 479), 0x00ff00u);
  EXPECT_NE(HeadlessPixel(599, 400), 0x00ff00u);
}

TEST_F(Paint, EightBitBitmapTakesTheNearestPaletteEntry) {
  const BitmapId mask =
      Load(MaskPicture, MakePicture8(8, 8, GreyRamp(), [](int, int) { return 0; }), 8);
  tb_SetForeColor(mask, 0xffff, 0xffff, 0xffff);
  const Rect r = {2, 2, 4, 4};
  tb_PaintRect(mask, &r);
  EXPECT_EQ(BitmapPixel(mask, 2, 2), 0xffffffu);
  EXPECT_EQ(BitmapPixel(mask, 4, 4), 0u);
}

TEST_F(Paint, ReusedSlotKeepsItsPreviousColour) {
  BitmapId id = Solid(PictureA, 4, 4, Grey);
  tb_SetForeColor(id, 0, 0, 0xffff);
  tb_DisposeBitmap(id);
  id = Solid(PictureA, 4, 4, Grey);
  const Rect r = {0, 0, 4, 4};
  // No colour is set after the slot was disposed and taken again, so the blue comes from its
  // earlier use. Code that paints in a new bitmap must set the colour itself.
  tb_PaintRect(id, &r);
  EXPECT_EQ(BitmapPixel(id, 3, 3), 0x0000ffu);
}

TEST_F(Paint, FreeTargetsAreReportedAndChangeNothing) {
  const BitmapId keep = Solid(PictureA, 4, 4, Grey);
  const BitmapId freed = Solid(PictureA, 4, 4, Grey);
  // Set before the failing calls, so that the last check also shows that none of them changed the
  // colour of a valid bitmap.
  tb_SetForeColor(keep, 0xffff, 0, 0);
  tb_DisposeBitmap(freed);
  const Rect r = {0, 0, 4, 4};
  tb_PaintRect(freed, &r);
  tb_PaintRect(-1, &r);
  // No window is open here, and painting reports that with a different message from the one for a
  // bad bitmap id.
  tb_PaintRect(FirstWindowId, &r);
  tb_SetForeColor(freed, 0, 0, 0);
  tb_SetForeColor(FirstWindowId + 3, 0, 0, 0);
  tb_SetFont(freed, 1);
  // The size and style setters report under the name tb_SetFont as well.
  tb_SetFontSize(200, 1);
  tb_SetFontStyle(FirstWindowId, 1);
  tb_SetFont(FirstWindowId + 10, 1);
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Invalid bitmap! (tb_PaintRect)",
                          "Invalid bitmap! (tb_PaintRect)",
                          "Bitmap does not have a DC! (tb_PaintRect)",
                          "Invalid bitmap! (tb_SetForeColor)",
                          "Invalid window! (tb_SetForeColor)",
                          "Invalid bitmap! (tb_SetFont)",
                          "Invalid bitmap! (tb_SetFont)",
                          "Invalid window! (tb_SetFont)",
                          "Invalid window! (tb_SetFont)",
                      }));
  tb_PaintRect(keep, &r);
  EXPECT_EQ(CountPixels(keep, 4, 4, 0xff0000), 16);
}
