// Implements (platform/backend.h): BackendPumpInput, BackendWaitInput,
// BackendReadDevice.
// Input on Windows: the popup window's procedure turns the system's messages
// into the core's input events; the waits sleep in MsgWaitForMultipleObjects
// until a message arrives; the device state is read from the system for the
// button tracking.
#include "platform/input.h"

#include <windowsx.h>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/desktop_window.h"
#include "platform/messages.h"
#include "platform/running_copy.h"
#include "platform/screen.h"
#include "platform/text_encoding.h"
#include "platform/backends/win32/state.h"

namespace {

// How long a device poll that found nothing changed waits for a message: a
// button held in a tracking loop then costs next to nothing, while a moving
// pointer or a release (each a message) still wakes the poll at once.
constexpr DWORD PollWaitMs = 20;

// Events handed to the core since the count was last taken.
int delivered = 0;
// Set by a second start's request; acted on by the input pumps, never in the
// middle of a tracking loop's device poll.
int raiseRequested = 0;
// Wheel movement below one notch, kept for the next message.
int wheelRest = 0;
Point lastPointer{-1, -1};
int lastButtons = -1;

int Clamp(int v, int limit) { return v < 0 ? 0 : (v >= limit ? limit - 1 : v); }

// A point of the popup's client area (the monitor's pixels from its origin)
// in the core's screen coordinates.
Point Logical(int x, int y) {
  const int s = Win32Scale();
  return Point{Clamp(x * 96 / s, ScreenWidth()), Clamp(y * 96 / s, ScreenHeight())};
}

void Deliver(int kind, Point p, int button, int key) {
  DeliverInput(InputEvent{kind, p.x, p.y, button, key});
  ++delivered;
}

// The physical buttons down now, whatever the swap setting.
int ButtonsNow() {
  return ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? ButtonLeft : 0) |
         ((GetAsyncKeyState(VK_RBUTTON) & 0x8000) ? ButtonRight : 0);
}

Point PointerNow() {
  POINT p;
  if (!GetCursorPos(&p)) return lastPointer;
  if (Win32Window() != nullptr) ScreenToClient(Win32Window(), &p);
  return Logical(p.x, p.y);
}

// The system reports the logical buttons; the core wants the physical ones
// and swaps them itself.
int PhysicalButton(int logicalLeft) {
  const int left = SwappedButtons() ? ButtonRight : ButtonLeft;
  const int right = SwappedButtons() ? ButtonLeft : ButtonRight;
  return logicalLeft ? left : right;
}

void DeliverButton(HWND window, int kind, int logicalLeft, LPARAM lParam) {
  if (kind == InputPress) {
    SetCapture(window);
  } else if ((GetKeyState(VK_LBUTTON) & 0x8000) == 0 && (GetKeyState(VK_RBUTTON) & 0x8000) == 0) {
    ReleaseCapture();
  }
  Deliver(kind, Logical(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), PhysicalButton(logicalLeft),
          0);
}

void DeliverWheel(WPARAM wParam) {
  wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
  const int notches = wheelRest / WHEEL_DELTA;
  wheelRest -= notches * WHEEL_DELTA;
  if (notches != 0) Deliver(InputWheel, PointerNow(), 0, notches);
}

void DeliverKey(WPARAM virtualKey) {
  const int code = Win32KeyCode(virtualKey);
  if (code != 0) Deliver(InputKey, PointerNow(), 0, code);
}

// The first half of a surrogate pair, until its second half arrives.
WCHAR pendingHigh = 0;

// A typed character arrives as UTF-16 units, a character past the basic
// plane as a surrogate pair in two messages; it is delivered as its code
// point. A half without its other half is dropped.
void DeliverChar(WPARAM unit) {
  const WCHAR wide = static_cast<WCHAR>(unit & 0xffff);
  const WCHAR high = pendingHigh;
  pendingHigh = 0;
  int codePoint = wide;
  if (wide >= 0xD800 && wide <= 0xDBFF) {
    pendingHigh = wide;
    return;
  }
  if (wide >= 0xDC00 && wide <= 0xDFFF) {
    if (high == 0) return;
    codePoint = 0x10000 + ((high - 0xD800) << 10) + (wide - 0xDC00);
  }
  if (TypesCharacter(codePoint)) Deliver(InputText, PointerNow(), 0, codePoint);
}

// The system minimised or restored the window on its own (the task bar).
void FollowMinimized(int minimized) {
  DesktopFollowMinimized(minimized);
  ++delivered;
}

// The desktop's close request and the end of the session.
void RequestClose() {
  DesktopRequestClose();
  ++delivered;
}

void HandleSize(WPARAM kind) {
  if (kind == SIZE_MINIMIZED) {
    FollowMinimized(1);
  } else if (kind == SIZE_RESTORED || kind == SIZE_MAXIMIZED) {
    FollowMinimized(0);
  }
}

// Dispatches every message that has arrived; returns how many events reached
// the core. A device poll leaves a second copy's request for the message
// loop, so that no window changes in the middle of a tracking loop.
int DeliverArrived(int takeRequests) {
  delivered = 0;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (takeRequests && raiseRequested) {
    raiseRequested = 0;
    RunningCopyRaiseRequested();
    Win32BringForward();
    ++delivered;
  }
  return delivered;
}

// Sleeps until a message arrives or ms milliseconds pass (INFINITE: no
// limit); 1 when a message arrived.
int SleepForMessage(DWORD ms) {
  return MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE) !=
         WAIT_TIMEOUT;
}

}  // namespace

LRESULT CALLBACK Win32WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      Deliver(InputMove, Logical(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      DeliverButton(window, InputPress, 1, lParam);
      return 0;
    case WM_LBUTTONUP:
      DeliverButton(window, InputRelease, 1, lParam);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      DeliverButton(window, InputPress, 0, lParam);
      return 0;
    case WM_RBUTTONUP:
      DeliverButton(window, InputRelease, 0, lParam);
      return 0;
    case WM_MOUSEWHEEL:
      DeliverWheel(wParam);
      return 0;
    case WM_KEYDOWN:
      DeliverKey(wParam);
      return 0;
    case WM_CHAR:
      DeliverChar(wParam);
      return 0;
    case WM_ACTIVATE:
      // The keyboard focus follows the activation, so that the click that
      // activated the window reaches the table with the focus already there.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) SetFocus(window);
      return 0;
    case WM_SETFOCUS:
      Deliver(InputFocusIn, Point{0, 0}, 0, 0);
      return 0;
    case WM_KILLFOCUS:
      Deliver(InputFocusOut, Point{0, 0}, 0, 0);
      return 0;
    case WM_SIZE:
      HandleSize(wParam);
      return 0;
    case WM_DISPLAYCHANGE:
      Win32DisplayChanged();
      ++delivered;
      return 0;
    case WM_DPICHANGED:
      // The window stays over the whole monitor, whatever rectangle the
      // system suggests.
      Win32DpiChanged(HIWORD(wParam));
      ++delivered;
      return 0;
    case WM_SETTINGCHANGE:
      SetSwappedButtons(GetSystemMetrics(SM_SWAPBUTTON) != 0);
      return 0;
    case WM_PAINT:
      Win32Paint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      RequestClose();
      return 0;
    case WM_ENDSESSION:
      if (wParam) RequestClose();
      return 0;
    default:
      break;
  }
  if (message == Win32RaiseMessage() && message != 0) {
    raiseRequested = 1;
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void BackendPumpInput(int) {
  if (Win32Window() != nullptr) DeliverArrived(1);
}

int BackendWaitInput(int hasDeadline, uint32_t deadline) {
  // Without the window no input can arrive; the wait still sleeps.
  if (Win32Window() == nullptr && !hasDeadline) return -1;
  for (;;) {
    if (DeliverArrived(1) != 0) return 1;
    if (!hasDeadline) {
      SleepForMessage(INFINITE);
      continue;
    }
    const int32_t left = static_cast<int32_t>(deadline - ClockNowMs());
    if (left <= 0) return 0;
    SleepForMessage(static_cast<DWORD>(left));
  }
}

void BackendReadDevice(Point* pointer, int* buttons) {
  if (Win32Window() == nullptr) {
    *pointer = Point{0, 0};
    *buttons = 0;
    return;
  }
  const int arrived = DeliverArrived(0);
  Point p = PointerNow();
  int state = ButtonsNow();
  // Without a message meanwhile the device has not changed either.
  if (arrived == 0 && p.x == lastPointer.x && p.y == lastPointer.y && state == lastButtons &&
      SleepForMessage(PollWaitMs)) {
    DeliverArrived(0);
    p = PointerNow();
    state = ButtonsNow();
  }
  lastPointer = p;
  lastButtons = state;
  *pointer = p;
  *buttons = state;
}
