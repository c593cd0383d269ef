/*
 * Checks that WaitMilliseconds lasts exactly its count on the virtual clock and handles no
 * messages meanwhile. The second test lets a click fall due and a command wait during the pause,
 * then pumps the queue to see that both arrive afterwards.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/messages.h"
#include "services/wait.h"

namespace {

struct WaitCase {
  uint32_t start;
  uint32_t count;
  uint32_t end;
};

// The virtual clock moves only through the wait's sleeps, so it ends exactly
// count later; the last cases cross the clock's wrap.
TEST(WaitMilliseconds, LastsTheCountOnTheClockAlsoAcrossItsWrap) {
  // 0xFFFFFF00 is 256 ms before the wrap, so a wait of 300 ends at 300 - 256 = 44.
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

int ClicksHandled = 0;

intptr_t CountClicks(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  if (id == MsgLeftButtonDown) ++ClicksHandled;
  return DefaultWindowProc(window, id, wParam, lParam);
}

TEST(WaitMilliseconds, DispatchesNothingAndInputStaysQueued) {
  ASSERT_TRUE(HeadlessStart(320, 200, 24));
  const PlatformWindow w =
      WindowCreate(WindowSpec{"wait", "Wait", Rect{0, 0, 320, 200}, CountClicks, 0, 0, 0});
  ShowWindowState(w, ShowNormal);
  HeadlessClockSet(5000);
  ClicksHandled = 0;
  // Due at 5050, inside the wait from 5000 to 5200, so it comes up while the wait is running.
  ASSERT_TRUE(HeadlessQueueClick(5050, 10, 20));
  PostWindowMessage(w, MsgCommand, 7, 0);
  WaitMilliseconds(200);
  EXPECT_EQ(ClicksHandled, 0);
  Message m;
  int commands = 0;
  // Both messages must have outlived the wait, each delivered once.
  while (PeekMessageNow(&m)) {
    commands += m.id == MsgCommand;
    DispatchWindowMessage(m);
  }
  EXPECT_EQ(commands, 1);
  EXPECT_EQ(ClicksHandled, 1);
  HeadlessStop();
}

}  // namespace
