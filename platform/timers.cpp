/*
 * Keeps timers in one fixed table, where a zero window marks a free entry. Nothing fires by
 * itself: TakeDueTimer must be polled, and it hands out the most overdue timer and re-arms it.
 * NextTimerDue only reports the nearest due time and changes nothing.
 */
#include "platform/timers.h"

#include "platform/clock.h"

namespace {

struct Timer {
  PlatformWindow window;  // 0 while the entry is free
  int id;
  uint32_t period;
  uint32_t due;
};

Timer timers[MaxTimers];

// Time left until due, negative when it has passed; the clock wraps, so
// compare by signed difference.
int32_t Remaining(const Timer& t, uint32_t now) { return static_cast<int32_t>(t.due - now); }

Timer* Find(PlatformWindow window, int id) {
  for (Timer& t : timers) {
    if (t.window != 0 && t.window == window && t.id == id) return &t;
  }
  return nullptr;
}

}  // namespace

int SetWindowTimer(PlatformWindow window, int id, uint32_t periodMs) {
  if (!WindowExists(window)) return 0;
  // Resetting a timer reuses its entry, so a window and id never hold two.
  Timer* t = Find(window, id);
  for (int i = 0; t == nullptr && i < MaxTimers; ++i) {
    if (timers[i].window == 0) t = &timers[i];
  }
  if (t == nullptr) return 0;
  *t = Timer{window, id, periodMs, ClockNowMs() + periodMs};
  return 1;
}

int KillWindowTimer(PlatformWindow window, int id) {
  Timer* t = Find(window, id);
  if (t == nullptr) return 0;
  *t = Timer{};
  return 1;
}

void KillWindowTimers(PlatformWindow window) {
  for (Timer& t : timers) {
    if (window == 0 || t.window == window) t = Timer{};
  }
}

int TakeDueTimer(PlatformWindow* window, int* id) {
  const uint32_t now = ClockNowMs();
  Timer* earliest = nullptr;
  for (Timer& t : timers) {
    if (t.window == 0 || Remaining(t, now) > 0) continue;
    if (earliest == nullptr || Remaining(t, now) < Remaining(*earliest, now)) earliest = &t;
  }
  if (earliest == nullptr) return 0;
  *window = earliest->window;
  *id = earliest->id;
  // Counted from now, not from the old due time, so missed periods are dropped: period 100, due
  // 1000, taken at 1350 gives 1450.
  earliest->due = now + earliest->period;
  return 1;
}

int NextTimerDue(uint32_t* due) {
  const uint32_t now = ClockNowMs();
  const Timer* earliest = nullptr;
  for (const Timer& t : timers) {
    if (t.window == 0) continue;
    // Overdue timers count as negative and win, so *due may already lie in the past.
    if (earliest == nullptr || Remaining(t, now) < Remaining(*earliest, now)) earliest = &t;
  }
  if (earliest == nullptr) return 0;
  *due = earliest->due;
  return 1;
}
