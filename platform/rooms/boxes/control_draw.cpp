/*
 * Paints push buttons, focus outlines and sunken wells straight into a Surface as solid
 * rectangles, edge lines and text. No state is kept between calls, so a control is drawn again in
 * full when its look changes. Later strokes cover earlier ones, which makes the order of the calls
 * part of the result.
 */
#include "platform/rooms/boxes/control_draw.h"

#include <cstring>

#include "platform/font.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"

namespace {

void Fill(Surface& s, int left, int top, int right, int bottom, uint32_t color) {
  RasterFill(s, Rect{left, top, right, bottom}, color, nullptr);
}

Rect Inset(const Rect& r, int by) {
  return Rect{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

void DrawLabel(Surface& s, const char* label, const Rect& r, int offset, int underlineFirst) {
  const FontSpec font = SystemFont(0);
  const FontMetrics m = FontGetMetrics(font);
  const int length = static_cast<int>(std::strlen(label));
  const int cx = (r.left + r.right) / 2 + offset;
  const int top = r.top + (r.bottom - r.top - m.height) / 2 + offset;
  FontDrawText(s, font, cx, top, label, length, TextColor, TextAlignCenter | TextAlignTop, nullptr);
  if (!underlineFirst || length == 0) return;
  // The text is centred on cx, so it starts half its measured width to the left: with cx 100 and a
  // width of 40, the underline begins at 80.
  const int left = cx - FontMeasureText(font, label, length) / 2;
  Fill(s, left, top + m.ascent + 1, left + FontMeasureText(font, label, 1), top + m.ascent + 2,
       TextColor);
}

}  // namespace

void DrawFocusOutline(Surface& s, const Rect& r) {
  for (int x = r.left; x < r.right; x += 2) {
    Fill(s, x, r.top, x + 1, r.top + 1, TextColor);
    Fill(s, x, r.bottom - 1, x + 1, r.bottom, TextColor);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    Fill(s, r.left, y, r.left + 1, y + 1, TextColor);
    Fill(s, r.right - 1, y, r.right, y + 1, TextColor);
  }
}

void DrawPushButton(Surface& s, const char* label, const Rect& r, int isDefault, int focused,
                    int pressed, int underlineFirst) {
  Rect face = r;
  Fill(s, r.left, r.top, r.right, r.bottom, FaceColor);
  if (isDefault || focused) {
    DrawEdgeLines(s, face, DarkShadowColor, DarkShadowColor);
    // The edges below move inside the rim, while the label and focus outline are placed from r and
    // so stay put when the rim comes or goes.
    face = Inset(face, 1);
  }
  if (pressed) {
    DrawEdgeLines(s, face, ShadowColor, ShadowColor);
  } else {
    DrawEdgeLines(s, face, HighlightColor, DarkShadowColor);
    DrawEdgeLines(s, Inset(face, 1), FaceColor, ShadowColor);
  }
  DrawLabel(s, label, r, pressed ? 1 : 0, underlineFirst);
  if (focused) DrawFocusOutline(s, Inset(r, 4));
}

void DrawSunkenWell(Surface& s, const Rect& r) {
  Fill(s, r.left, r.top, r.right, r.bottom, HighlightColor);
  DrawEdgeLines(s, r, ShadowColor, HighlightColor);
  // The second ring lies one pixel further in, so it must use the inset rectangle or it would
  // cover the first.
  DrawEdgeLines(s, Inset(r, 1), DarkShadowColor, FaceColor);
}
