// Implements (platform/backend.h): BackendPumpInput, BackendWaitInput,
// BackendReadDevice.
// Input from the script on the virtual clock, and the device state it
// leaves: the pointer and the buttons.
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/backends/headless/state.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace {

// Virtual time that a device poll lets pass, so that a scripted release
// arrives in a tracking loop.
constexpr uint32_t PollStepMs = 1;
// With the script spent, a held button is let go after this many polls, so
// that no tracking loop can hang.
constexpr int HeldPollLimit = 100;
// With the script spent, waits for timers go on for this much virtual time
// and then report that no input can arrive.
constexpr uint32_t IdleTimerLimitMs = 10 * 60 * 1000;

HeadlessEvent script[HeadlessScriptSize];
// The call of each HeadlessCall event, by its place in script.
void (*calls[HeadlessScriptSize])();
int scriptHead = 0;
int scriptCount = 0;
Point pointer{0, 0};
int buttons = 0;
int heldPolls = 0;
// Since when waits have found the script spent; idleCounting 0 while events
// are still coming.
int idleCounting = 0;
uint32_t idleSince = 0;
int (*feeder)(int idle) = nullptr;
int feeding = 0;
void (*inputObserver)(const HeadlessEvent& event) = nullptr;

int Due(const HeadlessEvent& e) {
  return e.time == HeadlessNext || static_cast<int32_t>(ClockNowMs() - e.time) >= 0;
}

int Push(const HeadlessEvent& e, void (*call)() = nullptr) {
  if (scriptCount == HeadlessScriptSize) return 0;
  const int slot = (scriptHead + scriptCount) % HeadlessScriptSize;
  script[slot] = e;
  calls[slot] = call;
  ++scriptCount;
  idleCounting = 0;
  return 1;
}

void Button(int button, int down, int x, int y) {
  pointer = Point{x, y};
  buttons = down ? buttons | button : buttons & ~button;
  DeliverInput(InputEvent{down ? InputPress : InputRelease, x, y, button, 0});
}

void Apply(const HeadlessEvent& e, void (*call)()) {
  switch (e.kind) {
    case HeadlessCall:
      if (call != nullptr) call();
      break;
    case HeadlessMove:
      pointer = Point{e.a, e.b};
      DeliverInput(InputEvent{InputMove, e.a, e.b, 0, 0});
      break;
    case HeadlessPress:
      Button(ButtonLeft, 1, e.a, e.b);
      break;
    case HeadlessRelease:
      Button(ButtonLeft, 0, e.a, e.b);
      break;
    case HeadlessRightPress:
      Button(ButtonRight, 1, e.a, e.b);
      break;
    case HeadlessRightRelease:
      Button(ButtonRight, 0, e.a, e.b);
      break;
    case HeadlessKey:
      DeliverInput(InputEvent{InputKey, pointer.x, pointer.y, 0, e.a});
      break;
    case HeadlessFocusOut:
      DeliverInput(InputEvent{InputFocusOut, 0, 0, 0, 0});
      break;
    case HeadlessFocusIn:
      DeliverInput(InputEvent{InputFocusIn, 0, 0, 0, 0});
      break;
    case HeadlessDisplayChange:
      ScreenSetMode(e.a, e.b, e.c);
      break;
    case HeadlessText:
      DeliverInput(InputEvent{InputText, pointer.x, pointer.y, 0, e.a});
      break;
    case HeadlessWheel:
      pointer = Point{e.a, e.b};
      DeliverInput(InputEvent{InputWheel, e.a, e.b, 0, e.c});
      break;
    case HeadlessTick:
    default:
      break;
  }
}

// Takes the oldest event, if due, and applies it; returns 1 when one was.
int DeliverOne() {
  if (scriptCount == 0 || !Due(script[scriptHead])) return 0;
  const HeadlessEvent e = script[scriptHead];
  void (*call)() = calls[scriptHead];
  scriptHead = (scriptHead + 1) % HeadlessScriptSize;
  --scriptCount;
  if (inputObserver != nullptr) inputObserver(e);
  Apply(e, call);
  // A second start made by this event is answered before the next input.
  HeadlessRunningCopyPump();
  return 1;
}

// Asks the feeder for more script when the script is empty; 1 when it gave
// some (events or posted messages).
int Feed(int idle) {
  if (feeder == nullptr || feeding || scriptCount != 0) return 0;
  feeding = 1;
  const int fed = feeder(idle);
  feeding = 0;
  return fed;
}

void AdvanceTo(uint32_t time) {
  const int32_t ahead = static_cast<int32_t>(time - ClockNowMs());
  if (ahead > 0) HeadlessClockAdvance(static_cast<uint32_t>(ahead));
}

// A button left down by a spent script is let go after a while.
void ReleaseHeldButtons() {
  if (scriptCount != 0 || buttons == 0) {
    heldPolls = 0;
    return;
  }
  if (++heldPolls < HeldPollLimit) return;
  heldPolls = 0;
  if (buttons & ButtonLeft) Button(ButtonLeft, 0, pointer.x, pointer.y);
  if (buttons & ButtonRight) Button(ButtonRight, 0, pointer.x, pointer.y);
}

}  // namespace

int HeadlessQueue(const HeadlessEvent& event) {
  if (event.kind == HeadlessClick || event.kind == HeadlessRightClick) {
    if (scriptCount + 2 > HeadlessScriptSize) return 0;
    const int left = event.kind == HeadlessClick;
    Push(HeadlessEvent{left ? HeadlessPress : HeadlessRightPress, event.time, event.a, event.b, 0});
    return Push(HeadlessEvent{left ? HeadlessRelease : HeadlessRightRelease, HeadlessNext, event.a,
                              event.b, 0});
  }
  return Push(event);
}

int HeadlessQueueClick(uint32_t time, int x, int y) {
  return HeadlessQueue(HeadlessEvent{HeadlessClick, time, x, y, 0});
}

int HeadlessQueueKey(uint32_t time, int key) {
  return HeadlessQueue(HeadlessEvent{HeadlessKey, time, key, 0, 0});
}

int HeadlessQueueMove(uint32_t time, int x, int y) {
  return HeadlessQueue(HeadlessEvent{HeadlessMove, time, x, y, 0});
}

int HeadlessQueueCall(uint32_t time, void (*call)()) {
  return Push(HeadlessEvent{HeadlessCall, time, 0, 0, 0}, call);
}

int HeadlessScriptPending() { return scriptCount; }

void HeadlessSetFeeder(int (*f)(int idle)) { feeder = f; }

void HeadlessSetInputObserver(void (*observer)(const HeadlessEvent& event)) {
  inputObserver = observer;
}

void HeadlessScriptReset() {
  scriptHead = 0;
  scriptCount = 0;
  pointer = Point{0, 0};
  buttons = 0;
  heldPolls = 0;
  idleCounting = 0;
  feeder = nullptr;
  feeding = 0;
  inputObserver = nullptr;
}

// Timed events that are due all arrive; events marked next arrive one per
// idle moment, so that each is routed after the program has handled the one
// before.
void BackendPumpInput(int idle) {
  HeadlessRunningCopyPump();
  if (idle) Feed(1);
  while (scriptCount != 0 && script[scriptHead].time != HeadlessNext && DeliverOne()) {
  }
  if (idle && scriptCount != 0 && script[scriptHead].time == HeadlessNext) DeliverOne();
}

int BackendWaitInput(int hasDeadline, uint32_t deadline) {
  // What the feeder posted is there to be taken.
  if (Feed(1) && scriptCount == 0) return 1;
  if (scriptCount != 0) {
    const uint32_t time = script[scriptHead].time;
    if (time == HeadlessNext) return DeliverOne();
    if (hasDeadline && static_cast<int32_t>(deadline - time) < 0) {
      AdvanceTo(deadline);
      return 0;
    }
    AdvanceTo(time);
    return DeliverOne();
  }
  if (!idleCounting) {
    idleCounting = 1;
    idleSince = ClockNowMs();
  }
  if (!hasDeadline || deadline - idleSince > IdleTimerLimitMs) return -1;
  AdvanceTo(deadline);
  return 0;
}

void BackendReadDevice(Point* outPointer, int* outButtons) {
  HeadlessClockAdvance(PollStepMs);
  Feed(0);
  // A call waits for the program to be at rest, not inside a tracking loop.
  if (scriptCount == 0 || script[scriptHead].kind != HeadlessCall) DeliverOne();
  ReleaseHeldButtons();
  *outPointer = pointer;
  *outButtons = buttons;
}
