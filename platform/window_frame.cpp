/*
 * Draws a window's border, caption and close box into the surface that holds the whole window, and
 * works out the rectangles that go with them. Nothing is kept between calls: the style bits and
 * the outer size decide the layout. DrawWindowFrame paints in layers, face colour first, then
 * edges, caption and sunken edge, so later steps cover earlier ones.
 */
#include "platform/window_frame.h"

#include <cstddef>
#include <cstring>

#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window.h"

// Character height of the core's text, in pixels.
static constexpr int SystemFontHeight = 12;

FontSpec SystemFont(int bold) {
  return FontSpec{"MS Sans Serif",
                  FontFamilySwiss,
                  SystemFontHeight,
                  bold ? FontWeightBold : FontWeightNormal,
                  0,
                  0,
                  0,
                  0};
}

Surface SubSurface(const Surface& s, const Rect& rect) {
  const Rect r = IntersectRects(rect, Rect{0, 0, s.width, s.height});
  if (s.pixels == nullptr || RectIsEmpty(r)) return Surface{};
  const int bytesPerPixel = s.bitCount / 8;
  // Rows are stored bottom-up, so pixels points at the lowest row: in a surface 100 high, a rect
  // whose bottom is 90 starts 10 strides in. Keeping the parent's stride makes the view step over
  // the columns outside it.
  unsigned char* bottomRow =
      s.pixels + static_cast<ptrdiff_t>(s.stride) * (s.height - r.bottom) + r.left * bytesPerPixel;
  return Surface{r.right - r.left, r.bottom - r.top, s.bitCount, s.stride, bottomRow};
}

void DrawEdgeLines(Surface& s, const Rect& r, uint32_t light, uint32_t dark) {
  RasterFill(s, Rect{r.left, r.top, r.right, r.top + 1}, light, nullptr);
  RasterFill(s, Rect{r.left, r.top, r.left + 1, r.bottom}, light, nullptr);
  // The dark lines go last and so own the top-right and bottom-left corner pixels.
  RasterFill(s, Rect{r.left, r.bottom - 1, r.right, r.bottom}, dark, nullptr);
  RasterFill(s, Rect{r.right - 1, r.top, r.right, r.bottom}, dark, nullptr);
}

Rect WindowFrameInsets(int style) {
  if (!(style & WindowFramed)) return Rect{0, 0, 0, 0};
  const int side = FrameWidth + (style & WindowClientEdge ? ClientEdgeWidth : 0);
  // WindowCaptioned is 3 and contains the WindowFramed bit, so only the equality tells a caption
  // from a bare frame. Style 7 (caption and client edge) gives a side of 5 and a top of 24.
  const int caption = (style & WindowCaptioned) == WindowCaptioned ? CaptionHeight : 0;
  return Rect{side, side + caption, side, side};
}

Rect WindowCloseBoxRect(int style, int outerWidth) {
  if ((style & WindowCaptioned) != WindowCaptioned || !(style & WindowCloseBox)) {
    return Rect{0, 0, 0, 0};
  }
  // A square a little smaller than the bar, at its right end.
  const int size = CaptionHeight - 5;
  // With an outer width of 200 the box spans 180 to 194 across and 6 to 20 down, two pixels inside
  // the bar's top, right and bottom.
  const int right = outerWidth - FrameWidth - 2;
  const int top = FrameWidth + 2;
  return Rect{right - size, top, right, top + size};
}

// A raised button face with a cross of two-pixel diagonals.
static void DrawCloseBox(Surface& outer, const Rect& box) {
  RasterFill(outer, box, FaceColor, nullptr);
  DrawEdgeLines(outer, box, HighlightColor, DarkShadowColor);
  const int size = box.right - box.left;
  for (int i = 4; i < size - 4; ++i) {
    const int y = box.top + i;
    RasterFill(outer, Rect{box.left + i, y, box.left + i + 2, y + 1}, TextColor, nullptr);
    RasterFill(outer, Rect{box.right - i - 2, y, box.right - i, y + 1}, TextColor, nullptr);
  }
}

static void DrawCaption(Surface& outer, int style, const char* title) {
  // The bar is one row shorter than CaptionHeight, leaving a line of face colour beneath it.
  const Rect bar{FrameWidth, FrameWidth, outer.width - FrameWidth, FrameWidth + CaptionHeight - 1};
  RasterFill(outer, bar, CaptionColor, nullptr);
  const Rect box = WindowCloseBoxRect(style, outer.width);
  if (!RectIsEmpty(box)) DrawCloseBox(outer, box);
  // The title is clipped to the bar, inset a little, and stops before the box.
  const int textRight = RectIsEmpty(box) ? bar.right - 2 : box.left - 2;
  Surface text = SubSurface(outer, Rect{bar.left + 2, bar.top, textRight, bar.bottom});
  if (text.pixels == nullptr) return;
  const FontSpec font = SystemFont(1);
  const FontMetrics m = FontGetMetrics(font);
  const int top = (text.height - m.height) / 2;
  FontDrawText(text, font, 2, top, title, static_cast<int>(std::strlen(title)), CaptionTextColor,
               TextAlignLeft | TextAlignTop, nullptr);
}

void DrawWindowFrame(Surface& outer, int style, const char* title) {
  if (!(style & WindowFramed)) return;
  const Rect all{0, 0, outer.width, outer.height};
  // This fill covers the client area as well, so client pixels must be written after the frame, as
  // MakeSurfaces does.
  RasterFill(outer, all, FaceColor, nullptr);
  DrawEdgeLines(outer, all, FaceColor, DarkShadowColor);
  DrawEdgeLines(outer, Rect{1, 1, outer.width - 1, outer.height - 1}, HighlightColor, ShadowColor);
  if ((style & WindowCaptioned) == WindowCaptioned) DrawCaption(outer, style, title);
  if (!(style & WindowClientEdge)) return;
  // The sunken edge: the raised colours swapped, just outside the client area.
  const Rect in = WindowFrameInsets(style);
  const Rect edge{in.left - ClientEdgeWidth, in.top - ClientEdgeWidth,
                  outer.width - in.right + ClientEdgeWidth,
                  outer.height - in.bottom + ClientEdgeWidth};
  DrawEdgeLines(outer, edge, ShadowColor, HighlightColor);
}
