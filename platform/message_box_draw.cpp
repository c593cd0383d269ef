/*
 * Works out where the parts of a message box go and paints them. LayOutBox wraps the text first,
 * because the size of the wrapped text sets the client width and the top of the button row. It
 * keeps each line as an offset and a length into the box's text, so DrawBox must get the same text
 * that was laid out. Text is measured and drawn with the same SystemFont(0), which keeps the drawn
 * lines within the widths the layout was built on.
 */
#include "platform/message_box_draw.h"

#include <cmath>
#include <cstring>

#include "platform/control_draw.h"
#include "platform/font.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;

constexpr uint32_t IconYellow = ColorFromRgb(255, 255, 0);
constexpr uint32_t IconBlue = ColorFromRgb(0, 0, 255);
constexpr uint32_t IconWhite = ColorFromRgb(255, 255, 255);
constexpr uint32_t IconBlack = ColorFromRgb(0, 0, 0);

void Fill(Surface& s, int left, int top, int right, int bottom, uint32_t color) {
  // right and bottom are exclusive, and RasterFill clips to the surface. With no colour table
  // given, an 8-bit surface is matched against the system palette.
  RasterFill(s, Rect{left, top, right, bottom}, color, nullptr);
}

// Width of the line that starts at text and may take up to count bytes,
// cut at the last space that keeps it within width (or inside the word when
// the first word alone is too wide). Returns the bytes taken; *skip gets the
// bytes to pass over after it (the space or line break).
int FitLine(const char* text, int count, int width, int* skip) {
  const FontSpec font = SystemFont(0);
  int lastSpace = -1;
  // Measures ever longer prefixes until one is too wide. For "one two" with "one tw" as the first
  // that does not fit, lastSpace is 3: the line takes 3 bytes, skips the space, and the next line
  // starts at offset 4.
  for (int n = 1; n <= count; ++n) {
    if (text[n - 1] == '\n') {
      *skip = 1;
      // A line break at the very start gives 0 bytes with a skip of 1, which keeps blank lines.
      return n - 1;
    }
    // Noted before measuring, so a space that itself crosses the width can still end the line.
    if (text[n - 1] == ' ') lastSpace = n - 1;
    if (FontMeasureText(font, text, n) <= width) continue;
    // A space at offset 0 does not count, since breaking there would give an empty line.
    if (lastSpace > 0) {
      *skip = 1;
      return lastSpace;
    }
    *skip = 0;
    // Takes at least one byte even when a single character is too wide, otherwise WrapText would
    // never advance.
    return n > 1 ? n - 1 : 1;
  }
  *skip = 0;
  return count;
}

int WrapText(const char* text, int maxWidth, BoxLayout* out) {
  const int length = static_cast<int>(std::strlen(text));
  int widest = 0;
  out->lineCount = 0;
  // Empty text gives no lines and a width of 0. A line break at the very end adds no blank line,
  // because at has then reached length.
  for (int at = 0; at < length && out->lineCount < BoxMaxLines;) {
    int skip = 0;
    const int taken = FitLine(text + at, length - at, maxWidth, &skip);
    out->lineStart[out->lineCount] = at;
    out->lineLength[out->lineCount] = taken;
    ++out->lineCount;
    const int width = FontMeasureText(SystemFont(0), text + at, taken);
    if (width > widest) widest = width;
    at += taken + skip;
  }
  return widest;
}

}  // namespace

void LayOutBox(const BoxRecord& box, int maxTextWidth, BoxLayout* out) {
  *out = BoxLayout{};
  const int textWidth = WrapText(box.text, maxTextWidth, out);
  out->lineHeight = FontGetMetrics(SystemFont(0)).height;
  const int textHeight = out->lineCount * out->lineHeight;
  out->iconRect = Rect{Margin, Margin, Margin + IconSize, Margin + IconSize};
  out->textLeft = out->iconRect.right + Margin;
  out->textTop = textHeight < IconSize ? Margin + (IconSize - textHeight) / 2 : Margin;
  const int rowWidth = box.buttonCount * ButtonWidth + (box.buttonCount - 1) * ButtonGap;
  const int captionWidth =
      FontMeasureText(SystemFont(1), box.caption, static_cast<int>(std::strlen(box.caption)));
  // The widest of icon plus text, button row and caption decides the client width.
  int width = out->textLeft + textWidth + Margin;
  if (rowWidth + 2 * Margin > width) width = rowWidth + 2 * Margin;
  if (captionWidth + 2 * Margin > width) width = captionWidth + 2 * Margin;
  const int contentBottom = out->textTop + textHeight > out->iconRect.bottom
                                ? out->textTop + textHeight
                                : out->iconRect.bottom;
  const int rowTop = contentBottom + Margin + 2;
  int x = (width - rowWidth) / 2;
  for (int i = 0; i < box.buttonCount; ++i) {
    out->buttonRects[i] = Rect{x, rowTop, x + ButtonWidth, rowTop + ButtonHeight};
    x += ButtonWidth + ButtonGap;
  }
  out->clientWidth = width;
  out->clientHeight = rowTop + ButtonHeight + Margin;
}

namespace {

// A filled disc of the icon's size with a one-pixel rim.
void DrawDisc(Surface& s, const Rect& r, uint32_t rim, uint32_t inside) {
  const double radius = IconSize / 2.0;
  for (int row = 0; row < IconSize; ++row) {
    const double dy = row + 0.5 - radius;
    // Half the disc's width at the middle of this pixel row, rounded: row 0 has dy = -15.5 and
    // gives 4, row 15 has dy = -0.5 and gives the full 16.
    const int half = static_cast<int>(std::sqrt(radius * radius - dy * dy) + 0.5);
    const int cx = r.left + IconSize / 2;
    Fill(s, cx - half, r.top + row, cx + half, r.top + row + 1, rim);
    // One pixel less on either side leaves the rim showing.
    if (half > 1) Fill(s, cx - half + 1, r.top + row, cx + half - 1, r.top + row + 1, inside);
  }
  // The loop left six pixels in the middle of row 0 in the inside colour; this closes the rim
  // along the top.
  Fill(s, r.left + IconSize / 2 - 5, r.top, r.left + IconSize / 2 + 5, r.top + 1, rim);
}

// A warning triangle: point up, rim black, yellow inside, with "!".
void DrawExclamation(Surface& s, const Rect& r) {
  for (int row = 0; row < IconSize - 2; ++row) {
    // Grows by one every second row, from 1 to 15, so the last black row is 32 pixels wide and
    // fills the icon's width.
    const int half = (row + 2) / 2;
    const int cx = r.left + IconSize / 2;
    const int y = r.top + 1 + row;
    Fill(s, cx - half - 1, y, cx + half + 1, y + 1, IconBlack);
    // Yellow starts two pixels in from either black edge. The first two and last two rows stay
    // black and form the tip and the base.
    if (row > 1 && row < IconSize - 4) Fill(s, cx - half + 1, y, cx + half - 1, y + 1, IconYellow);
  }
  const int cx = r.left + IconSize / 2;
  Fill(s, cx - 2, r.top + 10, cx + 2, r.top + 22, IconBlack);
  Fill(s, cx - 2, r.top + 24, cx + 2, r.top + 28, IconBlack);
}

void DrawInformation(Surface& s, const Rect& r) {
  DrawDisc(s, r, IconBlack, IconWhite);
  const int cx = r.left + IconSize / 2;
  Fill(s, cx - 2, r.top + 6, cx + 2, r.top + 10, IconBlue);
  Fill(s, cx - 2, r.top + 13, cx + 2, r.top + 25, IconBlue);
  Fill(s, cx - 5, r.top + 13, cx, r.top + 15, IconBlue);
  Fill(s, cx - 5, r.top + 24, cx + 5, r.top + 26, IconBlue);
}

void DrawQuestion(Surface& s, const Rect& r) {
  DrawDisc(s, r, IconBlack, IconWhite);
  const FontSpec font{"Arial", FontFamilySwiss, 24, FontWeightBold, 0, 0, 0, 0};
  const FontMetrics m = FontGetMetrics(font);
  // The x given is the middle of the icon because the text is aligned to its centre; the y centres
  // the font's height and moves it down by one pixel.
  FontDrawText(s, font, r.left + IconSize / 2, r.top + (IconSize - m.height) / 2 + 1, "?", 1,
               IconBlue, TextAlignCenter | TextAlignTop, nullptr);
}

void DrawIcon(Surface& s, int icon, const Rect& r) {
  // Any other icon value draws nothing, though the layout still keeps the icon's space free.
  if (icon == IconExclamation) DrawExclamation(s, r);
  if (icon == IconInformation) DrawInformation(s, r);
  if (icon == IconQuestion) DrawQuestion(s, r);
}

}  // namespace

void DrawBox(Surface& client, const BoxRecord& box, const BoxLayout& layout, int focused,
             int pressed) {
  // Comes first, since it covers everything drawn before.
  Fill(client, 0, 0, client.width, client.height, FaceColor);
  DrawIcon(client, box.icon, layout.iconRect);
  const FontSpec font = SystemFont(0);
  for (int i = 0; i < layout.lineCount; ++i) {
    FontDrawText(client, font, layout.textLeft, layout.textTop + i * layout.lineHeight,
                 box.text + layout.lineStart[i], layout.lineLength[i], TextColor,
                 TextAlignLeft | TextAlignTop, nullptr);
  }
  for (int i = 0; i < box.buttonCount; ++i) {
    const char* label = box.buttonLabels[i];
    // Yes and No have their first letters as access letters.
    DrawPushButton(client, label, layout.buttonRects[i], i == 0, i == focused, i == pressed,
                   label[0] == 'Y' || label[0] == 'N');
  }
}
