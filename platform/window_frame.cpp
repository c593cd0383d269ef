#include "platform/window_frame.h"

#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window.h"

Rect WindowFrameInsets(int style) {
  if (style == WindowCaptioned)
    return Rect{FrameWidth, FrameWidth + CaptionHeight, FrameWidth, FrameWidth};
  if (style == WindowFramed) return Rect{FrameWidth, FrameWidth, FrameWidth, FrameWidth};
  return Rect{0, 0, 0, 0};
}

// A raised edge one pixel wide just inside r: light on the top and left,
// dark on the bottom and right.
static void DrawRaisedEdge(Surface& s, const Rect& r, uint32_t light, uint32_t dark) {
  RasterFill(s, Rect{r.left, r.top, r.right, r.top + 1}, light, nullptr);
  RasterFill(s, Rect{r.left, r.top, r.left + 1, r.bottom}, light, nullptr);
  RasterFill(s, Rect{r.left, r.bottom - 1, r.right, r.bottom}, dark, nullptr);
  RasterFill(s, Rect{r.right - 1, r.top, r.right, r.bottom}, dark, nullptr);
}

void DrawWindowFrame(Surface& outer, int style, const char* title) {
  if (style == WindowPlain) return;
  const Rect all{0, 0, outer.width, outer.height};
  RasterFill(outer, all, FaceColor, nullptr);
  DrawRaisedEdge(outer, all, FaceColor, DarkShadowColor);
  DrawRaisedEdge(outer, Rect{1, 1, outer.width - 1, outer.height - 1}, HighlightColor, ShadowColor);
  if (style != WindowCaptioned) return;
  const Rect bar{FrameWidth, FrameWidth, outer.width - FrameWidth, FrameWidth + CaptionHeight - 1};
  RasterFill(outer, bar, CaptionColor, nullptr);
  (void)title;
}
