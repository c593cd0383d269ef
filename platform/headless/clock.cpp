#include "platform/clock.h"

#include "platform/headless/headless_clock.h"

// The virtual time in milliseconds; starts at 0 and moves only when told.
static uint32_t VirtualNowMs = 0;

uint32_t ClockNowMs() { return VirtualNowMs; }

void ClockSleepMs(uint32_t ms) { VirtualNowMs += ms; }

void HeadlessClockSet(uint32_t ms) { VirtualNowMs = ms; }

void HeadlessClockAdvance(uint32_t ms) { VirtualNowMs += ms; }
