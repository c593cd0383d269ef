/*
 * Checks the copy operations pixel by pixel: plain, block, masked, to a window, to a dialog, and a
 * picture drawn straight into a bitmap. Sources are filled with Pattern, a function of the pixel's
 * position, so each test can compute which source pixel a destination pixel should show;
 * destinations are often one flat colour, so stray writes stand out. Bitmaps are read back with
 * BitmapPixel and windows with HeadlessPixel. Failures are judged by the texts in Errors() and by
 * destinations that stay unchanged.
 */
#include "toolkit/copy.h"

#include <functional>
#include <ostream>

#include "platform/screen.h"
#include "platform/window.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

constexpr uint32_t White = 0xffffff;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Grey = 0x808080;

// The source pixel under the centre of destination pixel i of n.
int Sampled(int i, int n, int length) {
  // The centre of pixel i lies at (i + 0.5) * length / n, doubled above and below the line to stay
  // in whole numbers. With 90 pixels shrunk to 30, pixel 0 samples column 90 / 60 = 1 and pixel 1
  // samples 270 / 60 = 4.
  return static_cast<int>((2LL * i + 1) * length / (2LL * n));
}

// Whether the width x height bitmap shows Pattern shifted by (dx, dy)
// inside placed and the colour outside everywhere else.
::testing::AssertionResult ShowsPatternIn(BitmapId id, int width, int height, const Rect& placed,
                                          int dx, int dy, uint32_t outside) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // dx and dy are the destination corner minus the source corner, so subtracting them leads
      // back to the source pixel.
      const uint32_t want = tb_PointInRect(x, y, &placed) ? Pattern(x - dx, y - dy) : outside;
      const uint32_t seen = BitmapPixel(id, x, y);
      if (seen != want) {
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << ") is " << std::hex << seen << ", expected " << want;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

using Copy = ToolkitTest;

TEST_F(Copy, EqualSizesCopyPixelForPixelAndNothingElse) {
  const BitmapId src = Load(PictureA, MakePicture24(120, 60, Pattern), 24);
  const BitmapId dst = Solid(PictureB, 300, 200, Grey);
  const Rect from = {10, 5, 110, 55};
  const Rect to = {40, 30, 140, 80};
  tb_CopyBitmap(src, dst, &from, &to);
  // The shift is the distance between the corners: 40 - 10 = 30 across and 30 - 5 = 25 down.
  EXPECT_TRUE(ShowsPatternIn(dst, 300, 200, to, 30, 25, Grey));
}

TEST_F(Copy, DoubledRectangleGivesTwoByTwoBlocks) {
  const BitmapId src = Load(PictureA, MakePicture24(100, 50, Pattern), 24);
  const BitmapId dst = Solid(PictureB, 200, 100, Grey);
  const Rect from = {0, 0, 100, 50};
  const Rect to = {0, 0, 200, 100};
  tb_CopyBitmap(src, dst, &from, &to);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(BitmapPixel(dst, x, y), Pattern(x / 2, y / 2));
  }
}

TEST_F(Copy, ShrinkDropsRowsAndColumnsWithoutBlending) {
  const BitmapId src = Load(PictureA, MakePicture24(90, 70, Pattern), 24);
  const BitmapId dst = Solid(PictureB, 40, 30, Grey);
  const Rect from = {0, 0, 90, 70};
  const Rect to = {5, 5, 35, 25};
  tb_CopyBitmap(src, dst, &from, &to);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Across, 90 to 30 takes each third column from column 1. Down, 70 to 20 is a step of 3.5,
      // so the rows taken are 1, 5, 8, 12 and so on; a blended pixel would match none of them.
      ASSERT_EQ(BitmapPixel(dst, 5 + x, 5 + y), Pattern(Sampled(x, 30, 90), Sampled(y, 20, 70)));
    }
  }
  // One pixel left of the target rectangle and one pixel right of it: its right edge, 35, is
  // already outside.
  EXPECT_EQ(BitmapPixel(dst, 4, 5), Grey);
  EXPECT_EQ(BitmapPixel(dst, 35, 24), Grey);
}

TEST_F(Copy, CopyBitmapBitsTakesTheSourceSizeAtTheDestinationCorner) {
  const BitmapId src = Load(PictureA, MakePicture24(50, 40, Pattern), 24);
  const BitmapId dst = Solid(PictureB, 80, 80, Grey);
  const Rect from = {5, 5, 25, 15};
  // Only the corner of this rectangle counts. Its size is 1 x 1, yet the whole 20 x 10 source
  // block must arrive, covering 30, 40 to 50, 50.
  const Rect to = {30, 40, 31, 41};
  tb_CopyBitmapBits(src, dst, &from, &to);
  EXPECT_TRUE(ShowsPatternIn(dst, 80, 80, Rect{30, 40, 50, 50}, 25, 35, Grey));
}

TEST_F(Copy, CopyToTheWindowShowsOnTheScreen) {
  const WindowId window = OpenMainWindow();
  const BitmapId src = Load(PictureA, MakePicture24(30, 20, Pattern), 24);
  const Rect from = {0, 0, 30, 20};
  const Rect to = {100, 50, 130, 70};
  tb_CopyBitmap(src, window, &from, &to);
  for (int y = 0; y < 20; ++y) {
    // Client and screen coordinates agree for this window, so the pixels are read at the same
    // place they were copied to.
    for (int x = 0; x < 30; ++x) ASSERT_EQ(HeadlessPixel(100 + x, 50 + y), Pattern(x, y));
  }
  EXPECT_TRUE(Errors().empty());
}

// The ids are checked before any pixel moves, source first. Each call adds one text, so the list
// also shows which check wins when both ids are bad.
TEST_F(Copy, InvalidIdsAreReportedInOrderAndCopyNothing) {
  const BitmapId src = Solid(PictureA, 10, 10, White);
  const BitmapId dst = Solid(PictureB, 10, 10, Grey);
  const BitmapId freed = Solid(PictureB, 10, 10, Grey);
  tb_DisposeBitmap(freed);
  const Rect r = {0, 0, 10, 10};
  tb_CopyBitmap(freed, dst, &r, &r);
  // Both ids are bad here, but only the source is reported.
  tb_CopyBitmap(-1, FirstWindowId, &r, &r);
  tb_CopyBitmap(src, freed, &r, &r);
  tb_CopyBitmap(src, -3, &r, &r);
  // No window has been opened, so even the first window id is invalid as a destination.
  tb_CopyBitmap(src, FirstWindowId, &r, &r);
  tb_CopyBitmap(src, FirstWindowId + 10, &r, &r);
  // The block copy works between bitmaps only. A window as source has its own text, a window as
  // destination counts as an invalid bitmap, and its errors carry the name tb_CopyBitmap.
  tb_CopyBitmapBits(FirstWindowId, dst, &r, &r);
  tb_CopyBitmapBits(-1, freed, &r, &r);
  tb_CopyBitmapBits(src, freed, &r, &r);
  tb_CopyBitmapBits(src, FirstWindowId, &r, &r);
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Invalid source bitmap! (tb_CopyBitmap)",
                          "Invalid source bitmap! (tb_CopyBitmap)",
                          "Invalid destination bitmap! (tb_CopyBitmap)",
                          "Invalid destination bitmap! (tb_CopyBitmap)",
                          "Invalid destination window! (tb_CopyBitmap)",
                          "Invalid destination window! (tb_CopyBitmap)",
                          "Can't copy from a window! (tb_CopyBitmap)",
                          "Invalid source bitmap! (tb_CopyBitmap)",
                          "Invalid destination bitmap! (tb_CopyBitmap)",
                          "Invalid destination bitmap! (tb_CopyBitmap)",
                      }));
  EXPECT_EQ(BitmapPixel(dst, 5, 5), Grey);
}

TEST_F(Copy, CopyToAClosedWindowReportsTheRelease) {
  const WindowId window = OpenMainWindow();
  const BitmapId src = Solid(PictureA, 10, 10, White);
  // Destroyed through the platform and not through the toolkit, so the window id still passes the
  // id check and the failure surfaces only when the drawing context is given back.
  WindowDestroy(tb_GetWindowHandle(window));
  const Rect r = {0, 0, 10, 10};
  tb_CopyBitmap(src, window, &r, &r);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Could not release DC! (tb_CopyBitmap)"});
}

// An empty shape: the sprite is pure white where the mask is black.
TEST_F(Copy, AllBlackMaskLeavesTheDestination) {
  const BitmapId sprite = Solid(PictureA, 20, 20, White);
  const BitmapId mask =
      Load(MaskPicture, MakePicture8(20, 20, GreyRamp(), [](int, int) { return 0; }), 8);
  const BitmapId dst = Load(PictureB, MakePicture24(40, 40, Pattern), 24);
  const Rect r = {0, 0, 20, 20};
  const Rect to = {10, 10, 30, 30};
  tb_CopyMaskedBitmap(sprite, mask, dst, &r, &r, &to);
  for (int y = 0; y < 40; ++y) {
    // The whole bitmap is compared, so neither the sprite's white nor the mask's black may show
    // inside the rectangle.
    for (int x = 0; x < 40; ++x) ASSERT_EQ(BitmapPixel(dst, x, y), Pattern(x, y));
  }
}

TEST_F(Copy, AllWhiteMaskReplacesTheRectangleBySprite) {
  const BitmapId sprite = Load(PictureA, MakePicture24(20, 20, Pattern), 24);
  const BitmapId mask =
      Load(MaskPicture, MakePicture8(20, 20, GreyRamp(), [](int, int) { return 255; }), 8);
  const BitmapId dst = Solid(PictureB, 40, 40, 0x3c5a78);
  const Rect r = {0, 0, 20, 20};
  const Rect to = {10, 10, 30, 30};
  tb_CopyMaskedBitmap(sprite, mask, dst, &r, &r, &to);
  // The sprite lands at (10, 10) from its own origin, so the shift equals the corner; the flat
  // colour must survive right up to the edges.
  EXPECT_TRUE(ShowsPatternIn(dst, 40, 40, to, 10, 10, 0x3c5a78));
}

// A round sprite: pure white outside its shape, its mask white inside it.
TEST_F(Copy, MaskedSpriteChangesOnlyItsShape) {
  // A disc around (8, 7) with radius 6, edge excluded: (13, 7) gives 25 and is inside, (14, 7)
  // gives 36 and is not.
  const auto inShape = [](int x, int y) { return (x - 8) * (x - 8) + (y - 7) * (y - 7) < 36; };
  const BitmapId sprite = Load(
      PictureA,
      MakePicture24(18, 16, [&](int x, int y) { return inShape(x, y) ? 0xc01020u : White; }), 24);
  const BitmapId mask = Load(
      MaskPicture,
      MakePicture8(18, 16, GreyRamp(), [&](int x, int y) { return inShape(x, y) ? 255 : 0; }), 8);
  const WindowId window = OpenMainWindow();
  const BitmapId table = Load(PictureB, MakePicture24(64, 48, Pattern), 24);
  const Rect r = {0, 0, 18, 16};
  const Rect to = {20, 10, 38, 26};
  tb_CopyMaskedBitmap(sprite, mask, table, &r, &r, &to);
  tb_CopyMaskedBitmap(sprite, mask, window, &r, &r, &to);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The bounds are tested as well as the shape, after moving the point back by the target's
      // corner (20, 10).
      const bool shape = x >= 20 && x < 38 && y >= 10 && y < 26 && inShape(x - 20, y - 10);
      ASSERT_EQ(BitmapPixel(table, x, y), shape ? 0xc01020u : Pattern(x, y)) << x << "," << y;
      // In the window only the sprite's own pixels are compared, because this test puts no known
      // background there first.
      if (shape) {
        ASSERT_EQ(HeadlessPixel(x, y), 0xc01020u);
      }
    }
  }
}

TEST_F(Copy, DialogCopyDrawsTheStoredPictureUpright) {
  const BitmapId src = Load(PictureA, MakePicture24(30, 20, Pattern), 24);
  const WindowId window = OpenMainWindow();
  const Rect from = {0, 0, 30, 20};
  const Rect to = {200, 100, 230, 120};
  // This copy takes the platform's window handle, not the toolkit's window id, and the bitmap id
  // comes second.
  tb_CopyBitmapToDialog(tb_GetWindowHandle(window), src, &from, &to);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) ASSERT_EQ(HeadlessPixel(200 + x, 100 + y), Pattern(x, y));
  }
  const Rect part = {10, 5, 20, 15};
  const Rect partTo = {300, 300, 310, 310};
  tb_CopyBitmapToDialog(tb_GetWindowHandle(window), src, &part, &partTo);
  // Opposite corners of the part: 10, 5 is its first pixel and 19, 14 its last, as right and
  // bottom are exclusive.
  EXPECT_EQ(HeadlessPixel(300, 300), Pattern(10, 5));
  EXPECT_EQ(HeadlessPixel(309, 309), Pattern(19, 14));
  EXPECT_TRUE(Errors().empty());
  // A missing window and a bitmap id that is not in use end in the same text, so the caller can't
  // tell them apart.
  tb_CopyBitmapToDialog(0, src, &from, &to);
  tb_CopyBitmapToDialog(tb_GetWindowHandle(window), 77, &from, &to);
  EXPECT_EQ(Errors(), std::vector<std::string>(2, "Failed to copy Keyboard Image"));
}

TEST_F(Copy, DrawPictureToBitmapPlacesItOneToOneAndFreesItsSlot) {
  const BitmapId dst = Solid(PictureB, 120, 140, Grey);
  RegisterTestPicture(PictureA, MakePicture24(82, 99, Pattern));
  Rect out;
  tb_DrawPictureToBitmap(dst, PictureA, 10, 20, &out);
  EXPECT_EQ(out.left, 10);
  EXPECT_EQ(out.top, 20);
  // The 82 x 99 picture keeps its size: 10 + 82 = 92 and 20 + 99 = 119.
  EXPECT_EQ(out.right, 92);
  EXPECT_EQ(out.bottom, 119);
  EXPECT_EQ(BitmapPixel(dst, 10, 20), Pattern(0, 0));
  EXPECT_EQ(BitmapPixel(dst, 91, 118), Pattern(81, 98));
  EXPECT_EQ(BitmapPixel(dst, 92, 118), Grey);
  Rect r;
  // The picture passes through a temporary bitmap. The next creation gets the slot right after
  // dst, so the temporary one was released.
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), dst + 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Copy, DrawPictureToBitmapWithoutAFreeSlotCopiesNothing) {
  const BitmapId dst = Solid(PictureB, 20, 20, Grey);
  RegisterTestPicture(PictureA, MakePicture24(5, 5, Pattern));
  Rect r;
  // Fills the table. The call that ends the loop is itself refused and adds a text, which is why
  // the error count is taken afterwards.
  while (tb_CreateBitmap(&r, PictureA, 24) != NoId) {
  }
  const int before = static_cast<int>(Errors().size());
  Rect out = {1, 2, 3, 4};
  tb_DrawPictureToBitmap(dst, PictureA, 7, 8, &out);
  EXPECT_EQ(Errors().size(), before + 1u);
  EXPECT_EQ(Errors().back(), "No more available Bitmaps! (tb_CreateBitmap)");
  // Without a temporary bitmap the output collapses to an empty rectangle at the requested corner,
  // rather than keeping its old values.
  EXPECT_EQ(out.left, 7);
  EXPECT_EQ(out.right, 7);
  EXPECT_EQ(out.top, 8);
  EXPECT_EQ(out.bottom, 8);
  EXPECT_EQ(BitmapPixel(dst, 7, 8), Grey);
}

TEST_F(Copy, DrawPictureToAFreeBitmapIsReported) {
  RegisterTestPicture(PictureA, MakePicture24(5, 5, Pattern));
  Rect out = {1, 2, 3, 4};
  tb_DrawPictureToBitmap(3, PictureA, 0, 0, &out);
  tb_DrawPictureToBitmap(-1, PictureA, 0, 0, &out);
  // A bad destination is found before the output rectangle is written, unlike the full-table case,
  // where it is changed.
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(Errors(),
            std::vector<std::string>(2, "Invalid destination bitmap! (tb_DrawPictureToBitmap)"));
}

namespace {

// Where each copy operation draws, for the cases that check one pixel rule
// through all of them: the pixel colour of the destination at (x, y).
enum CopyKind { PlainCopy, MaskedCopy, WindowCopy, DialogCopy };

// The two flags state the outcome expected of the rectangles' directions; the test doesn't work
// them out from from and to.
struct MirrorCopyCase {
  const char* name;
  CopyKind kind;
  Rect from;
  Rect to;
  bool mirrorX;
  bool mirrorY;
};

// Lets the test library print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const MirrorCopyCase& c, std::ostream* out) { *out << c.name; }

class CopyMirror : public ToolkitTest, public ::testing::WithParamInterface<MirrorCopyCase> {};

}  // namespace

// A rectangle given right to left or bottom to top mirrors the picture, as
// the platform's stretch does, in every copy that stretches.
TEST_P(CopyMirror, ReversedRectangleMirrorsThePicture) {
  const MirrorCopyCase& c = GetParam();
  const BitmapId src = Load(PictureA, MakePicture24(20, 10, Pattern), 24);
  const Rect placed = NormalizedRect(c.to);
  // Hides whether the result is in a bitmap or on the screen, so one comparison loop serves all
  // four kinds.
  std::function<uint32_t(int, int)> seen;
  if (c.kind == PlainCopy || c.kind == MaskedCopy) {
    const BitmapId dst = Solid(PictureB, 60, 40, Grey);
    if (c.kind == PlainCopy) {
      tb_CopyBitmap(src, dst, &c.from, &c.to);
    } else {
      // An all-white mask lets every sprite pixel through, so the masked copy must give the same
      // picture as a plain one.
      const BitmapId mask =
          Load(MaskPicture, MakePicture8(20, 10, GreyRamp(), [](int, int) { return 255; }), 8);
      tb_CopyMaskedBitmap(src, mask, dst, &c.from, &c.from, &c.to);
    }
    // The id is captured by value because dst goes out of scope before the loop calls this.
    seen = [dst](int x, int y) { return BitmapPixel(dst, x, y); };
  } else {
    const WindowId window = OpenMainWindow();
    // The window is covered with grey first, so that pixels outside the copy have a known colour
    // to compare with.
    const Rect all = {0, 0, 640, 480};
    const BitmapId grey = Solid(PictureB, 640, 480, Grey);
    tb_CopyBitmap(grey, window, &all, &all);
    if (c.kind == WindowCopy) {
      tb_CopyBitmap(src, window, &c.from, &c.to);
    } else {
      tb_CopyBitmapToDialog(tb_GetWindowHandle(window), src, &c.from, &c.to);
    }
    seen = [](int x, int y) { return HeadlessPixel(x, y); };
  }
  const Rect whole = NormalizedRect(c.from);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      uint32_t want = Grey;
      if (tb_PointInRect(x, y, &placed)) {
        // Counted from the far edge when mirrored. For a target running from 30 to 10, placed is
        // 10 to 30, so x = 10 gives 30 - 1 - 10 = 19, the last source column.
        const int i = c.mirrorX ? placed.right - 1 - x : x - placed.left;
        const int j = c.mirrorY ? placed.bottom - 1 - y : y - placed.top;
        want = Pattern(whole.left + i, whole.top + j);
      }
      ASSERT_EQ(seen(x, y), want) << x << "," << y;
    }
  }
  EXPECT_TRUE(Errors().empty());
}

// Covers a reversed target, a reversed source and both at once, where the two reversals cancel and
// the picture stays upright. The masked, window and dialog copies each get one case too, so no
// path can skip the mirroring.
INSTANTIATE_TEST_SUITE_P(
    Copy, CopyMirror,
    ::testing::Values(
        MirrorCopyCase{
            "DestinationRightToLeft", PlainCopy, {0, 0, 20, 10}, {30, 5, 10, 15}, true, false},
        MirrorCopyCase{"SourceBottomUp", PlainCopy, {2, 8, 14, 2}, {5, 5, 17, 11}, false, true},
        MirrorCopyCase{
            "BothWaysRoundIsUpright", PlainCopy, {14, 8, 2, 2}, {17, 11, 5, 5}, false, false},
        MirrorCopyCase{
            "MaskedTurnedRound", MaskedCopy, {0, 0, 20, 10}, {40, 30, 20, 20}, true, true},
        MirrorCopyCase{
            "WindowRightToLeft", WindowCopy, {0, 0, 20, 10}, {50, 2, 30, 12}, true, false},
        MirrorCopyCase{"DialogBottomUp", DialogCopy, {0, 0, 20, 10}, {3, 30, 23, 20}, false, true}),
    [](const ::testing::TestParamInfo<MirrorCopyCase>& param) { return param.param.name; });

// Rows copied within one bitmap do not smear, and an overlap inside one row
// moves the pixels as a copy through a temporary would.
TEST_F(Copy, OverlappingCopyWithinOneBitmapGoesThroughATemporary) {
  const BitmapId bitmap = Load(PictureA, MakePicture24(40, 30, Pattern), 24);
  const Rect from = {0, 0, 30, 20};
  // The target lies two pixels right and one down over its own source, so a naive forward copy
  // would read pixels it had already overwritten.
  const Rect to = {2, 1, 32, 21};
  tb_CopyBitmap(bitmap, bitmap, &from, &to);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const uint32_t want = tb_PointInRect(x, y, &to) ? Pattern(x - 2, y - 1) : Pattern(x, y);
      ASSERT_EQ(BitmapPixel(bitmap, x, y), want) << x << "," << y;
    }
  }
  // One pixel to the left in the same rows, through the block copy.
  const BitmapId bits = Load(PictureB, MakePicture24(40, 30, Pattern), 24);
  const Rect right = {1, 0, 40, 30};
  // An empty rectangle will do, since the block copy reads only its corner; the block is 39 wide.
  const Rect corner = {0, 0, 0, 0};
  tb_CopyBitmapBits(bits, bits, &right, &corner);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Columns 0 to 38 take their right neighbour; column 39 lies outside the block and keeps its
      // own pixel.
      ASSERT_EQ(BitmapPixel(bits, x, y), x < 39 ? Pattern(x + 1, y) : Pattern(x, y))
          << x << "," << y;
    }
  }
  EXPECT_TRUE(Errors().empty());
}
