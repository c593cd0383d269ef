/*
 * Works out the geometry of a vertical scroll bar from content size, view size and position, and
 * uses it both to draw the bar and to interpret pointer positions. Nothing is stored between calls
 * and no function changes the bar it is given, so acting on a hit or a drag is left to the caller.
 * Drawing and hit testing share the same track and thumb calculations, which keeps what is clicked
 * in step with what is seen.
 */
#include "platform/rooms/boxes/scroll_bar.h"

#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"

namespace {

constexpr int MinThumb = 8;

void Fill(Surface& s, int left, int top, int right, int bottom, uint32_t color) {
  RasterFill(s, Rect{left, top, right, bottom}, color, nullptr);
}

// A bar too short for two full arrows splits its height between them: at height 20 each gets 10
// and the track is empty.
int ArrowSize(const ScrollBar& bar) {
  const int height = bar.rect.bottom - bar.rect.top;
  return height < 2 * ScrollBarWidth ? height / 2 : ScrollBarWidth;
}

// The track between the arrows.
Rect Track(const ScrollBar& bar) {
  const int arrow = ArrowSize(bar);
  return Rect{bar.rect.left, bar.rect.top + arrow, bar.rect.right, bar.rect.bottom - arrow};
}

// A raised square button like the ends of the bar and the thumb.
void DrawRaisedButton(Surface& s, const Rect& r) {
  Fill(s, r.left, r.top, r.right, r.bottom, FaceColor);
  DrawEdgeLines(s, r, FaceColor, DarkShadowColor);
  DrawEdgeLines(s, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, HighlightColor,
                ShadowColor);
}

// A triangle seven pixels wide pointing up (dir -1) or down (dir 1).
void DrawArrow(Surface& s, const Rect& r, int dir, int enabled) {
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  for (int row = 0; row < 4; ++row) {
    const int half = dir < 0 ? row : 3 - row;
    const int y = cy - 2 + row;
    // The highlight copy, one pixel right and down, goes first so that the grey arrow covers all
    // but its edge.
    if (!enabled) Fill(s, cx - half + 1, y + 1, cx + half + 2, y + 2, HighlightColor);
    Fill(s, cx - half, y, cx + half + 1, y + 1, enabled ? TextColor : ShadowColor);
  }
}

// The track's checkered face: white and grey pixels by turns.
void DrawTrack(Surface& s, const Rect& r) {
  Fill(s, r.left, r.top, r.right, r.bottom, FaceColor);
  for (int y = r.top; y < r.bottom; ++y) {
    // Odd rows start one pixel later, which staggers the dots into a checkerboard.
    for (int x = r.left + (y & 1); x < r.right; x += 2) Fill(s, x, y, x + 1, y + 1, HighlightColor);
  }
}

}  // namespace

int ScrollBarMax(const ScrollBar& bar) {
  return bar.total > bar.visible ? bar.total - bar.visible : 0;
}

int ScrollBarClamp(const ScrollBar& bar, int position) {
  if (position > ScrollBarMax(bar)) position = ScrollBarMax(bar);
  return position < 0 ? 0 : position;
}

Rect ScrollBarThumb(const ScrollBar& bar) {
  const Rect track = Track(bar);
  const int room = track.bottom - track.top;
  const int max = ScrollBarMax(bar);
  // Leaving here when max is 0 also protects the division by max below.
  if (max == 0 || room < MinThumb || bar.total <= 0) return Rect{0, 0, 0, 0};
  int size = static_cast<int>(static_cast<long long>(room) * bar.visible / bar.total);
  if (size < MinThumb) size = MinThumb;
  // With a track of 168, total 400 and visible 100, the thumb is 42 high; position 150 of 300 puts
  // it 126 * 150 / 300 = 63 below the track's top.
  const int top = track.top + static_cast<int>(static_cast<long long>(room - size) *
                                               ScrollBarClamp(bar, bar.position) / max);
  return Rect{track.left, top, track.right, top + size};
}

int ScrollBarPartAt(const ScrollBar& bar, Point p) {
  if (!RectContains(bar.rect, p) || ScrollBarMax(bar) == 0) return ScrollNowhere;
  const Rect track = Track(bar);
  if (p.y < track.top) return ScrollLineUp;
  if (p.y >= track.bottom) return ScrollLineDown;
  const Rect thumb = ScrollBarThumb(bar);
  // A track too short for a thumb ignores clicks, though the arrows above still answer.
  if (RectIsEmpty(thumb)) return ScrollNowhere;
  if (p.y < thumb.top) return ScrollPageUp;
  if (p.y >= thumb.bottom) return ScrollPageDown;
  return ScrollThumb;
}

int ScrollBarPositionForThumb(const ScrollBar& bar, int thumbTop) {
  const Rect track = Track(bar);
  const Rect thumb = ScrollBarThumb(bar);
  const int travel = (track.bottom - track.top) - (thumb.bottom - thumb.top);
  // A thumb that fills the track has no travel, and dividing by it must be avoided.
  if (RectIsEmpty(thumb) || travel <= 0) return 0;
  const long long offset = thumbTop - track.top;
  // Adding half the travel rounds to the nearest position; an offset of 63 over a travel of 126
  // gives back 150 of 300.
  return ScrollBarClamp(bar, static_cast<int>((offset * ScrollBarMax(bar) + travel / 2) / travel));
}

void DrawScrollBar(Surface& s, const ScrollBar& bar) {
  const int arrow = ArrowSize(bar);
  const Rect up{bar.rect.left, bar.rect.top, bar.rect.right, bar.rect.top + arrow};
  const Rect down{bar.rect.left, bar.rect.bottom - arrow, bar.rect.right, bar.rect.bottom};
  const int enabled = ScrollBarMax(bar) > 0;
  DrawTrack(s, Track(bar));
  DrawRaisedButton(s, up);
  DrawRaisedButton(s, down);
  DrawArrow(s, up, -1, enabled);
  DrawArrow(s, down, 1, enabled);
  const Rect thumb = ScrollBarThumb(bar);
  if (!RectIsEmpty(thumb)) DrawRaisedButton(s, thumb);
}
