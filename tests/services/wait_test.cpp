#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless/headless_clock.h"
#include "shell/services/platform_services.h"

namespace {

struct WaitCase {
  uint32_t start;
  uint32_t count;
  uint32_t end;
};

// The virtual clock moves only through the wait's sleeps, so it ends exactly
// count later; the last two cases cross the clock's wrap.
TEST(WaitMilliseconds, LastsTheCountOnTheClockAlsoAcrossItsWrap) {
  const WaitCase cases[] = {
      {1000, 0, 1000},        {1000, 200, 1200},         {0xFFFFFF00u, 200, 0xFFFFFFC8u},
      {0xFFFFFF00u, 300, 44}, {0xFFFFFFFFu, 1200, 1199},
  };
  for (const WaitCase& c : cases) {
    HeadlessClockSet(c.start);
    WaitMilliseconds(c.count);
    EXPECT_EQ(ClockNowMs(), c.end) << "start " << c.start << ", count " << c.count;
  }
}

}  // namespace
