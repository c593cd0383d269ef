// Implements (platform/backend.h): BackendPumpInput, BackendWaitInput,
// BackendReadDevice. The
// page's events (html5.h callbacks, which run while the program sleeps)
// become the core's input events in a queue of the backend; the pump hands
// them on. A wait sleeps until an event or its deadline, so an idle page
// runs no code at all. Left and right buttons on the canvas (the page's
// context menu suppressed), releases and moves anywhere, the wheel, keys by
// name with F1 and Escape kept from the browser, and the focus with the
// tab's visibility and the window's blur.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/backends/web/state.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/text_encoding.h"

namespace {

// How long a device poll that found nothing changed sleeps for an event: a
// button held in a tracking loop costs next to nothing, and the browser
// runs meanwhile.
constexpr int PollWaitMs = 5;
constexpr int QueueSize = 256;
constexpr int TextLimit = 8;
// An entry of the queue that is no input but a resize of the page.
constexpr int PageResized = -1;

InputEvent queue[QueueSize];
int queueHead = 0;
int queueCount = 0;

Point pointer{0, 0};
int buttons = 0;       // MouseButton bits, as the page last told
int hasFocus = 1;      // the page has the keyboard focus
int deviceChanged = 0; // pointer or buttons changed since the last read

// clang-format off
EM_JS(void, WebWake, (), { if (Module.pokerWake) Module.pokerWake(); });

EM_ASYNC_JS(int, WebSleep, (int ms), {
  return await new Promise(resolve => {
    let timer = 0;
    Module.pokerWake = () => {
      Module.pokerWake = null;
      if (timer) clearTimeout(timer);
      resolve(1);
    };
    if (ms >= 0) timer = setTimeout(() => { Module.pokerWake = null; resolve(0); }, ms);
  });
});

EM_JS(void, WebKeepContextMenu, (), {
  document.getElementById('canvas').addEventListener('contextmenu', e => e.preventDefault());
});
// clang-format on

void Queue(const InputEvent& e) {
  if (e.kind == InputMove && queueCount > 0) {
    InputEvent& last = queue[(queueHead + queueCount - 1) % QueueSize];
    if (last.kind == InputMove) {
      last = e;  // only where the pointer went matters
      return;
    }
  }
  if (queueCount == QueueSize) return;
  queue[(queueHead + queueCount) % QueueSize] = e;
  ++queueCount;
  WebWake();
}

void QueueAtPointer(int kind, int button, int key) {
  Queue(InputEvent{kind, pointer.x, pointer.y, button, key});
}

void TrackPointer(const EmscriptenMouseEvent& e) {
  const Point p = WebDesktopPoint(e.clientX, e.clientY);
  const int b = ((e.buttons & 1) ? ButtonLeft : 0) | ((e.buttons & 2) ? ButtonRight : 0);
  if (p.x != pointer.x || p.y != pointer.y || b != buttons) deviceChanged = 1;
  pointer = p;
  buttons = b;
}

int ButtonOf(unsigned short button) {
  if (button == 0) return ButtonLeft;
  if (button == 2) return ButtonRight;
  return 0;
}

EM_BOOL OnMove(int, const EmscriptenMouseEvent* e, void*) {
  TrackPointer(*e);
  QueueAtPointer(InputMove, 0, 0);
  return EM_FALSE;
}

EM_BOOL OnButton(int type, const EmscriptenMouseEvent* e, void*) {
  TrackPointer(*e);
  const int button = ButtonOf(e->button);
  if (button == 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) WebSoundAllowed();
  QueueAtPointer(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputPress : InputRelease, button, 0);
  return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
  TrackPointer(e->mouse);
  if (e->deltaY == 0) return EM_TRUE;
  // Away from the user scrolls up: a negative delta.
  QueueAtPointer(InputWheel, 0, e->deltaY < 0 ? 1 : -1);
  return EM_TRUE;
}

// The character a key types, when it types one (its name is one character).
int QueueText(const char* key) {
  int codes[TextLimit];
  const int size = static_cast<int>(std::strlen(key));
  if (size == 0 || Utf8Next(key, size, 0) != size) return 0;
  const int count = Utf8ToTypedCodePoints(key, codes, TextLimit);
  for (int i = 0; i < count; ++i) QueueAtPointer(InputText, 0, codes[i]);
  return count;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  // The browser's own shortcuts stay the browser's.
  if (e->ctrlKey || e->metaKey) return EM_FALSE;
  WebSoundAllowed();
  const int code = WebKeyCode(e->key);
  if (code != 0) QueueAtPointer(InputKey, 0, code);
  const int typed = e->altKey ? 0 : QueueText(e->key);
  return code != 0 || typed != 0 ? EM_TRUE : EM_FALSE;
}

void FollowFocus(int focused) {
  if (focused == hasFocus) return;
  hasFocus = focused;
  Queue(InputEvent{focused ? InputFocusIn : InputFocusOut, 0, 0, 0, 0});
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
  FollowFocus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  FollowFocus(!e->hidden);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  Queue(InputEvent{PageResized, 0, 0, 0, 0});
  return EM_FALSE;
}

void Deliver(const InputEvent& e) {
  if (e.kind == PageResized) {
    WebCheckPageSize();
  } else if (e.kind != InputPress || !WebRestoreIfMinimized()) {
    DeliverInput(e);
  }
}

}  // namespace

void WebListen() {
  const char* canvas = "#canvas";
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnButton);
  emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, OnButton);
  emscripten_set_mousemove_callback(window, nullptr, EM_TRUE, OnMove);
  emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, OnWheel);
  emscripten_set_keydown_callback(window, nullptr, EM_TRUE, OnKey);
  emscripten_set_focus_callback(window, nullptr, EM_TRUE, OnFocus);
  emscripten_set_blur_callback(window, nullptr, EM_TRUE, OnFocus);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
  emscripten_set_resize_callback(window, nullptr, EM_TRUE, OnResize);
  WebKeepContextMenu();
}

int WebDeliverArrived() {
  int count = 0;
  while (queueCount > 0) {
    const InputEvent e = queue[queueHead];
    queueHead = (queueHead + 1) % QueueSize;
    --queueCount;
    Deliver(e);
    ++count;
  }
  return count;
}

int WebSleepUntilEvent(int ms) { return queueCount > 0 ? 1 : WebSleep(ms); }

void BackendPumpInput(int) { WebDeliverArrived(); }

int BackendWaitInput(int hasDeadline, uint32_t deadline) {
  for (;;) {
    if (WebDeliverArrived() != 0) return 1;
    int left = -1;
    if (hasDeadline) {
      left = static_cast<int32_t>(deadline - ClockNowMs());
      if (left <= 0) return 0;
    }
    // A wake without input is the page's own post (an import): the
    // program looks at its queue again.
    if (WebSleepUntilEvent(left)) return 1;
  }
}

void BackendReadDevice(Point* outPointer, int* outButtons) {
  if (WebDeliverArrived() == 0 && !deviceChanged) WebSleepUntilEvent(PollWaitMs);
  WebDeliverArrived();
  deviceChanged = 0;
  *outPointer = pointer;
  *outButtons = buttons;
}
