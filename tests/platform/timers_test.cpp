/*
 * Checks that window timers run on the headless backend's virtual clock. The fixture starts a
 * headless desktop, opens one logged window and drains its opening messages, so a test begins with
 * an empty queue and log. Waiting for a message moves the clock forward to the next due timer or
 * scripted key, while peeking leaves it where it is. The tests then cover repetition, order
 * against input and paint, late delivery, clock wrap and removal with the window.
 */
#include "platform/timers.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "tests/platform/message_log.h"

namespace {

class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(100, 100, 24));
    window = OpenLoggedWindow(Rect{0, 0, 100, 100});
    DispatchPending();
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }
  PlatformWindow window = 0;
};

TEST_F(TimersTest, TimerArrivesWhenItsPeriodHasPassedOnTheVirtualClock) {
  HeadlessClockSet(0x40000000u);  // far from where the desktop started
  const uint32_t start = ClockNowMs();
  ASSERT_TRUE(SetWindowTimer(window, 1000, 5000));
  Message m;
  // The peek finds nothing because no virtual time has passed. The wait that follows carries the
  // clock forward by exactly the period.
  EXPECT_EQ(PeekMessageNow(&m), 0);
  ASSERT_EQ(GetMessageWait(&m), 1);
  EXPECT_EQ(m.id, MsgTimer);
  EXPECT_EQ(m.wParam, 1000);
  EXPECT_EQ(ClockNowMs() - start, 5000u);
  ASSERT_EQ(GetMessageWait(&m), 1) << "the timer repeats";
  EXPECT_EQ(ClockNowMs() - start, 10000u);
}

TEST_F(TimersTest, ScriptedInputBeforeTheTimerComesFirst) {
  const uint32_t start = ClockNowMs();
  SetWindowTimer(window, 1, 5000);
  // The key is due at 1200 ms and the timer at 5000 ms, so the wait stops at the key and the clock
  // reads 1200, not 5000.
  HeadlessQueueKey(start + 1200, KeyEscape);
  Message m;
  ASSERT_EQ(GetMessageWait(&m), 1);
  EXPECT_EQ(m.id, MsgKeyDown);
  EXPECT_EQ(ClockNowMs() - start, 1200u);
  ASSERT_TRUE(KillWindowTimer(window, 1));
  EXPECT_EQ(GetMessageWait(&m), -1) << "a killed timer never fires";
}

// Timers come last: a window waiting for its paint is painted
// before a timer that is due is delivered.
TEST_F(TimersTest, PendingPaintComesBeforeADueTimer) {
  ASSERT_TRUE(SetWindowTimer(window, 7, 100));
  HeadlessClockAdvance(250);
  WindowInvalidate(window);
  Message m;
  ASSERT_EQ(PeekMessageNow(&m), 1);
  EXPECT_EQ(m.id, MsgPaint);
  EXPECT_EQ(m.window, window);
  DispatchWindowMessage(m);
  ASSERT_EQ(PeekMessageNow(&m), 1);
  EXPECT_EQ(m.id, MsgTimer);
  EXPECT_EQ(m.wParam, 7);
  EXPECT_EQ(PeekMessageNow(&m), 0) << "one paint and one late timer";
}

TEST_F(TimersTest, LateTimerDeliversOnceAndWorksAcrossTheClockWrap) {
  HeadlessClockSet(0xFFFFF000u);
  SetWindowTimer(window, 3, 0x2000);
  // The timer is due at 0xFFFFF000 + 0x2000, which wraps to 0x1000, and the clock now reads
  // 0x8000. Comparing the raw values would misplace the due time. The four whole periods missed
  // collapse into one message.
  HeadlessClockAdvance(0x9000);  // more than four periods late, past the wrap
  EXPECT_EQ(DispatchPending(), 1);
  EXPECT_EQ(CountLogged(window, MsgTimer), 1);
}

TEST_F(TimersTest, DestroyingTheWindowRemovesItsTimers) {
  SetWindowTimer(window, 1, 10);
  WindowDestroy(window);
  uint32_t due = 0;
  EXPECT_EQ(NextTimerDue(&due), 0);
  // A destroyed window's handle can't get a new timer either.
  EXPECT_EQ(SetWindowTimer(window, 1, 10), 0);
}

TEST_F(TimersTest, EndlessTimerWithASpentScriptStillLetsTheWaitReturn) {
  SetWindowTimer(window, 1, 60000);
  Message m;
  int timers = 0;
  while (GetMessageWait(&m) == 1) ++timers;
  EXPECT_GT(timers, 0);
  // The timer repeats forever and no input is queued, so the bound proves that the wait gives up
  // by itself.
  EXPECT_LE(timers, 11);
}

}  // namespace
