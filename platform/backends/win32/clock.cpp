// Implements (platform/backend.h): ClockNowMs, ClockSleepMs.
// The clock from the performance counter; sleeps through the system.
#include "platform/clock.h"

#include <windows.h>

uint32_t ClockNowMs() {
  static LARGE_INTEGER frequency{};
  if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const uint64_t count = static_cast<uint64_t>(now.QuadPart);
  const uint64_t perSecond = static_cast<uint64_t>(frequency.QuadPart);
  // In two steps, so that a counter of many days does not overflow.
  const uint64_t ms = count / perSecond * 1000 + count % perSecond * 1000 / perSecond;
  return static_cast<uint32_t>(ms);
}

void ClockSleepMs(uint32_t ms) { Sleep(ms); }
