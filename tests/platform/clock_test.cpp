/*
 * Moves the headless clock by hand: reading leaves it still, a sleep advances it by its length.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/backends/headless/clock.h"

namespace {

TEST(HeadlessClock, MovesOnlyWhenToldAndWraps) {
  HeadlessClockSet(0xFFFFFF00u);
  EXPECT_EQ(ClockNowMs(), 0xFFFFFF00u);
  EXPECT_EQ(ClockNowMs(), 0xFFFFFF00u);
  HeadlessClockAdvance(0x80);
  EXPECT_EQ(ClockNowMs(), 0xFFFFFF80u);
  // 0xFFFFFF80 + 0x100 passes 32 bits and leaves 0x80.
  ClockSleepMs(0x100);
  EXPECT_EQ(ClockNowMs(), 0x80u);
  ClockSleepMs(0);
  EXPECT_EQ(ClockNowMs(), 0x80u);
  HeadlessClockSet(7);
  EXPECT_EQ(ClockNowMs(), 7u);
}

}  // namespace
