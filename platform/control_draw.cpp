/*
 * Builds the look of the controls from filled rectangles and font text, with no state of its own.
 * DrawPushButton layers a face, edges, a label and the focus mark in that order, each over the
 * last; DrawSunkenEdge nests two one-pixel edges.
 */
#include "platform/control_draw.h"

#include <cstring>

#include "platform/font.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"

void FillArea(Surface& s, const Rect& r, uint32_t color) { RasterFill(s, r, color, nullptr); }

void DrawEdge(Surface& s, const Rect& r, uint32_t light, uint32_t dark) {
  FillArea(s, Rect{r.left, r.top, r.right, r.top + 1}, light);
  FillArea(s, Rect{r.left, r.top, r.left + 1, r.bottom}, light);
  // Dark comes last, so it takes the top right and bottom left corners, which the light lines also
  // covered.
  FillArea(s, Rect{r.left, r.bottom - 1, r.right, r.bottom}, dark);
  FillArea(s, Rect{r.right - 1, r.top, r.right, r.bottom}, dark);
}

void DrawSunkenEdge(Surface& s, const Rect& r) {
  DrawEdge(s, r, ShadowColor, HighlightColor);
  DrawEdge(s, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, DarkShadowColor, FaceColor);
}

void DrawFocusOutline(Surface& s, const Rect& r) {
  for (int x = r.left; x < r.right; x += 2) {
    FillArea(s, Rect{x, r.top, x + 1, r.top + 1}, DarkShadowColor);
    FillArea(s, Rect{x, r.bottom - 1, x + 1, r.bottom}, DarkShadowColor);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    FillArea(s, Rect{r.left, y, r.left + 1, y + 1}, DarkShadowColor);
    FillArea(s, Rect{r.right - 1, y, r.right, y + 1}, DarkShadowColor);
  }
}

static void DrawLabel(Surface& s, const char* label, const Rect& r, int offset, int accessFirst) {
  const FontSpec font = SystemFont(0);
  const FontMetrics m = FontGetMetrics(font);
  const int length = static_cast<int>(std::strlen(label));
  const int cx = (r.left + r.right) / 2 + offset;
  const int top = r.top + (r.bottom - r.top - m.height) / 2 + offset;
  FontDrawText(s, font, cx, top, label, length, TextColor, TextAlignCenter | TextAlignTop, nullptr);
  if (!accessFirst || length == 0) return;
  // The text is drawn centred on cx, so its left end is found again from its width to place the
  // line under the first letter.
  const int left = cx - FontMeasureText(font, label, length) / 2;
  FillArea(
      s, Rect{left, top + m.ascent + 1, left + FontMeasureText(font, label, 1), top + m.ascent + 2},
      TextColor);
}

void DrawPushButton(Surface& s, const char* label, const Rect& r, int isDefault, int focused,
                    int pressed, int accessFirst) {
  // The outline takes the outermost pixel and pushes the edges in by one. The label is centred on
  // r, not on face, so it stays put when the focus changes; a press moves it one pixel right and
  // down.
  Rect face = r;
  FillArea(s, r, FaceColor);
  if (isDefault || focused) {
    DrawEdge(s, face, DarkShadowColor, DarkShadowColor);
    face = Rect{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
  }
  if (pressed) {
    DrawEdge(s, face, ShadowColor, ShadowColor);
  } else {
    DrawEdge(s, face, HighlightColor, DarkShadowColor);
    DrawEdge(s, Rect{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1}, FaceColor,
             ShadowColor);
  }
  DrawLabel(s, label, r, pressed ? 1 : 0, accessFirst);
  if (focused) DrawFocusOutline(s, Rect{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
}
