// Implements (platform/backend.h): ClockNowMs, ClockSleepMs.
#include "platform/clock.h"

#include "platform/backends/headless/clock.h"

// The virtual time in milliseconds; starts at 0 and moves only when told.
static uint32_t VirtualNowMs = 0;

uint32_t ClockNowMs() { return VirtualNowMs; }

// Sees each sleep before it happens; set by tests.
static void (*SleepObserver)(uint32_t ms) = nullptr;

void ClockSleepMs(uint32_t ms) {
  if (SleepObserver != nullptr) SleepObserver(ms);
  VirtualNowMs += ms;
}

void HeadlessSetSleepObserver(void (*observer)(uint32_t ms)) { SleepObserver = observer; }

void HeadlessClockSet(uint32_t ms) { VirtualNowMs = ms; }

void HeadlessClockAdvance(uint32_t ms) { VirtualNowMs += ms; }
