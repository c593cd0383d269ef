#include "platform/clock.h"
#include "services/wait.h"

void WaitMilliseconds(uint32_t count) {
  const uint32_t start = ClockNowMs();
  if (count == 0) return;
  // Sleeps for what is left instead of spinning; the unsigned difference
  // keeps the length right across the clock's wrap, and a sleep that ends
  // early is simply followed by another.
  for (;;) {
    const uint32_t elapsed = ClockNowMs() - start;
    if (elapsed >= count) return;
    ClockSleepMs(count - elapsed);
  }
}
