#include "platform/input.h"

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "platform/window_frame.h"
#include "platform/window_table.h"

static int swappedButtons = 0;
static int desktopFocus = 1;
static PlatformWindow capture = 0;

static int heldButtons = 0;  // MouseButton bits, as the events taken left them

// Events delivered and not yet taken, oldest first: each is routed when it
// is taken, to the windows as they stand then, so that input typed ahead
// reaches a window that opened meanwhile.
constexpr int PendingSize = 256;
static InputEvent pending[PendingSize];
static int pendingHead = 0;
static int pendingCount = 0;

// After a key that types a character, that character goes where the key
// went (nowhere once the window has gone or the key was used up), not to
// whatever has the focus by the time it comes.
static int characterFollows = 0;
static PlatformWindow keyWindow = 0;

static int IsPrimary(int button) { return (button == ButtonLeft) != (swappedButtons != 0); }

static int KeyTypesCharacter(int key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == KeySpace;
}

static int Make(Message* out, PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  *out = Message{window, id, wParam, lParam, ClockNowMs()};
  return 1;
}

static int MakePress(Message* out, PlatformWindow target, int button, Point client) {
  const int id = IsPrimary(button) ? MsgLeftButtonDown : MsgRightButtonDown;
  return Make(out, target, id, 0, MessagePackPoint(client.x, client.y));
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

static int RouteRelease(const InputEvent& event, Message* out) {
  heldButtons &= ~event.button;
  const Point at{event.x, event.y};
  const PlatformWindow target = PointerTarget(at);
  if (target == 0) return 0;
  const int id = IsPrimary(event.button) ? MsgLeftButtonUp : MsgRightButtonUp;
  return Make(out, target, id, 0, ClientPoint(target, at));
}

static int RouteMove(const InputEvent& event, Message* out) {
  const Point at{event.x, event.y};
  const PlatformWindow target = PointerTarget(at);
  if (target == 0) return 0;
  return Make(out, target, MsgMouseMove, heldButtons, ClientPoint(target, at));
}

static int RouteWheel(const InputEvent& event, Message* out) {
  const Point at{event.x, event.y};
  const PlatformWindow target = PointerTarget(at);
  if (target == 0) return 0;
  return Make(out, target, MsgMouseWheel, event.key, ClientPoint(target, at));
}

static int CloseFromBox(PlatformWindow target, Point at, Message* out) {
  Rect outer;
  if (!WindowGetRect(target, &outer)) return 0;
  const Rect box = WindowCloseBoxRect(WindowStyleOf(target), outer.right - outer.left);
  if (!RectContains(box, Point{at.x - outer.left, at.y - outer.top})) return 0;
  return Make(out, target, MsgClose, 0, 0);
}

static int RoutePress(const InputEvent& event, Message* out) {
  heldButtons |= event.button;
  characterFollows = 0;
  const Point at{event.x, event.y};
  if (WindowExists(capture))
    return MakePress(out, capture, event.button, WindowScreenToClient(capture, at));
  const PlatformWindow target = WindowAtPoint(at);
  if (target == 0 || WindowInputBlocked(target)) return 0;
  if (desktopFocus && WindowFocus() != target) {
    WindowBringToFront(target);
    WindowSetFocus(target);
  }
  Rect client;
  WindowGetClientRect(target, &client);
  const Point p = WindowScreenToClient(target, at);
  // Presses on the frame or caption are not the client's; the caption's
  // close box asks the window to close.
  if (RectContains(client, p)) return MakePress(out, target, event.button, p);
  return IsPrimary(event.button) && CloseFromBox(target, at, out);
}

static int RouteKey(const InputEvent& event, Message* out) {
  PlatformWindow target = WindowFocus();
  if (target != 0 && WindowInputBlocked(target)) target = 0;
  characterFollows = KeyTypesCharacter(event.key);
  keyWindow = target;
  return target != 0 && Make(out, target, MsgKeyDown, event.key, 0);
}

static int RouteText(const InputEvent& event, Message* out) {
  const PlatformWindow target = characterFollows ? keyWindow : WindowFocus();
  characterFollows = 0;
  if (!WindowExists(target) || WindowInputBlocked(target) || !TypesCharacter(event.key)) return 0;
  return Make(out, target, MsgChar, event.key, 0);
}

static void RouteFocus(int hasFocus) {
  if (desktopFocus == hasFocus) return;
  desktopFocus = hasFocus;
  WindowsDesktopFocusChanged(hasFocus);
}

// The message of one event, or 0 when it makes none for a window (refused,
// or a change of the desktop focus, whose messages are posted).
static int Route(const InputEvent& event, Message* out) {
  switch (event.kind) {
    case InputPress:
      return RoutePress(event, out);
    case InputKey:
      return RouteKey(event, out);
    case InputRelease:
      return RouteRelease(event, out);
    case InputMove:
      return RouteMove(event, out);
    case InputWheel:
      return RouteWheel(event, out);
    case InputText:
      return RouteText(event, out);
    case InputFocusIn:
      RouteFocus(1);
      return 0;
    case InputFocusOut:
      RouteFocus(0);
      return 0;
    default:
      return 0;
  }
}

void DeliverInput(const InputEvent& event) {
  // Pointer moves never pile up: a move still waiting is replaced.
  if (event.kind == InputMove && pendingCount != 0) {
    InputEvent& newest = pending[(pendingHead + pendingCount - 1) % PendingSize];
    if (newest.kind == InputMove) {
      newest = event;
      return;
    }
  }
  if (pendingCount == PendingSize) return;
  pending[(pendingHead + pendingCount) % PendingSize] = event;
  ++pendingCount;
}

int InputPending() { return pendingCount != 0; }

int TakeInputMessage(Message* out) {
  if (pendingCount == 0) return 0;
  const InputEvent event = pending[pendingHead];
  pendingHead = (pendingHead + 1) % PendingSize;
  --pendingCount;
  return Route(event, out);
}

void UseUpKeyCharacter() { keyWindow = 0; }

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
  pendingHead = 0;
  pendingCount = 0;
  characterFollows = 0;
  keyWindow = 0;
}
