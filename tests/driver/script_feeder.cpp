#include "tests/driver/script_feeder.h"

#include <deque>

#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/messages.h"
#include "services/main_window.h"
#include "tests/driver/driver_log.h"

namespace {

FeedPlan plan;
size_t next = 0;
// For each event queued and not yet taken: the command it starts, or -1.
std::deque<int> tags;
int leftHeld = 0;
// An event was taken since the last poll: the program has not yet drawn
// what it does with it.
int takenSincePoll = 0;
int started = 0;
int ended = 0;
int ranOut = 0;
int failedLine = 0;
std::string failure;

void Queue(HeadlessEvent event, int tag) {
  HeadlessQueue(event);
  tags.push_back(tag);
  // A click is queued as its press and release.
  if (event.kind == HeadlessClick || event.kind == HeadlessRightClick) tags.push_back(-1);
}

void EventTaken(const HeadlessEvent& event) {
  takenSincePoll = 1;
  if (event.kind == HeadlessPress) leftHeld = 1;
  if (event.kind == HeadlessRelease) leftHeld = 0;
  if (tags.empty()) return;
  const int tag = tags.front();
  tags.pop_front();
  if (tag >= 0) LogLine("input " + FormatScriptCommand(plan.commands[static_cast<size_t>(tag)]));
}

// The kind of the script event of a pointer command.
int PointerEventKind(int op) {
  switch (op) {
    case OpClick:
      return HeadlessClick;
    case OpPress:
      return HeadlessPress;
    case OpRelease:
      return HeadlessRelease;
    case OpRightClick:
      return HeadlessRightClick;
    default:
      return HeadlessMove;
  }
}

// A key as the desktop delivers it: the press, then the character it types,
// if any, each arriving at time.
void QueueKey(int key, uint32_t time, int tag) {
  Queue(HeadlessEvent{HeadlessKey, time, key, 0, 0}, tag);
  const int character = KeyCharacter(key);
  if (character != 0) Queue(HeadlessEvent{HeadlessText, time, character, 0, 0}, -1);
}

// Queues the events of an input command.
void QueueInput(const ScriptCommand& c, int tag) {
  switch (c.op) {
    case OpKey:
      QueueKey(c.a, HeadlessNext, tag);
      break;
    case OpKeys:
      // Due at once, so that all of them arrive together, as keys typed while
      // the program was busy do.
      for (size_t i = 0; i < c.keys.size(); ++i)
        QueueKey(c.keys[i], ClockNowMs(), i == 0 ? tag : -1);
      break;
    case OpType:
      for (size_t i = 0; i < c.chars.size(); ++i) {
        Queue(HeadlessEvent{HeadlessText, HeadlessNext, c.chars[i], 0, 0}, i == 0 ? tag : -1);
      }
      break;
    case OpFocusOut:
      Queue(HeadlessEvent{HeadlessFocusOut, HeadlessNext, 0, 0, 0}, tag);
      break;
    case OpFocusIn:
      Queue(HeadlessEvent{HeadlessFocusIn, HeadlessNext, 0, 0, 0}, tag);
      break;
    case OpDisplay:
      Queue(HeadlessEvent{HeadlessDisplayChange, HeadlessNext, c.a, c.b, c.c}, tag);
      break;
    default:
      Queue(HeadlessEvent{PointerEventKind(c.op), HeadlessNext, c.a, c.b, 0}, tag);
      break;
  }
}

// Lets ms of virtual time pass before the next command.
void QueueWait(uint32_t ms) { Queue(HeadlessEvent{HeadlessTick, ClockNowMs() + ms, 0, 0, 0}, -1); }

// Commands a poll of the device takes while a press is held.
int TakenAtPoll(int op) {
  return op == OpMove || op == OpRelease || op == OpWait || op == OpShot || op == OpState;
}

void SecondStart() { LogLine("second-start exit " + std::to_string(plan.secondStart())); }

void Close() {
  ended = 1;
  PostWindowMessage(MainWindowHandle, MsgClose, 0, 0);
}

// Writes a shot or a state; on failure the feeding ends there.
int WriteOutput(const ScriptCommand& c) {
  const std::string path = plan.outDir + "/" + c.text + (c.op == OpShot ? ".png" : ".txt");
  const int written =
      c.op == OpShot ? HeadlessSavePng(path.c_str()) : plan.writeState(path.c_str());
  if (written) return 1;
  failedLine = c.line;
  failure = "cannot write " + path;
  Close();
  return 0;
}

// Carries out the next command; 1 when the program has something to take
// (events queued or a message posted, as the close after a failure), 0 to
// go on with the next command.
int Carry(const ScriptCommand& c, int tag) {
  switch (c.op) {
    case OpShot:
    case OpState:
      return WriteOutput(c) ? 0 : 1;
    case OpWait:
      QueueWait(static_cast<uint32_t>(c.a));
      return 1;
    case OpSecondStart:
      // Made when the program is at rest, and answered by the first copy
      // before the next command.
      HeadlessQueueCall(HeadlessNext, SecondStart);
      tags.push_back(tag);
      return 1;
    case OpCommand:
      LogLine("input " + FormatScriptCommand(c));
      PostWindowMessage(MainWindowHandle, MsgCommand, c.a, 0);
      return 1;
    default:
      QueueInput(c, tag);
      return 1;
  }
}

int Feed(int idle) {
  if (!started) {
    started = 1;
    if (plan.atFirstInput != nullptr) plan.atFirstInput();
  }
  if (ended || (!idle && !leftHeld)) return 0;
  // A tracking loop reads the button and the pointer, then draws: a command
  // waits for the poll after the one that took an event.
  const int fresh = takenSincePoll;
  takenSincePoll = 0;
  if (!idle && fresh) return 0;
  while (next < plan.commands.size()) {
    const ScriptCommand& c = plan.commands[next];
    if (!idle && !TakenAtPoll(c.op)) return 0;
    const int tag = static_cast<int>(next);
    ++next;
    if (Carry(c, tag)) return 1;
  }
  if (!idle) return 0;
  ranOut = 1;
  Close();
  return 1;
}

}  // namespace

void FeederStart(const FeedPlan& p) {
  plan = p;
  next = 0;
  tags.clear();
  leftHeld = 0;
  takenSincePoll = 0;
  started = 0;
  ended = 0;
  ranOut = 0;
  failedLine = 0;
  failure.clear();
  HeadlessSetFeeder(Feed);
  HeadlessSetInputObserver(EventTaken);
}

void FeederStop() {
  HeadlessSetFeeder(nullptr);
  HeadlessSetInputObserver(nullptr);
}

int FeederRanOut() { return ranOut; }
int FeederFailedLine() { return failedLine; }
const std::string& FeederFailure() { return failure; }
