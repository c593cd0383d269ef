/*
 * Checks tb_DrawStyledText by drawing yellow text on a plain bitmap and reading the pixels back.
 * Each case starts with a fresh canvas at font size 12; Draw paints or only measures, and
 * CanvasInk reduces the result to a bounding box and a pixel count that are compared with the
 * returned width or with another drawing. Clear must come between drawings that are inspected
 * separately, and it leaves font, size and style as they were. The window case reads the headless
 * screen instead of the canvas.
 */
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/paint.h"

namespace {

constexpr uint32_t Background = 0x204060;

// The smallest rectangle holding every pixel that is not the background, and
// how many there are; all zero when there are none.
struct Ink {
  Rect box;
  int count;
  bool onlyColor;  // every inked pixel is exactly the expected colour
};

Ink FindInk(BitmapId id, int width, int height, uint32_t color) {
  // The box starts inside out, so the first inked pixel sets all four sides: (5, 7) gives {5, 7,
  // 6, 8}. Right and bottom are exclusive.
  Ink ink{{width, height, 0, 0}, 0, true};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = BitmapPixel(id, x, y);
      if (p == Background) continue;
      ++ink.count;
      ink.onlyColor = ink.onlyColor && p == color;
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                 std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
    }
  }
  if (ink.count == 0) ink.box = {0, 0, 0, 0};
  return ink;
}

}  // namespace

class Text : public ToolkitTest {
 protected:
  void SetUp() override {
    // The base class starts the desktop and toolkit, which must be up before Solid can make a
    // bitmap.
    ToolkitTest::SetUp();
    canvas = Solid(PictureA, 640, 80, Background);
    // Channels are given in 16 bits; this is the 0xffff00 that CanvasInk expects.
    tb_SetForeColor(canvas, 0xffff, 0xffff, 0);
    tb_SetFontSize(canvas, 12);
  }

  int Draw(const char* text, int x, int y, int hAlign, int vAlign, int draw = 1) {
    return tb_DrawStyledText(canvas, x, y, text, static_cast<int>(strlen(text)), 0, draw, hAlign,
                             vAlign);
  }

  Ink CanvasInk() const { return FindInk(canvas, 640, 80, 0xffff00); }

  void Clear() {
    // The fill has to come out as exactly Background (32, 64, 96 is 0x20, 0x40, 0x60), or FindInk
    // would count the cleared canvas as ink.
    tb_SetForeColor(canvas, 32 * 255, 64 * 255, 96 * 255);
    const Rect all = {0, 0, 640, 80};
    tb_PaintRect(canvas, &all);
    // The fill used the foreground colour, so the text's yellow has to be set again.
    tb_SetForeColor(canvas, 0xffff, 0xffff, 0);
  }

  BitmapId canvas = NoId;
};

TEST_F(Text, EachHorizontalAlignmentPlacesTheMeasuredWidth) {
  const char* label = "Full House";
  struct Case {
    int hAlign;
    int left;   // where the text's box starts, given its width w below
    int right;  // where it ends
  };
  const int w = Draw(label, 0, 0, 0, 0, 0);
  ASSERT_GT(w, 40);
  // Alignment 0 starts at x, 1 ends there and 2 centres on it. With w = 61 the centred box runs
  // from 420 to 481, the odd pixel falling on the right.
  const Case cases[] = {{0, 450, 450 + w}, {1, 450 - w, 450}, {2, 450 - w / 2, 450 - w / 2 + w}};
  for (const Case& c : cases) {
    Clear();
    EXPECT_EQ(Draw(label, 450, 10, c.hAlign, 0), w);
    const Ink ink = CanvasInk();
    EXPECT_TRUE(ink.onlyColor);
    // The ink lies inside the text's box and fills it but for the side
    // bearings of the first and last letters.
    EXPECT_GE(ink.box.left, c.left) << c.hAlign;
    EXPECT_LE(ink.box.left, c.left + 2) << c.hAlign;
    EXPECT_LE(ink.box.right, c.right) << c.hAlign;
    EXPECT_GE(ink.box.right, c.right - 2) << c.hAlign;
  }
}

TEST_F(Text, VerticalAlignmentPutsYAtTheTopOrTheBottom) {
  Draw("Hg", 100, 30, 0, 0);
  const Ink top = CanvasInk();
  EXPECT_GE(top.box.top, 30);
  // The slack allows for the empty rows between the top of the text's box and its capitals.
  EXPECT_LE(top.box.top, 30 + 4);
  Clear();
  Draw("Hg", 100, 30, 0, 1);
  const Ink bottom = CanvasInk();
  EXPECT_LE(bottom.box.bottom, 30);
  EXPECT_GE(bottom.box.bottom, 30 - 3);
}

TEST_F(Text, DrawZeroPaintsNothingButMeasures) {
  const int measured = Draw("Royal Flush", 10, 10, 0, 0, 0);
  EXPECT_EQ(CanvasInk().count, 0);
  EXPECT_EQ(Draw("Royal Flush", 10, 10, 0, 0, 1), measured);
  EXPECT_GT(CanvasInk().count, 0);
  EXPECT_LT(Draw("Royal", 10, 10, 0, 0, 0), measured);
  // The byte count decides where the text ends, not the terminator: 5 cuts the string to "Royal".
  EXPECT_EQ(tb_DrawStyledText(canvas, 10, 10, "Royal Flush", 5, 0, 0, 0, 0),
            Draw("Royal", 10, 10, 0, 0, 0));
}

TEST_F(Text, BoldTwelveIsTwelvePixelsHighAndHeavier) {
  // H reaches cap height and g goes below the baseline, so the two letters span the full height of
  // the ink.
  Draw("Hg", 50, 20, 0, 0);
  const Ink regular = CanvasInk();
  Clear();
  tb_SetFontStyle(canvas, 1);
  Draw("Hg", 50, 20, 0, 0);
  const Ink bold = CanvasInk();
  for (const Ink& ink : {regular, bold}) {
    // Cap height plus descender of a 12-pixel em.
    EXPECT_GE(ink.box.bottom - ink.box.top, 10);
    EXPECT_LE(ink.box.bottom - ink.box.top, 12);
  }
  EXPECT_GT(bold.count, regular.count + 5);
  Clear();
  tb_SetFontSize(canvas, 24);
  Draw("Hg", 50, 20, 0, 0);
  const int tall = CanvasInk().box.bottom - CanvasInk().box.top;
  // Style 1 is still set, so this compares bold at 24 with regular at 12: a regular height of 11
  // asks for at least 20.
  EXPECT_GE(tall, 2 * (regular.box.bottom - regular.box.top) - 2);
}

TEST_F(Text, FaceNumbersOutsideTheTableAreArialAndStyleFiveIsPlain) {
  struct Drawn {
    int face;
    int style;
    Ink ink;
  };
  // Sets both face and style on every call, so no drawing inherits them from the one before.
  auto draw = [&](int face, int style) {
    Clear();
    tb_SetFont(canvas, face);
    tb_SetFontStyle(canvas, style);
    Draw("Jacks or Better 25", 20, 20, 0, 0);
    return CanvasInk();
  };
  const Ink arial = draw(0, 0);
  for (const Drawn& d :
       {Drawn{9, 0, draw(9, 0)}, Drawn{-1, 0, draw(-1, 0)}, Drawn{0, 5, draw(0, 5)}}) {
    EXPECT_EQ(d.ink.count, arial.count) << d.face << " " << d.style;
    EXPECT_EQ(d.ink.box.right, arial.box.right) << d.face << " " << d.style;
  }
  // Courier New and Brush Script MT have faces of their own; MS San Serif is
  // the sans that Arial is, and MS Serif the serif of Times New Roman.
  const Ink courier = draw(1, 0);
  const Ink script = draw(4, 0);
  for (const Ink& other : {courier, script}) {
    EXPECT_GT(other.count, 0);
    // Two faces may ink equally many pixels by chance, so a different right edge also counts as a
    // difference.
    EXPECT_TRUE(other.count != arial.count || other.box.right != arial.box.right);
  }
  EXPECT_EQ(draw(2, 0).count, arial.count);
  const Ink serif = draw(3, 0);
  EXPECT_EQ(draw(5, 0).count, serif.count);
  EXPECT_NE(serif.count, arial.count);
}

// The rows of the canvas inked without a gap over at least length pixels.
static std::vector<int> SolidRows(BitmapId canvas, int x, int length) {
  std::vector<int> rows;
  // Covers the canvas height; x + length must stay within its 640 columns.
  for (int y = 0; y < 80; ++y) {
    int run = 0;
    for (int i = 0; i < length; ++i) run += BitmapPixel(canvas, x + i, y) != Background;
    if (run == length) rows.push_back(y);
  }
  return rows;
}

TEST_F(Text, UnderlineAndStrikeoutDrawLinesAcrossTheText) {
  const int width = Draw("mmmm", 20, 20, 0, 0);
  // Plain letters leave gaps in every row, so a solid row found later can only come from the line.
  EXPECT_TRUE(SolidRows(canvas, 20, width).empty());
  int baseline = 0;
  // Style 3 has to come first: its underline gives the row that the strikeout is measured against.
  for (int style : {3, 4}) {
    Clear();
    tb_SetFontStyle(canvas, style);
    Draw("mmmm", 20, 20, 0, 0);
    const std::vector<int> rows = SolidRows(canvas, 20, width);
    ASSERT_FALSE(rows.empty()) << style;
    const Ink ink = CanvasInk();
    // The line covers the whole measured width, so unlike letters it leaves no side bearings.
    EXPECT_EQ(ink.box.left, 20);
    EXPECT_EQ(ink.box.right, 20 + width);
    if (style == 3) baseline = rows.front();
    if (style == 4) {
      // With the underline starting at row 34, the strikeout must end at row 31 or above.
      EXPECT_LT(rows.back(), baseline - 2);
    }
  }
}

TEST_F(Text, TextOnTheWindowShowsAtOnce) {
  const WindowId window = OpenMainWindow();
  tb_SetForeColor(window, 0xffff, 0xffff, 0xffff);
  tb_SetFontSize(window, 16);
  // Alignment 2 centres the text on x = 300, so the scan below, a full width to each side, holds
  // all of it.
  const int width = tb_DrawStyledText(window, 300, 200, "Deal", 4, 0, 1, 2, 0);
  int white = 0;
  for (int y = 200; y < 220; ++y) {
    // Read straight after the drawing call, with no repaint or flush in between.
    for (int x = 300 - width; x < 300 + width; ++x) white += HeadlessPixel(x, y) == 0xffffff;
  }
  EXPECT_GT(white, 20);
}

TEST_F(Text, AccessMarksTakeNoRoomInTheMeasure) {
  EXPECT_EQ(Draw("&Deal", 0, 0, 0, 0, 0), Draw("Deal", 0, 0, 0, 0, 0));
  const int ab = Draw("AB", 0, 0, 0, 0, 0);
  EXPECT_EQ(Draw("A&B", 0, 0, 0, 0, 0), ab);
  // A doubled mark does take room, unlike the single one above.
  EXPECT_GT(Draw("A&&B", 0, 0, 0, 0, 0), ab);
}

TEST_F(Text, RotatedTextRunsUpwards) {
  tb_SetFontSize(canvas, 12);
  // The returned width is the length along the text, so at 90 degrees it is compared with the
  // height of the ink.
  const int width = tb_DrawStyledText(canvas, 100, 70, "IIIIIIII", 8, 90.0, 1, 0, 1);
  const Ink ink = CanvasInk();
  EXPECT_LE(ink.box.right - ink.box.left, 14);
  EXPECT_GE(ink.box.bottom - ink.box.top, width - 4);
  // The bottom is exclusive, so the lowest inked row may be 70, the y the text starts from.
  EXPECT_LE(ink.box.bottom, 71);
}
