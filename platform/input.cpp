#include "platform/input.h"

#include "platform/backend.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/window.h"
#include "platform/window_table.h"

static int swappedButtons = 0;
static int desktopFocus = 1;
static PlatformWindow capture = 0;

static int IsPrimary(int button) { return (button == ButtonLeft) != (swappedButtons != 0); }

static void PostPress(PlatformWindow target, int button, Point client) {
  const int id = IsPrimary(button) ? MsgLeftButtonDown : MsgRightButtonDown;
  PostWindowMessage(target, id, 0, MessagePackPoint(client.x, client.y));
}

static void DeliverPress(const InputEvent& event) {
  const Point at{event.x, event.y};
  if (WindowExists(capture)) {
    PostPress(capture, event.button, WindowScreenToClient(capture, at));
    return;
  }
  const PlatformWindow target = WindowAtPoint(at);
  if (target == 0 || WindowInputBlocked(target)) return;
  if (desktopFocus && WindowFocus() != target) {
    WindowBringToFront(target);
    WindowSetFocus(target);
  }
  Rect client;
  WindowGetClientRect(target, &client);
  const Point p = WindowScreenToClient(target, at);
  // Presses on the frame or caption are not the client's.
  if (RectContains(client, p)) PostPress(target, event.button, p);
}

static void DeliverKey(const InputEvent& event) {
  const PlatformWindow target = WindowFocus();
  if (target == 0 || WindowInputBlocked(target)) return;
  PostWindowMessage(target, MsgKeyDown, event.key, 0);
}

static void DeliverFocus(int hasFocus) {
  if (desktopFocus == hasFocus) return;
  desktopFocus = hasFocus;
  WindowsDesktopFocusChanged(hasFocus);
}

void DeliverInput(const InputEvent& event) {
  switch (event.kind) {
    case InputPress:
      DeliverPress(event);
      break;
    case InputKey:
      DeliverKey(event);
      break;
    case InputFocusIn:
      DeliverFocus(1);
      break;
    case InputFocusOut:
      DeliverFocus(0);
      break;
    default:  // moves and releases are device state only
      break;
  }
}

Point ReadPointerScreen() {
  Point p{0, 0};
  int buttons = 0;
  BackendReadDevice(&p, &buttons);
  return p;
}

int PrimaryButtonDown() {
  Point p{0, 0};
  int buttons = 0;
  BackendReadDevice(&p, &buttons);
  return (buttons & (swappedButtons ? ButtonRight : ButtonLeft)) != 0;
}

void SetPointerCapture(PlatformWindow window) { capture = window; }
PlatformWindow PointerCapture() { return WindowExists(capture) ? capture : 0; }

void SetSwappedButtons(int swapped) { swappedButtons = swapped != 0; }
int SwappedButtons() { return swappedButtons; }
int DesktopHasFocus() { return desktopFocus; }

void InputReset() {
  desktopFocus = 1;
  capture = 0;
}
