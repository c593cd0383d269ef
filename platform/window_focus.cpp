// The keyboard focus among the windows: which window has it, and where it
// goes when that window is hidden, disabled or destroyed.
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "platform/window_slot.h"
#include "platform/window_table.h"

namespace {

PlatformWindow focusTarget = 0;

// The window that takes the focus when window goes: its owner when that
// can take it, else the topmost shown enabled window.
PlatformWindow NextFocus(PlatformWindow owner) {
  const WindowSlot* o = FindWindowSlot(owner);
  if (o != nullptr && o->enabled && SlotVisible(*o)) return owner;
  int count = 0;
  const PlatformWindow* zOrder = WindowsZOrder(&count);
  for (int i = count - 1; i >= 0; --i) {
    const WindowSlot* s = FindWindowSlot(zOrder[i]);
    if (s->enabled && SlotVisible(*s)) return s->handle;
  }
  return 0;
}

}  // namespace

void GiveUpFocus(PlatformWindow window) {
  if (focusTarget == window) WindowSetFocus(0);
}

void PassOnFocus(PlatformWindow owner) {
  focusTarget = 0;
  WindowSetFocus(NextFocus(owner));
}

void ForgetFocus() { focusTarget = 0; }

void WindowSetFocus(PlatformWindow window) {
  if (window != 0) {
    const WindowSlot* s = FindWindowSlot(window);
    if (s == nullptr || !s->enabled || s->minimized) return;
  }
  if (window == focusTarget) return;
  const PlatformWindow old = focusTarget;
  focusTarget = window;
  if (!DesktopHasFocus()) return;
  if (old != 0) SendWindowMessage(old, MsgKillFocus, window, 0);
  if (window != 0 && focusTarget == window) SendWindowMessage(window, MsgSetFocus, old, 0);
}

PlatformWindow WindowFocus() { return DesktopHasFocus() ? focusTarget : 0; }

PlatformWindow WindowsFocusTarget() { return focusTarget; }

void WindowsDesktopFocusChanged(int hasFocus) {
  if (focusTarget != 0) PostWindowMessage(focusTarget, hasFocus ? MsgSetFocus : MsgKillFocus, 0, 0);
}
