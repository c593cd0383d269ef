// Window timers on the platform clock: a set timer delivers a timer message
// to its window each time its period has passed on ClockNowMs, when the
// queue is otherwise empty; a late timer delivers one message, not many.
#pragma once

#include <cstdint>

#include "platform/window.h"

// How many timers may be set at once.
constexpr int MaxTimers = 16;

// Sets (or resets) timer id of window to fire every periodMs from now.
// Returns 1, or 0 when the table is full or the window does not exist.
int SetWindowTimer(PlatformWindow window, int id, uint32_t periodMs);

// Removes the timer; returns 1 when it existed. Timer messages already queued
// are not taken back.
int KillWindowTimer(PlatformWindow window, int id);

// Removes every timer of window (on its destruction), or of every window
// for 0.
void KillWindowTimers(PlatformWindow window);

// Called by the message retrieval: a due timer's window and id, re-armed for
// its next period. Returns 1 with *window and *id set, or 0 when none is due.
int TakeDueTimer(PlatformWindow* window, int* id);

// 1 with *due set to the clock time of the earliest timer, 0 when none is set.
int NextTimerDue(uint32_t* due);
