// The monotonic millisecond clock. The desktop backend reads the system's
// clock; the headless backend keeps a virtual clock that moves only when a
// test or a wait moves it.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start; wraps at 2^32, so callers compare
// with unsigned differences.
uint32_t ClockNowMs();

// Blocks the thread for about ms milliseconds without dispatching anything
// (the headless backend advances its virtual clock by ms instead).
void ClockSleepMs(uint32_t ms);
