/*
 * Measures a menu, paints it and finds the item under a point. LayOutMenu stacks the items into a
 * MenuLayout, and both DrawMenu and MenuItemAt read it, so the pointer meets the same edges that
 * are drawn. A layout fits the menu it was made from and has to be made again when items or texts
 * change. Ampersands are interpreted in DisplayText alone, which keeps measured width, drawn text
 * and access letter in step.
 */
#include "platform/rooms/menu/popup_menu_draw.h"

#include <cstring>

#include "platform/rooms/boxes/control_draw.h"
#include "platform/font.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"

namespace {

constexpr int Border = 3;        // two edge lines and a line of face
constexpr int CheckColumn = 17;  // left of the text, holds the check mark
constexpr int ArrowColumn = 17;  // right of the text, holds a submenu's arrow
constexpr int TextGap = 12;
constexpr int SeparatorHeight = 9;
constexpr int MinItemHeight = 17;

constexpr uint32_t HighlightFace = CaptionColor;
constexpr uint32_t HighlightText = CaptionTextColor;

// The check mark, seven pixels square.
const char* const CheckRows[] = {"......#", ".....##", "#...###", "##.###.",
                                 "#####..", ".###...", "..#...."};
constexpr int CheckSize = 7;
static_assert(sizeof CheckRows / sizeof CheckRows[0] == CheckSize);

void Fill(Surface& s, int left, int top, int right, int bottom, uint32_t color) {
  RasterFill(s, Rect{left, top, right, bottom}, color, nullptr);
}

int ItemHeight() {
  // A font 13 pixels high gives items of 18; one of 11 would give 16 and is raised to the minimum
  // of 17.
  const int h = FontGetMetrics(SystemFont(0)).height + 5;
  return h > MinItemHeight ? h : MinItemHeight;
}

// The text without its ampersands; *access gets the index in it of the
// access letter, -1 for none. Returns the length.
int DisplayText(const char* text, char* out, int size, int* access) {
  int n = 0;
  *access = -1;
  for (const char* p = text; *p != '\0' && n < size - 1; ++p) {
    // A doubled ampersand shows as one, and a single one at the very end is shown as it is. "Save
    // && E&xit" becomes "Save & Exit" with *access 8.
    if (*p == '&' && p[1] != '\0') {
      ++p;
      // The first marked letter wins; later marks are dropped from the text without effect.
      if (*p != '&' && *access < 0) *access = n;
    }
    out[n++] = *p;
  }
  out[n] = '\0';
  return n;
}

int TextWidth(const char* text) {
  char shown[MenuTextSize];
  int access = 0;
  const int n = DisplayText(text, shown, sizeof shown, &access);
  return FontMeasureText(SystemFont(0), shown, n);
}

void DrawText(Surface& s, const char* text, int x, int y, uint32_t color) {
  const FontSpec font = SystemFont(0);
  char shown[MenuTextSize];
  int access = -1;
  const int n = DisplayText(text, shown, sizeof shown, &access);
  FontDrawText(s, font, x, y, shown, n, color, TextAlignLeft | TextAlignTop, nullptr);
  if (access < 0) return;
  // The width of the text before the access letter gives the start of its underline.
  const int left = x + FontMeasureText(font, shown, access);
  const int underline = y + FontGetMetrics(font).ascent + 1;
  Fill(s, left, underline, left + FontMeasureText(font, shown + access, 1), underline + 1, color);
}

void DrawCheck(Surface& s, int left, int top, uint32_t color) {
  for (int row = 0; row < CheckSize; ++row) {
    for (int col = 0; col < CheckSize; ++col) {
      if (CheckRows[row][col] == '#')
        Fill(s, left + col, top + row, left + col + 1, top + row + 1, color);
    }
  }
}

// A solid triangle pointing right, four columns wide and seven rows high.
void DrawArrow(Surface& s, int left, int top, uint32_t color) {
  // Each column starts one row lower and ends one row higher than the last: rows 0 to 6, then 1 to
  // 5, 2 to 4, and the tip at row 3.
  for (int col = 0; col < 4; ++col)
    Fill(s, left + col, top + col, left + col + 1, top + 7 - col, color);
}

void DrawSeparator(Surface& s, int width, int top) {
  // Of the nine rows, the dark line takes row 4 and the light one row 5, which makes the line look
  // engraved.
  const int y = top + SeparatorHeight / 2;
  Fill(s, 1, y, width - 1, y + 1, ShadowColor);
  Fill(s, 1, y + 1, width - 1, y + 2, HighlightColor);
}

// The marks of an item in one colour: its text, check mark and arrow.
void DrawMarks(Surface& s, const MenuItem& item, int width, int top, int height, int dx,
               uint32_t color) {
  const FontMetrics m = FontGetMetrics(SystemFont(0));
  // dx moves the marks both right and down, so one value serves for the offset copy under greyed
  // text.
  DrawText(s, item.text, Border + CheckColumn + dx, top + (height - m.height) / 2 + dx, color);
  if (item.flags & MenuChecked) {
    DrawCheck(s, Border + (CheckColumn - CheckSize) / 2 + dx, top + (height - CheckSize) / 2 + dx,
              color);
  }
  // The arrow is four columns wide, so starting 10 pixels before the border leaves 6 free at its
  // right.
  if (item.submenu != 0) DrawArrow(s, width - Border - 10 + dx, top + (height - 7) / 2 + dx, color);
}

void DrawItem(Surface& s, const MenuItem& item, int width, int top, int bottom, int highlighted) {
  if (item.flags & MenuSeparator) {
    DrawSeparator(s, width, top);
    return;
  }
  const int height = bottom - top;
  if (highlighted) Fill(s, Border, top, width - Border, bottom, HighlightFace);
  if (!(item.flags & MenuGrayed)) {
    DrawMarks(s, item, width, top, height, 0, highlighted ? HighlightText : TextColor);
  } else if (highlighted) {
    // On the highlight the greyed marks are drawn once, without the light copy.
    DrawMarks(s, item, width, top, height, 0, ShadowColor);
  } else {
    // Greyed text is etched: a white copy one pixel down and right, grey on top.
    DrawMarks(s, item, width, top, height, 1, HighlightColor);
    DrawMarks(s, item, width, top, height, 0, ShadowColor);
  }
}

}  // namespace

void LayOutMenu(const MenuData& menu, MenuLayout* out) {
  *out = MenuLayout{};
  const int itemHeight = ItemHeight();
  int widest = 0;
  int y = Border;
  for (int i = 0; i < menu.count; ++i) {
    const MenuItem& item = menu.items[i];
    // Each item begins where the one before ends, so no row between two items is left without an
    // owner.
    out->itemTop[i] = y;
    y += item.flags & MenuSeparator ? SeparatorHeight : itemHeight;
    out->itemBottom[i] = y;
    const int width = item.flags & MenuSeparator ? 0 : TextWidth(item.text);
    if (width > widest) widest = width;
  }
  // The arrow's column is reserved even when no item has a submenu. A widest text of 80 gives 3 +
  // 17 + 80 + 12 + 17 + 3 = 132.
  out->width = Border + CheckColumn + widest + TextGap + ArrowColumn + Border;
  out->itemLeft = Border;
  out->itemRight = out->width - Border;
  out->height = y + Border;
}

void DrawMenu(Surface& client, const MenuData& menu, const MenuLayout& layout, int highlight) {
  // The face goes first, over the whole client area, since the edge lines and items are painted on
  // top of it.
  Fill(client, 0, 0, client.width, client.height, FaceColor);
  DrawEdgeLines(client, Rect{0, 0, client.width, client.height}, FaceColor, DarkShadowColor);
  DrawEdgeLines(client, Rect{1, 1, client.width - 1, client.height - 1}, HighlightColor,
                ShadowColor);
  for (int i = 0; i < menu.count; ++i) {
    DrawItem(client, menu.items[i], layout.width, layout.itemTop[i], layout.itemBottom[i],
             i == highlight);
  }
}

int MenuItemAt(const MenuData& menu, const MenuLayout& layout, Point client) {
  // The border belongs to no item. Right and bottom edges are exclusive, so a point on a shared
  // edge goes to the lower item. Separators and greyed items are returned too, and the caller has
  // to tell them apart.
  if (client.x < layout.itemLeft || client.x >= layout.itemRight) return -1;
  for (int i = 0; i < menu.count; ++i) {
    if (client.y >= layout.itemTop[i] && client.y < layout.itemBottom[i]) return i;
  }
  return -1;
}

int MenuAccessLetter(const char* text) {
  char shown[MenuTextSize];
  int access = -1;
  DisplayText(text, shown, sizeof shown, &access);
  if (access < 0) return 0;
  const char c = shown[access];
  // Only a to z are raised to capitals, so "E&xit" gives 'X'. Other bytes go through unsigned
  // char, so those above 127 do not come out negative.
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c);
}
