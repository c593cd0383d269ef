/*
 * Checks the arithmetic and drawing of a vertical scroll bar described by a rectangle, a total, a
 * visible amount and a position. The thumb's rectangle follows from those values; pointer hits and
 * drags are then worked out against it in the other direction. Nearly all the tests share one bar,
 * so its track from y 26 to 210 underlies the expected numbers.
 */
#include "platform/rooms/boxes/scroll_bar.h"

#include <gtest/gtest.h>

#include "tests/platform/test_surface.h"

namespace {

// 16 x 216: arrows of 16 at either end, a track of 184.
ScrollBar Bar(int total, int visible, int position) {
  return ScrollBar{Rect{100, 10, 116, 226}, total, visible, position};
}

TEST(ScrollBar, PositionsStayWithinTheContent) {
  // The largest position is total - visible, 1000 - 200 = 800, and never less than 0 when
  // everything fits.
  EXPECT_EQ(ScrollBarMax(Bar(1000, 200, 0)), 800);
  EXPECT_EQ(ScrollBarMax(Bar(100, 200, 0)), 0);
  EXPECT_EQ(ScrollBarClamp(Bar(1000, 200, 0), 900), 800);
  EXPECT_EQ(ScrollBarClamp(Bar(1000, 200, 0), -5), 0);
  EXPECT_EQ(ScrollBarClamp(Bar(100, 200, 0), 50), 0);
}

TEST(ScrollBar, TheThumbShowsHowMuchIsInViewAndWhere) {
  const Rect top = ScrollBarThumb(Bar(1000, 500, 0));
  EXPECT_EQ(top.top, 26);
  // 184 * 500 / 1000 = 92. The thumb then has 184 - 92 = 92 pixels to travel, and at the last
  // position its bottom meets the lower arrow at 210.
  EXPECT_EQ(top.bottom - top.top, 92) << "half the track for half the content";
  const Rect bottom = ScrollBarThumb(Bar(1000, 500, 500));
  EXPECT_EQ(bottom.bottom, 210);
  EXPECT_EQ(ScrollBarThumb(Bar(1000000, 10, 0)).bottom - 26, 8) << "never thinner than 8";
  EXPECT_TRUE(RectIsEmpty(ScrollBarThumb(Bar(100, 200, 0))));
}

TEST(ScrollBar, PartsUnderThePointer) {
  const ScrollBar bar = Bar(1000, 500, 250);  // thumb 72..164
  struct Case {
    int y;
    int part;
  };
  const Case cases[] = {{12, ScrollLineUp},    {30, ScrollPageUp},    {100, ScrollThumb},
                        {200, ScrollPageDown}, {220, ScrollLineDown}, {300, ScrollNowhere}};
  for (const Case& c : cases) EXPECT_EQ(ScrollBarPartAt(bar, Point{108, c.y}), c.part) << c.y;
  EXPECT_EQ(ScrollBarPartAt(bar, Point{99, 100}), ScrollNowhere);
  // With nothing to scroll, even the arrows do not respond.
  EXPECT_EQ(ScrollBarPartAt(Bar(100, 200, 0), Point{108, 12}), ScrollNowhere);
}

TEST(ScrollBar, DraggingTheThumbMapsBackToPositions) {
  const ScrollBar bar = Bar(1000, 500, 0);
  EXPECT_EQ(ScrollBarPositionForThumb(bar, 26), 0);
  EXPECT_EQ(ScrollBarPositionForThumb(bar, 118), 500);
  // The thumb's top is 46 of 92 pixels down its travel, and half of 500 is 250. Tops beyond the
  // track give the nearest end.
  EXPECT_EQ(ScrollBarPositionForThumb(bar, 72), 250);
  EXPECT_EQ(ScrollBarPositionForThumb(bar, -100), 0);
  EXPECT_EQ(ScrollBarPositionForThumb(bar, 1000), 500);
  // A pixel of the thumb's travel (92) stands for about 5.4 positions.
  for (int position = 0; position <= 500; position += 50) {
    const Rect thumb = ScrollBarThumb(Bar(1000, 500, position));
    // Rounding the thumb to whole pixels can lose up to one pixel, so the way back may miss by
    // that much.
    EXPECT_NEAR(ScrollBarPositionForThumb(bar, thumb.top), position, 6) << position;
  }
}

TEST(ScrollBar, DrawsArrowsTrackAndThumb) {
  TestSurface s(200, 240, 24);
  DrawScrollBar(s.s, Bar(1000, 500, 0));
  EXPECT_EQ(s.At(108, 18), 0x000000u) << "the up arrow, black while it can scroll";
  EXPECT_EQ(s.At(101, 27), 0xffffffu) << "the thumb's light edge";
  int white = 0;
  int grey = 0;
  // The thumb ends at 118, so these rows show bare track: 840 pixels, about half of each colour.
  for (int y = 130; y < 200; ++y) {
    for (int x = 102; x < 114; ++x) {
      white += s.At(x, y) == 0xffffffu;
      grey += s.At(x, y) == 0xc0c0c0u;
    }
  }
  EXPECT_NEAR(white, grey, 2) << "the track is checkered";
  TestSurface still(200, 240, 24);
  DrawScrollBar(still.s, Bar(100, 500, 0));
  EXPECT_EQ(still.At(108, 18), 0x808080u) << "greyed when everything is in view";
}

}  // namespace
