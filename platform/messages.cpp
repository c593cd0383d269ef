/*
 * Merges posted messages, input, paints and timers into one stream and hands each message to its
 * window's procedure. A loop takes messages with GetMessageWait, which polls PeekMessageNow and
 * waits in the backend while there is nothing, then passes them to DispatchWindowMessage.
 * SendWindowMessage goes round the queue and calls the procedure at once. The queue is static and
 * has no lock, so its callers must share one thread.
 */
#include "platform/messages.h"

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "platform/window_table.h"

static Message queue[MessageQueueSize];
static int queueHead = 0;  // index of the oldest message
static int queueCount = 0;

intptr_t MessagePackPoint(int x, int y) {
  // The mask keeps negative coordinates out of the other half: x = -5 is stored as 65531, which
  // MessagePoint's int16_t cast turns back into -5.
  return static_cast<intptr_t>(static_cast<uint32_t>(x & 0xffff) | static_cast<uint32_t>(y & 0xffff)
                                                                       << 16);
}

int MessagePointX(intptr_t lParam) { return static_cast<int>(lParam & 0xffff); }
int MessagePointY(intptr_t lParam) { return static_cast<int>((lParam >> 16) & 0xffff); }
Point MessagePoint(intptr_t lParam) {
  return Point{static_cast<int16_t>(MessagePointX(lParam)),
               static_cast<int16_t>(MessagePointY(lParam))};
}

static int Append(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  if (queueCount == MessageQueueSize) return 0;
  // The queue is a ring: with queueHead 250 and 10 messages waiting, the next goes to slot 260 %
  // 256 = 4.
  queue[(queueHead + queueCount) % MessageQueueSize] =
      Message{window, id, wParam, lParam, ClockNowMs()};
  ++queueCount;
  return 1;
}

int PostWindowMessage(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  if (!WindowExists(window)) return 0;
  return Append(window, id, wParam, lParam);
}

intptr_t SendWindowMessage(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  // Checked again here because a window can be destroyed while messages posted to it still wait.
  if (!WindowExists(window)) return 0;
  const WindowProc proc = WindowProcedure(window);
  if (proc == nullptr) return DefaultWindowProc(window, id, wParam, lParam);
  return proc(window, id, wParam, lParam);
}

// Goes straight to Append, since a quit message has no window that PostWindowMessage could check.
void PostQuit(int exitCode) { Append(0, MsgQuit, exitCode, 0); }

static int TakeQueued(Message* out) {
  if (queueCount == 0) return 0;
  *out = queue[queueHead];
  queueHead = (queueHead + 1) % MessageQueueSize;
  --queueCount;
  return 1;
}

// Paints and timers are made when nothing else waits, so that they come
// after the input that was there first and never pile up.
static int TakeGenerated(Message* out) {
  const PlatformWindow painted = WindowsTakePaint();
  if (painted != 0) {
    *out = Message{painted, MsgPaint, 0, 0, ClockNowMs()};
    return 1;
  }
  PlatformWindow window = 0;
  int id = 0;
  if (TakeDueTimer(&window, &id)) {
    *out = Message{window, MsgTimer, id, 0, ClockNowMs()};
    return 1;
  }
  return 0;
}

// Posted messages come before input, which is routed as it is taken.
static int TakePostedOrInput(Message* out) {
  for (;;) {
    if (TakeQueued(out)) return 1;
    if (!InputPending()) return 0;
    // Input that yields no message sends the loop round again, where anything posted meanwhile is
    // taken first.
    if (TakeInputMessage(out)) return 1;
  }
}

int PeekMessageNow(Message* out) {
  if (TakeQueued(out)) return 1;
  BackendPumpInput(0);
  if (TakePostedOrInput(out) || TakeGenerated(out)) return 1;
  // Reached once queue, input, paints and timers have all come up empty.
  BackendPumpInput(1);
  return TakePostedOrInput(out);
}

int GetMessageWait(Message* out) {
  for (;;) {
    if (PeekMessageNow(out)) return out->id == MsgQuit ? 0 : 1;
    uint32_t due = 0;
    const int hasTimer = NextTimerDue(&due);
    if (BackendWaitInput(hasTimer, due) < 0) return -1;
  }
}

intptr_t DispatchWindowMessage(const Message& message) {
  if (message.id == MsgQuit) return 0;
  return SendWindowMessage(message.window, message.id, message.wParam, message.lParam);
}

intptr_t DefaultWindowProc(PlatformWindow window, int id, intptr_t, intptr_t) {
  switch (id) {
    case MsgClose:
      WindowDestroy(window);
      return 0;
    case MsgEraseBackground:
      WindowEraseBackground(window);
      return 1;
    case MsgPaint:
      WindowBeginPaint(window);
      return 0;
    default:
      return 0;
  }
}

void MessagesReset() {
  // Old records stay in the array but cannot be reached with a count of 0.
  queueHead = 0;
  queueCount = 0;
}
