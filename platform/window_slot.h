// What the window table (window_table.cpp), the composing of the screen
// (window_compose.cpp), the focus (window_focus.cpp) and the window drawing
// on the screen itself (window_on_screen.cpp) share: the slots and the
// z-order. Only those four include this.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "platform/window.h"

struct WindowSlot {
  PlatformWindow handle;  // 0 while the slot is free
  char className[64];
  char title[128];
  Rect rect;  // outer rectangle, screen coordinates
  WindowProc proc;
  int style;
  PlatformWindow owner;
  uint32_t background;
  int enabled;
  int shown;
  int minimized;
  int needsPaint;
  int needsErase;
  int destroying;
  Surface outer;   // the whole window, frame included; the screen's own
                   // surface, not owned, while SlotOnScreen
  Surface client;  // a view of the client area of outer; not owned
};

// The slot of window; null for 0 or a window that does not exist.
WindowSlot* FindWindowSlot(PlatformWindow window);

// 1 when the window is shown and not minimised.
int SlotVisible(const WindowSlot& s);

// The client area's rectangle in screen coordinates.
Rect SlotClientScreenRect(const WindowSlot& s);

// The z-order, bottom first; *count gets how many windows it holds.
const PlatformWindow* WindowsZOrder(int* count);

// Takes the focus from window when it has it (window_focus.cpp).
void GiveUpFocus(PlatformWindow window);

// Called when the window that had the focus has gone: the focus passes to
// its owner when that can take it, else to the topmost shown enabled window.
void PassOnFocus(PlatformWindow owner);

// Forgets the focus window without telling anyone (every window is gone).
void ForgetFocus();

// 1 while the window's framebuffer is the screen's surface
// (window_on_screen.cpp).
int SlotOnScreen(const WindowSlot& s);

// Called when the window's framebuffer is dropped (it goes, or gets a new
// size): it no longer draws on the screen; the screen is not touched.
void ForgetScreenWindow(PlatformWindow window);
