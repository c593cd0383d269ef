// Implements (platform/backend.h): BackendPumpInput, BackendWaitInput,
// BackendReadDevice.
// Input from the desktop: SDL's events turned into the core's input events,
// the waits that block in SDL until something arrives, and the device state
// for the button tracking.
#include <climits>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/desktop_window.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/running_copy.h"
#include "platform/screen.h"
#include "platform/backends/sdl/state.h"
#include "platform/text_encoding.h"

namespace {

// How long a device poll that found nothing changed waits for an event: a
// button held in a tracking loop then costs next to nothing while a moving
// pointer still wakes the poll at once.
constexpr int PollWaitMs = 5;
// Characters taken from one text event at most.
constexpr int TextLimit = 32;

// A second copy's request waits for the focus-in that the window
// manager's activation brings.
int forwardPending = 0;

Point lastPointer{-1, -1};
int lastButtons = -1;

int Clamp(int v, int limit) { return v < 0 ? 0 : (v >= limit ? limit - 1 : v); }

Point Logical(int x, int y) {
  const int s = SdlScale();
  return Point{Clamp(x / s, ScreenWidth()), Clamp(y / s, ScreenHeight())};
}

int ButtonOf(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return ButtonLeft;
  if (sdlButton == SDL_BUTTON_RIGHT) return ButtonRight;
  return 0;
}

void DeliverPointer(int kind, int x, int y, int button, int key) {
  const Point p = Logical(x, y);
  DeliverInput(InputEvent{kind, p.x, p.y, button, key});
}

void DeliverButton(const SDL_MouseButtonEvent& e) {
  const int button = ButtonOf(e.button);
  if (button != 0)
    DeliverPointer(e.type == SDL_MOUSEBUTTONDOWN ? InputPress : InputRelease, e.x, e.y, button, 0);
}

void DeliverWheel(const SDL_MouseWheelEvent& e) {
  const int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
  if (notches == 0) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  DeliverPointer(InputWheel, x, y, 0, notches);
}

void DeliverKey(const SDL_KeyboardEvent& e) {
  const int code = SdlKeyCode(e.keysym.sym);
  if (code == 0) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  DeliverPointer(InputKey, x, y, 0, code);
}

void DeliverText(const SDL_TextInputEvent& e) {
  int codes[TextLimit];
  const int count = Utf8ToTypedCodePoints(e.text, codes, TextLimit);
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  for (int i = 0; i < count; ++i) DeliverPointer(InputText, x, y, 0, codes[i]);
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      DeliverInput(InputEvent{InputFocusIn, 0, 0, 0, 0});
      if (forwardPending) SdlBroughtForward();
      forwardPending = 0;
      SdlCheckDisplaySize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      DeliverInput(InputEvent{InputFocusOut, 0, 0, 0, 0});
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      SdlPresentAll();
      SdlCheckDisplaySize();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SdlPresentAll();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      DesktopFollowMinimized(1);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      DesktopFollowMinimized(0);
      SdlPresentAll();
      break;
    default:
      break;
  }
}

// Hands one event to the core.
void Dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      DeliverPointer(InputMove, e.motion.x, e.motion.y, 0, 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      DeliverButton(e.button);
      break;
    case SDL_MOUSEWHEEL:
      DeliverWheel(e.wheel);
      break;
    case SDL_KEYDOWN:
      DeliverKey(e.key);
      break;
    case SDL_TEXTINPUT:
      DeliverText(e.text);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_DISPLAYEVENT:
      SdlCheckDisplaySize();
      break;
    case SDL_SYSWMEVENT:
      if (SdlIsDisplayChange(e)) SdlCheckDisplaySize();
      break;
    case SDL_QUIT:
      DesktopRequestClose();
      break;
    default:
      break;
  }
}

// The events that an activating click kept back, once they may go.
void DeliverHeld() {
  SDL_Event e;
  while (SdlTakeHeldEvent(&e)) Dispatch(e);
}

void HandleEvent(const SDL_Event& e) {
  if (!SdlHoldForFocus(e)) Dispatch(e);
  DeliverHeld();
}

// Delivers every event that has arrived; returns how many there were. A
// device poll leaves a second copy's request for the message loop, so that
// no window changes in the middle of a tracking loop.
int DeliverArrived(int takeRequests) {
  int count = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    HandleEvent(e);
    ++count;
  }
  DeliverHeld();
  if (takeRequests && SdlTakeRaiseRequest()) {
    RunningCopyRaiseRequested();
    if (SdlBringForward()) {
      SdlBroughtForward();
    } else {
      forwardPending = 1;
    }
    ++count;
  }
  return count;
}

// The smaller of two wait limits, where -1 is none.
int64_t Sooner(int64_t a, int64_t b) { return a < 0 || (b >= 0 && b < a) ? b : a; }

// Milliseconds to wait for an event: until the deadline, capped by the
// audio device's rest and by the wait of a click for the focus; -1 for no
// limit, so that an idle program sleeps until something happens.
int WaitLimit(int hasDeadline, uint32_t deadline, uint32_t now) {
  int64_t limit = hasDeadline ? static_cast<int32_t>(deadline - now) : -1;
  limit = Sooner(limit, SdlAudioRestIn(now));
  limit = Sooner(limit, SdlHeldWaitMs());
  if (limit > INT_MAX) limit = INT_MAX;
  return static_cast<int>(limit);
}

}  // namespace

void BackendPumpInput(int) {
  if (SdlWindow() != nullptr) DeliverArrived(1);
}

int BackendWaitInput(int hasDeadline, uint32_t deadline) {
  if (SdlWindow() == nullptr) {
    if (!hasDeadline) return -1;
    const int32_t left = static_cast<int32_t>(deadline - ClockNowMs());
    if (left > 0) ClockSleepMs(static_cast<uint32_t>(left));
    return 0;
  }
  for (;;) {
    if (DeliverArrived(1) != 0) return 1;
    const uint32_t now = ClockNowMs();
    if (hasDeadline && static_cast<int32_t>(deadline - now) <= 0) return 0;
    const int limit = WaitLimit(hasDeadline, deadline, now);
    SDL_Event e;
    const int got = limit < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, limit > 0 ? limit : 1);
    if (got) {
      HandleEvent(e);
      return 1;
    }
  }
}

void BackendReadDevice(Point* pointer, int* buttons) {
  if (SdlWindow() == nullptr) {
    *pointer = Point{0, 0};
    *buttons = 0;
    return;
  }
  const int delivered = DeliverArrived(0);
  int x = 0, y = 0;
  Uint32 state = SDL_GetMouseState(&x, &y);
  Point p = Logical(x, y);
  const int unchanged =
      p.x == lastPointer.x && p.y == lastPointer.y && static_cast<int>(state) == lastButtons;
  if (unchanged && delivered == 0) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, PollWaitMs)) {
      HandleEvent(e);
      DeliverArrived(0);
    }
    state = SDL_GetMouseState(&x, &y);
    p = Logical(x, y);
  }
  lastPointer = p;
  lastButtons = static_cast<int>(state);
  *pointer = p;
  *buttons =
      (state & SDL_BUTTON_LMASK ? ButtonLeft : 0) | (state & SDL_BUTTON_RMASK ? ButtonRight : 0);
}
