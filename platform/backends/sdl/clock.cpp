// Implements (platform/backend.h): ClockNowMs, ClockSleepMs.
#include "platform/clock.h"

#include <cerrno>
#include <chrono>
#include <ctime>

uint32_t ClockNowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void ClockSleepMs(uint32_t ms) {
  timespec left = {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  // A signal cuts the sleep short; the rest is slept again.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
