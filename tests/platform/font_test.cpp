/*
 * Measures and draws text with the platform's fonts and checks the outcome by its pixels. Drawing
 * goes to a small surface in memory; InkOf then reduces it to a pixel count and a bounding box,
 * while DrawnAlone keeps the whole picture so that two texts can be compared. The expected values
 * are mostly ranges or relations between two drawings, since exact pixels depend on the installed
 * fonts.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/test_surface.h"

namespace {

FontSpec Face(const char* name, int family, int height = 12) {
  return FontSpec{name, family, height, FontWeightNormal, 0, 0, 0, 0};
}

// Right and bottom are exclusive, so right - left is the width. The starting values lie outside
// any surface, which lets the first pixel set all four edges; without ink, left stays greater than
// right.
struct Ink {
  int count = 0;
  int left = 1 << 30;
  int top = 1 << 30;
  int right = -1;
  int bottom = -1;
  bool onlyValue = true;
};

// Pixels whose first byte is not 0, checked against value.
Ink InkOf(const Surface& s, unsigned char value) {
  Ink ink;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const unsigned char* p = SurfacePixelAddress(s, x, y);
      if (p[0] == 0) continue;
      ++ink.count;
      ink.onlyValue = ink.onlyValue && p[0] == value;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  }
  return ink;
}

}  // namespace

TEST(Font, FaceNamesMapToInstalledFontsOfTheirKind) {
  struct Case {
    const char* name;
    int family;
    const char* expected;
  };
  // The first two rows pass a family that does not describe the face, so a known name must count
  // for more than the family. The family decides only for an unknown name, as in the check after
  // the loop.
  const Case cases[] = {
      {"Arial", FontFamilyModern, "Liberation Sans"},
      {"Courier New", FontFamilyModern, "Liberation Mono"},
      {"MS San Serif", FontFamilySwiss, "Liberation Sans"},
      {"MS Sans Serif", FontFamilySwiss, "Liberation Sans"},
      {"MS Serif", FontFamilyRoman, "Liberation Serif"},
      {"Brush Script MT", FontFamilyScript, "Kaushan Script"},
      {"Times New Roman", FontFamilyRoman, "Liberation Serif"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(FontResolvedFamily(Face(c.name, c.family))), c.expected) << c.name;
  }
  const std::string unknownSerif = FontResolvedFamily(Face("No Such Face", FontFamilyRoman));
  EXPECT_NE(unknownSerif.find("Serif"), std::string::npos) << unknownSerif;
}

TEST(Font, MetricsGrowWithTheCharacterHeight) {
  const FontMetrics small = FontGetMetrics(Face("Arial", FontFamilyModern, 12));
  const FontMetrics large = FontGetMetrics(Face("Arial", FontFamilyModern, 48));
  EXPECT_EQ(small.height, small.ascent + small.descent);
  EXPECT_GE(small.height, 13);
  EXPECT_LE(small.height, 15);
  // Rounding in the small height is multiplied by four as well, hence the margin of 4.
  EXPECT_NEAR(large.height, 4 * small.height, 4);
  // The requested height is that of the characters without the internal leading, not of the whole
  // line.
  EXPECT_EQ(large.height - large.internalLeading, 48);
}

TEST(Font, DrawnTextIsOneColourOnATransparentBackground) {
  TestSurface s(120, 30, 24);
  // Starts from black, so that whatever is not black afterwards is text.
  for (int i = 0; i < s.s.stride * 30; ++i) s.s.pixels[i] = 0;
  const FontSpec spec = Face("Arial", FontFamilyModern, 16);
  FontDrawText(s.s, spec, 5, 5, "Bet Max", 7, 0x0000c8, TextAlignLeft, nullptr);
  const Ink ink = InkOf(s.s, 0);  // blue byte 0: count red pixels instead
  int red = 0;
  int other = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 120; ++x) {
      const unsigned char* p = SurfacePixelAddress(s.s, x, y);
      // The colour holds red in its low byte, while a pixel in memory is blue, green, red, so
      // 0x0000c8 appears as 0xc8 in p[2]. A smoothed edge would give a weaker red and count as
      // other.
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
      (p[2] == 0xc8 && p[1] == 0 && p[0] == 0 ? red : other) += 1;
    }
  }
  EXPECT_EQ(ink.count, 0);
  EXPECT_GT(red, 40);
  EXPECT_EQ(other, 0);
}

TEST(Font, EightBitTargetsTakeTheNearestEntry) {
  PaletteEntry colors[256];
  // Entry i is a red of strength i, so the colour 0x000078 has an exact match at index 0x78.
  for (int i = 0; i < 256; ++i) colors[i] = {static_cast<uint8_t>(i), 0, 0, 0};
  TestSurface s(80, 20, 8);
  FontDrawText(s.s, Face("Arial", FontFamilyModern), 2, 2, "Draw", 4, 0x000078, TextAlignLeft,
               colors);
  const Ink ink = InkOf(s.s, 0x78);
  EXPECT_GT(ink.count, 20);
  EXPECT_TRUE(ink.onlyValue);
}

TEST(Font, TextIsClippedToTheSurface) {
  TestSurface s(20, 10, 8);
  const char* text = "Clipped on every side";
  // Starts above and to the left of the surface and is too large for it, so the text crosses all
  // four edges. Some ink must still land inside.
  FontDrawText(s.s, Face("Arial", FontFamilyModern, 24), -7, -9, text, 21, 0xffffff, TextAlignLeft,
               nullptr);
  EXPECT_GT(InkOf(s.s, 255).count, 0);
}

TEST(Font, CountLimitsTheTextAndStopsAtItsEnd) {
  const FontSpec spec = Face("Arial", FontFamilyModern);
  EXPECT_EQ(FontMeasureText(spec, "Pair of Jacks", 4), FontMeasureText(spec, "Pair", 4));
  // A count beyond the string's end must stop at its null and not read on to 400.
  EXPECT_EQ(FontMeasureText(spec, "Pair", 400), FontMeasureText(spec, "Pair", 4));
  EXPECT_EQ(FontMeasureText(spec, "Pair", 0), 0);
  EXPECT_EQ(FontMeasureText(spec, nullptr, 3), 0);
  TestSurface s(60, 20, 8);
  FontDrawText(s.s, spec, 2, 2, "Pair", 0, 0xffffff, TextAlignLeft, nullptr);
  EXPECT_EQ(InkOf(s.s, 255).count, 0);
}

TEST(Font, BaselineAlignmentPutsTheBaselineAtY) {
  TestSurface s(60, 40, 8);
  FontDrawText(s.s, Face("Arial", FontFamilyModern, 20), 2, 25, "HHH", 3, 0xffffff,
               TextAlignBaseline, nullptr);
  const Ink ink = InkOf(s.s, 255);
  // H has nothing below the baseline, so the lowest row with ink is 24 and the exclusive bottom is
  // 25.
  EXPECT_EQ(ink.bottom, 25);
  EXPECT_NEAR(ink.top, 25 - 14, 2);  // cap height of a 20-pixel em
}

TEST(Font, EscapementTurnsTheLine) {
  TestSurface flat(200, 200, 8);
  TestSurface turned(200, 200, 8);
  FontSpec spec = Face("Arial", FontFamilyModern, 16);
  FontDrawText(flat.s, spec, 50, 150, "WWWWWW", 6, 0xffffff, TextAlignLeft, nullptr);
  // 900 is a quarter turn, so the width and height of the ink change places, give or take a few
  // pixels.
  spec.escapement = 900;
  FontDrawText(turned.s, spec, 50, 150, "WWWWWW", 6, 0xffffff, TextAlignLeft, nullptr);
  const Ink a = InkOf(flat.s, 255);
  const Ink b = InkOf(turned.s, 255);
  EXPECT_NEAR(b.bottom - b.top, a.right - a.left, 3);
  EXPECT_NEAR(b.right - b.left, a.bottom - a.top, 3);
  EXPECT_LE(b.bottom, 151);  // the line runs upwards from the reference point
  // Turned glyphs are rasterised anew, so the number of pixels may differ by up to a tenth.
  EXPECT_NEAR(a.count, b.count, a.count / 10);
}

namespace {

// The pixels of text drawn alone in white, and its measured width.
struct Drawn {
  // One char a pixel, row by row, 1 for ink and 0 for none, so finding a '\1' means that something
  // was drawn.
  std::string pixels;
  int width;
};

Drawn DrawnAlone(const FontSpec& spec, const std::string& text) {
  TestSurface s(80, 30, 8);
  const int count = static_cast<int>(text.size());
  FontDrawText(s.s, spec, 4, 4, text.c_str(), count, 0xffffff, TextAlignLeft, nullptr);
  std::string pixels;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 80; ++x) pixels += static_cast<char>(s.At(x, y) != 0);
  }
  return Drawn{pixels, FontMeasureText(spec, text.c_str(), count)};
}

}  // namespace

TEST(Font, TextIsUtf8AndEachCharacterIsOneGlyph) {
  const FontSpec spec = Face("Arial", FontFamilyModern, 16);
  for (const char* letter : {"\xd0\x96", "\xd0\x98", "\xd0\xb3", "\xc3\xa9"}) {
    const Drawn whole = DrawnAlone(spec, letter);
    // The letter's first byte without its second is not valid UTF-8. It takes a glyph of its own
    // before the "?", so a letter decoded whole must be narrower than this pair.
    const Drawn bytes = DrawnAlone(spec, std::string(1, letter[0]) + "?");
    EXPECT_NE(whole.pixels.find('\1'), std::string::npos) << letter;
    EXPECT_NE(whole.pixels, DrawnAlone(spec, "?").pixels) << letter;
    EXPECT_LT(whole.width, bytes.width) << letter;
  }
  // The same letters, in words, are the words' pixels: one glyph each.
  const Drawn word = DrawnAlone(spec, "\xd0\x98\xd0\xb3\xd1\x80\xd0\xb0");
  // Eight bytes are four letters, split here after the second. The sum matches only if no byte is
  // measured by itself and the split falls between characters.
  EXPECT_EQ(word.width, DrawnAlone(spec, "\xd0\x98\xd0\xb3").width +
                            DrawnAlone(spec, "\xd1\x80\xd0\xb0").width);
}

// Which installed faces cover a character is the system's: these two are
// Linux's (fontconfig with the faces of the test machine's setup).
TEST(Font, ACharacterTheFaceLacksIsDrawnFromAnotherFace) {
  const FontSpec spec = Face("Arial", FontFamilyModern, 16);
  const Drawn armenian = DrawnAlone(spec, "\xd4\xb1");  // U+0531, not in Liberation Sans
  // The byte 0xff never occurs in UTF-8, so it stands for a character that cannot be drawn. A
  // picture unlike this one shows that a real glyph was found.
  const Drawn box = DrawnAlone(spec, "\xff");
  EXPECT_NE(armenian.pixels.find('\1'), std::string::npos);
  EXPECT_NE(armenian.pixels, box.pixels);
  EXPECT_GT(armenian.width, 0);
}

TEST(Font, ACharacterNoFaceHasIsOneMissingGlyphBox) {
  const FontSpec spec = Face("Arial", FontFamilyModern, 16);
  const Drawn box = DrawnAlone(spec, "\xff");
  EXPECT_NE(box.pixels.find('\1'), std::string::npos) << "the box is drawn";
  // These take two, four and one bytes, yet each must give a single box of the same width, not one
  // box a byte.
  for (const char* missing : {"\xcd\xb8", "\xf4\x8f\xbf\xbd", "\x80"}) {
    const Drawn drawn = DrawnAlone(spec, missing);  // U+0378, U+10FFFD, a stray byte
    EXPECT_EQ(drawn.pixels, box.pixels) << missing;
    EXPECT_EQ(drawn.width, box.width) << missing;
  }
}
