// The window table: each window's slot, its state and its place in the
// z-order, and the calls on the whole table.
#include "platform/window_table.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/messages.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/text_copy.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "platform/window_frame.h"
#include "platform/window_slot.h"

namespace {

// A slot is in use exactly while its handle is non-zero. Slots are refilled from the front as they
// come free, so their order says nothing about age or z-order.
WindowSlot slots[MaxWindows];
// Each window in use appears here once, so the array cannot outgrow slots. Loops over it use
// FindWindowSlot's result without a null check, so a handle must leave this list before its slot
// is cleared.
PlatformWindow zOrder[MaxWindows];  // bottom first
int zCount = 0;
// Counts up with each creation, so a smaller handle means an older window; HandlesByAge and
// WindowFindByClass rely on that.
PlatformWindow lastHandle = 0;
void (*observer)(PlatformWindow window, int opened) = nullptr;

// The client area of outer, sharing its rows.
Surface ClientView(const Surface& outer, const Rect& insets) {
  // Insets are distances from the edges, not coordinates: a 200 by 100 outer with insets 3, 20, 3,
  // 3 gives the rectangle 3, 20, 197, 97, a client area of 194 by 77.
  return SubSurface(outer, Rect{insets.left, insets.top, outer.width - insets.right,
                                outer.height - insets.bottom});
}

void FreeSurfaces(WindowSlot& s) {
  // Here outer is the screen's own surface, so it is blanked before SurfaceFree; otherwise the
  // screen's pixels would be freed with the window.
  if (SlotOnScreen(s)) {
    ForgetScreenWindow(s.handle);
    s.outer = Surface{};
  }
  SurfaceFree(&s.outer);
  s.client = Surface{};
}

// Makes the window's surfaces for its rectangle at the screen's depth: the
// frame drawn, the client area filled with the background.
int MakeSurfaces(WindowSlot& s) {
  const int width = s.rect.right - s.rect.left;
  const int height = s.rect.bottom - s.rect.top;
  // The previous surfaces are overwritten, not freed: the caller must have freed them or kept
  // copies, as WindowMove does.
  if (!SurfaceCreate(&s.outer, width, height, ScreenDepth())) return 0;
  DrawWindowFrame(s.outer, s.style, s.title);
  s.client = ClientView(s.outer, WindowFrameInsets(s.style));
  RasterFill(s.client, Rect{0, 0, s.client.width, s.client.height}, s.background, nullptr);
  return 1;
}

void RemoveFromZOrder(PlatformWindow window) {
  // Closes the gap in place and keeps the order: removing 7 from {4, 7, 9} leaves {4, 9}. An
  // absent handle changes nothing.
  int to = 0;
  for (int i = 0; i < zCount; ++i) {
    if (zOrder[i] != window) zOrder[to++] = zOrder[i];
  }
  zCount = to;
}

void Recompose(const WindowSlot& s) {
  if (SlotVisible(s)) ScreenCompose(s.rect);
}

// The handles in use, oldest first; returns how many.
int HandlesByAge(PlatformWindow out[MaxWindows]) {
  int count = 0;
  for (const WindowSlot& s : slots) {
    if (s.handle == 0) continue;
    // Insertion sort by handle: slots holding 5, 0, 3 give {5}, then {3, 5}. The result is a copy,
    // so callers can change the table while walking it.
    int i = count++;
    for (; i > 0 && out[i - 1] > s.handle; --i) out[i] = out[i - 1];
    out[i] = s.handle;
  }
  return count;
}

}  // namespace

WindowSlot* FindWindowSlot(PlatformWindow window) {
  // Free slots carry handle 0, so without this test a search for 0 would return one of them.
  if (window == 0) return nullptr;
  for (WindowSlot& s : slots) {
    if (s.handle == window) return &s;
  }
  return nullptr;
}

int SlotVisible(const WindowSlot& s) { return s.shown && !s.minimized; }

Rect SlotClientScreenRect(const WindowSlot& s) {
  const Rect in = WindowFrameInsets(s.style);
  return Rect{s.rect.left + in.left, s.rect.top + in.top, s.rect.right - in.right,
              s.rect.bottom - in.bottom};
}

const PlatformWindow* WindowsZOrder(int* count) {
  *count = zCount;
  return zOrder;
}

PlatformWindow WindowCreate(const WindowSpec& spec) {
  if (!ScreenActive() || RectIsEmpty(spec.screenRect)) return 0;
  WindowSlot* s = nullptr;
  for (WindowSlot& candidate : slots) {
    if (candidate.handle == 0) {
      s = &candidate;
      break;
    }
  }
  if (s == nullptr) return 0;
  *s = WindowSlot{};
  CopyTextCut(s->className, sizeof s->className, spec.className);
  CopyTextCut(s->title, sizeof s->title, spec.title);
  s->rect = spec.screenRect;
  s->proc = spec.proc;
  s->style = spec.style;
  s->owner = spec.owner;
  s->background = spec.background;
  s->enabled = 1;
  // The handle is still 0 at this point, so a failure leaves the slot free for the next creation.
  if (!MakeSurfaces(*s)) {
    FreeSurfaces(*s);
    return 0;
  }
  s->handle = ++lastHandle;
  // The new window goes on top but starts with shown at 0, so nothing is composed until
  // ShowWindowState shows it.
  zOrder[zCount++] = s->handle;
  if (observer != nullptr) observer(s->handle, 1);
  return s->handle;
}

void WindowDestroy(PlatformWindow window) {
  WindowSlot* s = FindWindowSlot(window);
  // The destroying mark stops a second call for the same window, for instance from its own
  // MsgDestroy handler, from tearing it down twice.
  if (s == nullptr || s->destroying) return;
  s->destroying = 1;
  SendWindowMessage(window, MsgDestroy, 0, 0);
  if (observer != nullptr) observer(window, 0);
  KillWindowTimers(window);
  // What the last steps need is copied out first, because the slot is cleared before they run.
  const int hadFocus = WindowsFocusTarget() == window;
  const PlatformWindow owner = s->owner;
  const Rect rect = s->rect;
  const int wasVisible = SlotVisible(*s);
  RemoveFromZOrder(window);
  FreeSurfaces(*s);
  *s = WindowSlot{};
  if (wasVisible) {
    // The window that went may have been the only one overlapping a desktop-sized plain window, so
    // the screen's owner is settled before the uncovered area is composed.
    WindowsRebindScreen();
    ScreenCompose(rect);
  }
  // Done once the slot is empty, so the search for the next focus window cannot find the one that
  // just went.
  if (hadFocus) PassOnFocus(owner);
}

int WindowExists(PlatformWindow window) { return FindWindowSlot(window) != nullptr; }

// The pointer leads into the slot, so it follows later changes of framebuffer; after WindowDestroy
// it shows a cleared slot, or whichever window takes that slot next.
Surface* WindowFramebuffer(PlatformWindow window) {
  WindowSlot* s = FindWindowSlot(window);
  return s != nullptr ? &s->client : nullptr;
}

void ShowWindowState(PlatformWindow window, int state) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return;
  const int wasVisible = SlotVisible(*s);
  const int wasMinimized = s->minimized;
  if (state == ShowHidden) {
    // Hiding leaves minimized as it was, so the backend is not told of a change.
    s->shown = 0;
  } else {
    s->shown = 1;
    s->minimized = state == ShowMinimized;
  }
  if (s->minimized != wasMinimized) BackendShowMinimized(s->minimized);
  // Minimising a shown window counts as vanishing, while going from hidden to minimised changes
  // nothing on the screen and ends here.
  if (SlotVisible(*s) == wasVisible) return;
  WindowsRebindScreen();
  ScreenCompose(s->rect);
  if (SlotVisible(*s)) {
    s->needsPaint = 1;
    s->needsErase = 1;
    if (s->enabled) WindowSetFocus(window);
  } else {
    GiveUpFocus(window);
  }
}

int WindowIsMinimized(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  return s != nullptr && s->minimized;
}

void WindowMove(PlatformWindow window, const Rect& screenRect, int repaint) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr || RectIsEmpty(screenRect)) return;
  // The old surfaces stay alive until the new ones exist, so a failed allocation can put the
  // window back exactly as it was.
  const Rect oldRect = s->rect;
  const Surface oldOuter = s->outer;
  const Surface oldClient = s->client;
  const int wasOnScreen = SlotOnScreen(*s);
  s->rect = screenRect;
  if (!MakeSurfaces(*s)) {
    s->rect = oldRect;
    s->outer = oldOuter;
    s->client = oldClient;
    return;
  }
  // The old client pixels land at the top left; where the client area has grown, the background
  // filled by MakeSurfaces shows.
  RasterBlit(oldClient, 0, 0, oldClient.width, oldClient.height, s->client, 0, 0, RasterCopy,
             RasterColors{nullptr, nullptr});
  // A window that drew on the screen had the screen's surface as its old outer, which must not be
  // freed. It is forgotten before WindowsRebindScreen, which would otherwise still treat it as
  // sharing the screen.
  if (wasOnScreen) {
    ForgetScreenWindow(window);
  } else {
    Surface freed = oldOuter;
    SurfaceFree(&freed);
  }
  if (repaint) {
    s->needsPaint = 1;
    s->needsErase = 1;
  }
  if (SlotVisible(*s)) {
    WindowsRebindScreen();
    // The old place is composed to show what was beneath, the new one to show the window there.
    ScreenCompose(oldRect);
    ScreenCompose(screenRect);
  }
}

int WindowGetRect(PlatformWindow window, Rect* out) {
  const WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return 0;
  *out = s->rect;
  return 1;
}

int WindowGetClientRect(PlatformWindow window, Rect* out) {
  const WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return 0;
  *out = Rect{0, 0, s->client.width, s->client.height};
  return 1;
}

Point WindowClientToScreen(PlatformWindow window, Point p) {
  const WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return p;
  // With the window at 100, 50 and left and top insets of 3 and 20, client point 5, 5 becomes 108,
  // 75. An unknown window returns the point unchanged.
  const Rect client = SlotClientScreenRect(*s);
  return Point{p.x + client.left, p.y + client.top};
}

Point WindowScreenToClient(PlatformWindow window, Point p) {
  const WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return p;
  const Rect client = SlotClientScreenRect(*s);
  return Point{p.x - client.left, p.y - client.top};
}

void WindowBringToFront(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return;
  RemoveFromZOrder(window);
  zOrder[zCount++] = window;
  Recompose(*s);
}

PlatformWindow WindowFindByClass(const char* className) {
  PlatformWindow found = 0;
  for (const WindowSlot& s : slots) {
    // Keeps the smallest matching handle, as slot order is not age order: with 9 in the first slot
    // and 4 in the second, the result is 4.
    if (s.handle != 0 && std::strcmp(s.className, className) == 0 &&
        (found == 0 || s.handle < found)) {
      found = s.handle;
    }
  }
  return found;
}

const char* WindowClassName(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  return s != nullptr ? s->className : "";
}

const char* WindowTitle(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  return s != nullptr ? s->title : "";
}

void WindowEnable(PlatformWindow window, int enabled) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return;
  s->enabled = enabled != 0;
  // Disabling drops the focus without choosing a successor, and enabling again does not bring it
  // back.
  if (!s->enabled) GiveUpFocus(window);
}

int WindowIsEnabled(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  return s != nullptr && s->enabled;
}

void WindowInvalidate(PlatformWindow window) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return;
  s->needsPaint = 1;
  s->needsErase = 1;
}

void WindowUpdate(PlatformWindow window) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr || !s->needsPaint || !SlotVisible(*s)) return;
  // Cleared before the message, so that an invalidation made while painting, after
  // WindowBeginPaint, asks for another paint instead of being wiped out afterwards.
  s->needsPaint = 0;
  SendWindowMessage(window, MsgPaint, 0, 0);
}

void WindowBeginPaint(PlatformWindow window) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return;
  s->needsPaint = 0;
  if (!s->needsErase) return;
  // Cleared before sending, so a nested WindowBeginPaint does not erase a second time.
  s->needsErase = 0;
  SendWindowMessage(window, MsgEraseBackground, 0, 0);
}

PlatformWindow WindowAtPoint(Point screen) {
  for (int i = zCount - 1; i >= 0; --i) {
    const WindowSlot* s = FindWindowSlot(zOrder[i]);
    // Tests the outer rectangle, so frame and caption count too, and a disabled window still hides
    // those beneath it.
    if (SlotVisible(*s) && RectContains(s->rect, screen)) return s->handle;
  }
  return 0;
}

int WindowsTopFirst(PlatformWindow out[MaxWindows]) {
  for (int i = 0; i < zCount; ++i) out[i] = zOrder[zCount - 1 - i];
  return zCount;
}

void SetWindowObserver(void (*f)(PlatformWindow window, int opened)) { observer = f; }

void WindowsRecreateFramebuffers() {
  for (WindowSlot& s : slots) {
    if (s.handle == 0) continue;
    // The pixels are dropped, not converted, hence the paint and erase marks below. This also ends
    // any sharing of the screen's surface, so the rebind after the loop chooses afresh.
    FreeSurfaces(s);
    MakeSurfaces(s);
    s.needsPaint = 1;
    s.needsErase = 1;
  }
  WindowsRebindScreen();
}

void WindowsPostToAll(int id, intptr_t wParam, intptr_t lParam) {
  PlatformWindow handles[MaxWindows];
  const int count = HandlesByAge(handles);
  for (int i = 0; i < count; ++i) PostWindowMessage(handles[i], id, wParam, lParam);
}

void WindowsDestroyAll() {
  PlatformWindow handles[MaxWindows];
  const int count = HandlesByAge(handles);
  // Works from the copied handles because each call alters the table; one already destroyed by
  // another window's handler is simply ignored.
  for (int i = count - 1; i >= 0; --i) WindowDestroy(handles[i]);
  ForgetFocus();
}

PlatformWindow WindowsOldestUnowned() {
  PlatformWindow handles[MaxWindows];
  const int count = HandlesByAge(handles);
  for (int i = 0; i < count; ++i) {
    if (FindWindowSlot(handles[i])->owner == 0) return handles[i];
  }
  return 0;
}

PlatformWindow WindowsTakePaint() {
  for (int i = zCount - 1; i >= 0; --i) {
    WindowSlot* s = FindWindowSlot(zOrder[i]);
    if (s->needsPaint && SlotVisible(*s)) {
      // Clearing the mark lets the next call move on to the window below; needsErase stays set for
      // WindowBeginPaint.
      s->needsPaint = 0;
      return s->handle;
    }
  }
  return 0;
}

void WindowEraseBackground(PlatformWindow window) {
  WindowSlot* s = FindWindowSlot(window);
  if (s == nullptr) return;
  RasterFill(s->client, Rect{0, 0, s->client.width, s->client.height}, s->background, nullptr);
  PresentWindowRect(window, Rect{0, 0, s->client.width, s->client.height});
}

int WindowStyleOf(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  return s != nullptr ? s->style : WindowPlain;
}

WindowProc WindowProcedure(PlatformWindow window) {
  const WindowSlot* s = FindWindowSlot(window);
  return s != nullptr ? s->proc : nullptr;
}
