#include "platform/input.h"

#include "platform/backend.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/window.h"
#include "platform/window_frame.h"
#include "platform/window_table.h"

static int swappedButtons = 0;
static int desktopFocus = 1;
static PlatformWindow capture = 0;

static int heldButtons = 0;  // MouseButton bits, as the events left them

static int IsPrimary(int button) { return (button == ButtonLeft) != (swappedButtons != 0); }

static void PostPress(PlatformWindow target, int button, Point client) {
  const int id = IsPrimary(button) ? MsgLeftButtonDown : MsgRightButtonDown;
  PostWindowMessage(target, id, 0, MessagePackPoint(client.x, client.y));
}

// The window that pointer events other than presses go to: the capture, or
// the topmost window under the pointer whose input is not refused; 0 for none.
static PlatformWindow PointerTarget(Point at) {
  if (WindowExists(capture)) return capture;
  const PlatformWindow target = WindowAtPoint(at);
  if (target == 0 || WindowInputBlocked(target)) return 0;
  return target;
}

static intptr_t ClientPoint(PlatformWindow window, Point at) {
  const Point p = WindowScreenToClient(window, at);
  return MessagePackPoint(p.x, p.y);
}

static void DeliverRelease(const InputEvent& event) {
  heldButtons &= ~event.button;
  const Point at{event.x, event.y};
  const PlatformWindow target = PointerTarget(at);
  if (target == 0) return;
  const int id = IsPrimary(event.button) ? MsgLeftButtonUp : MsgRightButtonUp;
  PostWindowMessage(target, id, 0, ClientPoint(target, at));
}

static void DeliverMove(const InputEvent& event) {
  const Point at{event.x, event.y};
  const PlatformWindow target = PointerTarget(at);
  if (target != 0)
    PostWindowMessageCoalesced(target, MsgMouseMove, heldButtons, ClientPoint(target, at));
}

static void DeliverWheel(const InputEvent& event) {
  const Point at{event.x, event.y};
  const PlatformWindow target = PointerTarget(at);
  if (target != 0) PostWindowMessage(target, MsgMouseWheel, event.key, ClientPoint(target, at));
}

static void PostCloseFromBox(PlatformWindow target, Point at) {
  Rect outer;
  if (!WindowGetRect(target, &outer)) return;
  const Rect box = WindowCloseBoxRect(WindowStyleOf(target), outer.right - outer.left);
  if (RectContains(box, Point{at.x - outer.left, at.y - outer.top})) {
    PostWindowMessage(target, MsgClose, 0, 0);
  }
}

static void DeliverPress(const InputEvent& event) {
  heldButtons |= event.button;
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
  // Presses on the frame or caption are not the client's; the caption's
  // close box asks the window to close.
  if (RectContains(client, p)) {
    PostPress(target, event.button, p);
  } else if (IsPrimary(event.button)) {
    PostCloseFromBox(target, at);
  }
}

static void DeliverKey(const InputEvent& event) {
  const PlatformWindow target = WindowFocus();
  if (target == 0 || WindowInputBlocked(target)) return;
  PostWindowMessage(target, MsgKeyDown, event.key, 0);
}

static void DeliverText(const InputEvent& event) {
  const PlatformWindow target = WindowFocus();
  if (target == 0 || WindowInputBlocked(target) || event.key < 32 || event.key > 255) return;
  PostWindowMessage(target, MsgChar, event.key, 0);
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
    case InputRelease:
      DeliverRelease(event);
      break;
    case InputMove:
      DeliverMove(event);
      break;
    case InputWheel:
      DeliverWheel(event);
      break;
    case InputText:
      DeliverText(event);
      break;
    case InputFocusIn:
      DeliverFocus(1);
      break;
    case InputFocusOut:
      DeliverFocus(0);
      break;
    default:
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
  heldButtons = 0;
}
