#include "platform/rooms/boxes/message_box_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/rooms/boxes/control_draw.h"
#include "platform/font.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = PushButtonWidth;
constexpr int ButtonHeight = PushButtonHeight;
constexpr int ButtonGap = 6;

constexpr uint32_t IconYellow = ColorFromRgb(255, 255, 0);
constexpr uint32_t IconBlue = ColorFromRgb(0, 0, 255);
constexpr uint32_t IconWhite = ColorFromRgb(255, 255, 255);
constexpr uint32_t IconBlack = ColorFromRgb(0, 0, 0);

// Everything of the client area but the text's lines: the margins above
// and below the text, the gap above the buttons and the button row.
constexpr int FixedHeight = 3 * Margin + 2 + ButtonHeight;
constexpr char Ellipsis[] = "...";

void Fill(Surface& s, int left, int top, int right, int bottom, uint32_t color) {
  RasterFill(s, Rect{left, top, right, bottom}, color, nullptr);
}

int Measure(const char* text, int count) { return FontMeasureText(SystemFont(0), text, count); }

// The longest prefix of the count bytes at text no wider than width. A
// prefix only grows wider with its length, so the search doubles and then
// halves instead of measuring every length.
int LongestFit(const char* text, int count, int width) {
  int fits = 0;
  int fails = count + 1;
  for (int n = 16; n < count; n *= 2) {
    if (Measure(text, n) > width) {
      fails = n;
      break;
    }
    fits = n;
  }
  if (fails > count) {
    if (Measure(text, count) <= width) return count;
    fails = count;
  }
  while (fails - fits > 1) {
    const int middle = (fits + fails) / 2;
    if (Measure(text, middle) <= width) {
      fits = middle;
    } else {
      fails = middle;
    }
  }
  return fits;
}

// The line that starts at text and may take up to count bytes: up to a line
// break, else cut at the last space that keeps it within width (or the
// space just after), else inside the word. Returns the bytes taken; *skip
// gets the bytes to pass over after it (the space or line break).
int FitLine(const char* text, int count, int width, int* skip) {
  const auto* lineBreak = static_cast<const char*>(std::memchr(text, '\n', count));
  const int end = lineBreak != nullptr ? static_cast<int>(lineBreak - text) : count;
  const int fit = LongestFit(text, end, width);
  if (fit == end) {
    *skip = lineBreak != nullptr ? 1 : 0;
    return end;
  }
  for (int i = fit; i > 0; --i) {
    if (text[i] == ' ') {
      *skip = 1;
      return i;
    }
  }
  *skip = 0;
  return fit > 0 ? fit : 1;
}

// Wraps text into at most maxLines lines of width; returns 1 when they hold
// all of it.
int WrapText(const char* text, int length, int width, int maxLines, BoxLayout* out) {
  out->lines.clear();
  int at = 0;
  while (at < length && static_cast<int>(out->lines.size()) < maxLines) {
    int skip = 0;
    const int taken = FitLine(text + at, length - at, width, &skip);
    out->lines.push_back(BoxLine{at, taken});
    at += taken + skip;
  }
  return at >= length;
}

// Keeps the first lines that fit and makes room for the ellipsis on the
// last of them.
void CutToLines(const char* text, int length, int width, int lines, BoxLayout* out) {
  out->lines.resize(lines);
  out->truncated = 1;
  BoxLine& last = out->lines.back();
  int skip = 0;
  last.length = FitLine(text + last.start, length - last.start,
                        width - Measure(Ellipsis, sizeof Ellipsis - 1), &skip);
}

int WidestLine(const char* text, const BoxLayout& layout) {
  int widest = 0;
  for (const BoxLine& line : layout.lines) {
    const int width = Measure(text + line.start, line.length);
    if (width > widest) widest = width;
  }
  if (layout.truncated) {
    const BoxLine& last = layout.lines.back();
    const int width =
        Measure(text + last.start, last.length) + Measure(Ellipsis, sizeof Ellipsis - 1);
    if (width > widest) widest = width;
  }
  return widest;
}

// Lines of the usual width while they fit the height, else of the widest the
// desktop allows, else as many of those as fit.
int WrapToFit(const char* text, int usualWidth, int widestWidth, int maxLines, BoxLayout* out) {
  const int length = static_cast<int>(std::strlen(text));
  if (WrapText(text, length, usualWidth, maxLines, out)) return WidestLine(text, *out);
  if (!WrapText(text, length, widestWidth, maxLines, out)) {
    CutToLines(text, length, widestWidth, maxLines, out);
  }
  return WidestLine(text, *out);
}

}  // namespace

void LayOutBox(const BoxRecord& box, int usualTextWidth, int maxWidth, int maxHeight,
               BoxLayout* out) {
  *out = BoxLayout{};
  out->lineHeight = FontGetMetrics(SystemFont(0)).height;
  out->iconRect = Rect{Margin, Margin, Margin + IconSize, Margin + IconSize};
  out->textLeft = out->iconRect.right + Margin;
  const int widestText = std::max(usualTextWidth, maxWidth - out->textLeft - Margin);
  const int maxLines = std::max(1, (maxHeight - FixedHeight) / out->lineHeight);
  const int textWidth = WrapToFit(box.text, usualTextWidth, widestText, maxLines, out);
  const int textHeight = static_cast<int>(out->lines.size()) * out->lineHeight;
  out->textTop = textHeight < IconSize ? Margin + (IconSize - textHeight) / 2 : Margin;
  const int rowWidth = box.buttonCount * ButtonWidth + (box.buttonCount - 1) * ButtonGap;
  const int captionWidth =
      FontMeasureText(SystemFont(1), box.caption, static_cast<int>(std::strlen(box.caption)));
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
    const int half = static_cast<int>(std::sqrt(radius * radius - dy * dy) + 0.5);
    const int cx = r.left + IconSize / 2;
    Fill(s, cx - half, r.top + row, cx + half, r.top + row + 1, rim);
    if (half > 1) Fill(s, cx - half + 1, r.top + row, cx + half - 1, r.top + row + 1, inside);
  }
  Fill(s, r.left + IconSize / 2 - 5, r.top, r.left + IconSize / 2 + 5, r.top + 1, rim);
}

// A warning triangle: point up, rim black, yellow inside, with "!".
void DrawExclamation(Surface& s, const Rect& r) {
  for (int row = 0; row < IconSize - 2; ++row) {
    const int half = (row + 2) / 2;
    const int cx = r.left + IconSize / 2;
    const int y = r.top + 1 + row;
    Fill(s, cx - half - 1, y, cx + half + 1, y + 1, IconBlack);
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
  FontDrawText(s, font, r.left + IconSize / 2, r.top + (IconSize - m.height) / 2 + 1, "?", 1,
               IconBlue, TextAlignCenter | TextAlignTop, nullptr);
}

void DrawIcon(Surface& s, int icon, const Rect& r) {
  if (icon == IconExclamation) DrawExclamation(s, r);
  if (icon == IconInformation) DrawInformation(s, r);
  if (icon == IconQuestion) DrawQuestion(s, r);
}

}  // namespace

void DrawBox(Surface& client, const BoxRecord& box, const BoxLayout& layout, int focused,
             int pressed) {
  Fill(client, 0, 0, client.width, client.height, FaceColor);
  DrawIcon(client, box.icon, layout.iconRect);
  const FontSpec font = SystemFont(0);
  int y = layout.textTop;
  for (const BoxLine& line : layout.lines) {
    FontDrawText(client, font, layout.textLeft, y, box.text + line.start, line.length, TextColor,
                 TextAlignLeft | TextAlignTop, nullptr);
    y += layout.lineHeight;
  }
  if (layout.truncated) {
    const BoxLine& last = layout.lines.back();
    FontDrawText(client, font, layout.textLeft + Measure(box.text + last.start, last.length),
                 y - layout.lineHeight, Ellipsis, sizeof Ellipsis - 1, TextColor,
                 TextAlignLeft | TextAlignTop, nullptr);
  }
  for (int i = 0; i < box.buttonCount; ++i) {
    const char* label = box.buttonLabels[i];
    // Yes and No have their first letters as access letters.
    DrawPushButton(client, label, layout.buttonRects[i], i == 0, i == focused, i == pressed,
                   label[0] == 'Y' || label[0] == 'N');
  }
}
