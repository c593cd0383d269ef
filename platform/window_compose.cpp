// The composing of the screen from the windows: a changed rectangle of a
// window is shown by copying every shown window that meets it, bottom of the
// z-order first, onto the screen.
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "platform/window_slot.h"
#include "platform/window_table.h"

namespace {

// The z-order index of the topmost shown window that covers all of rect, or
// -1; nothing beneath it needs composing.
int TopmostCovering(const PlatformWindow* zOrder, int count, const Rect& rect) {
  for (int i = count - 1; i >= 0; --i) {
    const WindowSlot* s = FindWindowSlot(zOrder[i]);
    const Rect o = IntersectRects(s->rect, rect);
    if (SlotVisible(*s) && o.left == rect.left && o.top == rect.top && o.right == rect.right &&
        o.bottom == rect.bottom) {
      return i;
    }
  }
  return -1;
}

}  // namespace

void PresentWindowRect(PlatformWindow window, const Rect& rect) {
  const WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr || !SlotVisible(*s)) return;
  const Rect client = SlotClientScreenRect(*s);
  const Rect moved{rect.left + client.left, rect.top + client.top, rect.right + client.left,
                   rect.bottom + client.top};
  const Rect r = IntersectRects(moved, client);
  if (!RectIsEmpty(r)) ScreenCompose(r);
}

int WindowsCover(const Rect& rect) {
  int count = 0;
  const PlatformWindow* zOrder = WindowsZOrder(&count);
  return TopmostCovering(zOrder, count, rect) >= 0;
}

void WindowsComposeOnto(Surface& screen, const Rect& rect) {
  int count = 0;
  const PlatformWindow* zOrder = WindowsZOrder(&count);
  const int first = TopmostCovering(zOrder, count, rect);
  for (int i = first < 0 ? 0 : first; i < count; ++i) {
    const WindowSlot* s = FindWindowSlot(zOrder[i]);
    // The window drawing on the screen itself is there already.
    if (!SlotVisible(*s) || SlotOnScreen(*s)) continue;
    const Rect o = IntersectRects(s->rect, rect);
    if (RectIsEmpty(o)) continue;
    RasterBlit(s->outer, o.left - s->rect.left, o.top - s->rect.top, o.right - o.left,
               o.bottom - o.top, screen, o.left, o.top, RasterCopy, RasterColors{nullptr, nullptr});
  }
}
