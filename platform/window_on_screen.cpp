// The window that draws on the screen itself: while one plain window covers
// the whole desktop and no other shown window meets it (the program's main
// window on the table), the screen's surface is its framebuffer, instead of
// a second one of the same size. When another window shows over it, it gets
// its own framebuffer back with the pixels the screen held, and returns them
// when that window goes, so nothing it drew is ever lost or repainted.
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/window_slot.h"
#include "platform/window_table.h"

namespace {

PlatformWindow onScreen = 0;

int SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// 1 when another shown window meets s.
int Overlapped(const WindowSlot& s) {
  int count = 0;
  const PlatformWindow* zOrder = WindowsZOrder(&count);
  for (int i = 0; i < count; ++i) {
    const WindowSlot* other = FindWindowSlot(zOrder[i]);
    if (other != &s && SlotVisible(*other) && !RectIsEmpty(IntersectRects(other->rect, s.rect)))
      return 1;
  }
  return 0;
}

// The window that should draw on the screen now, or 0.
PlatformWindow Candidate() {
  int count = 0;
  const PlatformWindow* zOrder = WindowsZOrder(&count);
  for (int i = 0; i < count; ++i) {
    const WindowSlot* s = FindWindowSlot(zOrder[i]);
    if (SlotVisible(*s) && s->style == WindowPlain && SameRect(s->rect, ScreenRect()))
      return Overlapped(*s) ? 0 : s->handle;
  }
  return 0;
}

// Gives the window a framebuffer of its own holding what the screen shows
// of it, which is all its own while nothing else meets it.
void Detach(WindowSlot& s) {
  Surface own;
  if (!SurfaceCreate(&own, s.outer.width, s.outer.height, s.outer.bitCount)) {
    // Short of memory the window is left without pixels: drawing on it
    // then draws nothing, where the screen it shared is about to change.
    s.outer = Surface{};
    s.client = Surface{};
    return;
  }
  RasterBlit(s.outer, 0, 0, own.width, own.height, own, 0, 0, RasterCopy,
             RasterColors{nullptr, nullptr});
  s.outer = own;
  s.client = own;
}

void Attach(WindowSlot& s) {
  Surface* screen = ScreenDrawingSurface();
  RasterBlit(s.outer, 0, 0, s.outer.width, s.outer.height, *screen, 0, 0, RasterCopy,
             RasterColors{nullptr, nullptr});
  SurfaceFree(&s.outer);
  s.outer = *screen;
  s.client = *screen;
}

}  // namespace

int SlotOnScreen(const WindowSlot& s) { return s.handle != 0 && s.handle == onScreen; }

void ForgetScreenWindow(PlatformWindow window) {
  if (window != 0 && window == onScreen) onScreen = 0;
}

void WindowsRebindScreen() {
  const PlatformWindow next = Candidate();
  if (next == onScreen) return;
  WindowsLeaveScreen();
  WindowSlot* s = FindWindowSlot(next);
  if (s == nullptr || ScreenDrawingSurface() == nullptr) return;
  Attach(*s);
  onScreen = next;
}

void WindowsLeaveScreen() {
  WindowSlot* s = FindWindowSlot(onScreen);
  onScreen = 0;
  if (s != nullptr) Detach(*s);
}
