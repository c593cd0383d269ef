// Implements (platform/backend.h): ClockNowMs from the page's monotonic clock, ClockSleepMs as a
// sleep that lets the browser run (the page's events meanwhile wait in the
// backend's queue).
#include "platform/clock.h"

#include <emscripten.h>

#include <cmath>

uint32_t ClockNowMs() {
  return static_cast<uint32_t>(static_cast<uint64_t>(std::floor(emscripten_get_now())));
}

void ClockSleepMs(uint32_t ms) { emscripten_sleep(ms); }
