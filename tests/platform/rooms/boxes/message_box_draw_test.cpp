/*
 * Lays out message boxes of different text lengths and checks the geometry without opening a
 * window. Each case goes through LayOutBox with a usual text width and a largest client size, and
 * the resulting lines are then followed through the text and measured again in the system font.
 * The cases cover the ways a text can be made to fit: wrapping at the usual width, growing wider,
 * breaking inside a word and, when nothing else helps, cutting the text with an ellipsis.
 */
#include "platform/rooms/boxes/message_box_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "platform/font.h"
#include "platform/window_frame.h"

namespace {

constexpr int UsualWidth = 400;
// The text's left edge and right margin in the client area.
constexpr int TextLeft = 56;
constexpr int RightMargin = 12;

int Measure(const char* text, int count) { return FontMeasureText(SystemFont(0), text, count); }

// The closing "end" keeps the text from finishing with a space. A space passed over at the very
// end would leave the last line one short of text.size(), and LinesRunThroughTheText would fail.
std::string Words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i % 7 == 3 ? "casino " : "word ");
  return text + "end";
}

std::string ShortLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
  return text + "last";
}

struct LayoutCase {
  const char* name;
  std::string text;
  int maxWidth;
  int maxHeight;
  bool wider;      // some line is wider than the usual width
  bool truncated;  // the text is taller than the desktop allows
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw
// contents.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class BoxLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Lines follow each other through the text, passing over only the space or
// line break where one was cut, and none is wider than the text may be.
::testing::AssertionResult LinesRunThroughTheText(const std::string& text, const BoxLayout& layout,
                                                  int widest) {
  int at = 0;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const BoxLine& line = layout.lines[i];
    // A line may start right where the previous one ended, as happens when a long word is broken
    // inside. Otherwise exactly one character may be skipped: in "ab cd" the first line ends at 2
    // and the second starts at 3, past the space.
    if (line.start != at) {
      const char passed = text[at];
      if (line.start != at + 1 || (passed != ' ' && passed != '\n')) {
        return ::testing::AssertionFailure() << "line " << i << " starts at " << line.start
                                             << ", the text before it ends at " << at;
      }
    }
    if (Measure(text.c_str() + line.start, line.length) > widest) {
      return ::testing::AssertionFailure() << "line " << i << " is wider than " << widest;
    }
    at = line.start + line.length;
  }
  // A truncated layout stops before the end of the text, so only a full one must reach it.
  if (!layout.truncated && at != static_cast<int>(text.size())) {
    return ::testing::AssertionFailure() << "the lines end at " << at << " of " << text.size();
  }
  return ::testing::AssertionSuccess();
}

TEST_P(BoxLayoutTest, TextWrapsInsideABoxThatFitsTheDesktop) {
  const LayoutCase& c = GetParam();
  BoxRecord box{};
  std::strcpy(box.caption, "Attention!");
  box.text = c.text.c_str();
  box.buttonCount = 1;
  BoxLayout layout;
  LayOutBox(box, UsualWidth, c.maxWidth, c.maxHeight, &layout);
  // For a desktop width of 632 this gives 632 - 56 - 12 = 564.
  const int widest = c.maxWidth - TextLeft - RightMargin;
  EXPECT_TRUE(LinesRunThroughTheText(c.text, layout, widest));
  EXPECT_LE(layout.clientWidth, c.maxWidth);
  EXPECT_LE(layout.clientHeight, c.maxHeight);
  EXPECT_EQ(layout.truncated, c.truncated ? 1 : 0);
  int widestLine = 0;
  for (const BoxLine& line : layout.lines) {
    widestLine = std::max(widestLine, Measure(c.text.c_str() + line.start, line.length));
  }
  EXPECT_EQ(widestLine > UsualWidth, c.wider) << widestLine;
  const int lineCount = static_cast<int>(layout.lines.size());
  EXPECT_GE(layout.buttonRects[0].top, layout.textTop + lineCount * layout.lineHeight)
      << "the text stays above the buttons";
  if (c.truncated) {
    const BoxLine& last = layout.lines.back();
    // The dots are drawn after the last kept line, so that line and the dots together must end by
    // the right margin, at 620 for a width of 632.
    EXPECT_LE(TextLeft + Measure(c.text.c_str() + last.start, last.length) + Measure("...", 3),
              c.maxWidth - RightMargin)
        << "the ellipsis fits";
    // One more line would have gone past the height limit, so the text was not cut sooner than
    // necessary.
    EXPECT_GT(layout.clientHeight + layout.lineHeight, c.maxHeight) << "no room is left over";
  }
}

// Growing wider helps only where wrapping made the lines. The 201 short lines end at their own
// line breaks, so that box keeps the usual width and is truncated, while the 400 words fit once
// the lines are longer. A single word too wide for a line is broken inside and needs no extra
// width.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, BoxLayoutTest,
    ::testing::Values(
        LayoutCase{"OneLine", "Out of credits.", 632, 453, false, false},
        LayoutCase{"SeveralLinesOfTheUsualWidth", Words(60), 632, 453, false, false},
        LayoutCase{"TooTallForTheUsualWidthGrowsWider", Words(400), 632, 453, true, false},
        LayoutCase{"MoreLinesThanOnceWereKept", ShortLines(80), 632, 1400, false, false},
        LayoutCase{"OneWordWiderThanTheDesktop", std::string(300, 'W'), 632, 453, false, false},
        LayoutCase{"TallerThanTheDesktopAtAnyWidth", ShortLines(200), 632, 453, false, true},
        LayoutCase{"LongPathBreaksInsideIt",
                   "Could not open /" + std::string(250, 'd') + "/Untitled.dmr.", 632, 453, false,
                   false}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
      // These become part of the test names, where GoogleTest accepts only letters, digits and
      // underscores.
      return std::string(param.param.name);
    });

}  // namespace
