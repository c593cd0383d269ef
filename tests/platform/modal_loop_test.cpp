/*
 * Runs windows in modal loops and checks what each loop returns, who gets input meanwhile, and
 * what state is left behind. The whole script is queued before RunModalLoop, because that call
 * comes back only when the window's procedure ends the loop, a quit arrives or the input runs out.
 * The window procedures here end the loop with telling codes, such as 42 for Enter and 9 for a
 * close. The modal window and the one beneath it log to the same list, so counts are taken per
 * window.
 */
#include "platform/modal_loop.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "tests/platform/message_log.h"

namespace {

// A modal window that logs, ends its loop with 42 on Enter and, on its first
// key, marks the window beneath for painting.
PlatformWindow beneath = 0;

intptr_t ModalProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  MessageLog().push_back(LoggedMessage{window, id, wParam, lParam});
  if (id == MsgKeyDown && wParam == KeyEnter) EndModalLoop(window, 42);
  if (id == MsgKeyDown && wParam == 'P') WindowInvalidate(beneath);
  // Returns without the default handling, which would destroy the window itself; here the loop is
  // ended with 9 instead.
  if (id == MsgClose) {
    EndModalLoop(window, 9);
    return 0;
  }
  return DefaultWindowProc(window, id, wParam, lParam);
}

class ModalLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(400, 300, 24));
    beneath = OpenLoggedWindow(Rect{0, 0, 400, 300});
    DispatchPending();
    MessageLog().clear();
    // Covers 100..200 both ways, leaving much of beneath open to clicks. It is created after the
    // log is cleared, so its creation messages may be in the log; the tests count by id.
    modal = WindowCreate(WindowSpec{"modal", "Modal", Rect{100, 100, 200, 200}, ModalProc,
                                    WindowFramed, beneath, 0});
  }
  void TearDown() override { HeadlessStop(); }
  PlatformWindow modal = 0;
};

TEST_F(ModalLoopTest, OwnerIsDisabledRefusesClicksAndStillGetsPaints) {
  HeadlessQueueClick(HeadlessNext, 20, 20);  // on the owner
  // Makes the modal window mark its owner for painting, to show that a disabled owner is still
  // painted. The Enter must stay last, as it ends the loop.
  HeadlessQueueKey(HeadlessNext, 'P');
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  EXPECT_EQ(RunModalLoop(modal, beneath, ModalOwner), 42);
  EXPECT_EQ(CountLogged(beneath, MsgLeftButtonDown), 0);
  EXPECT_EQ(CountLogged(beneath, MsgPaint), 1);
  EXPECT_EQ(CountLogged(beneath, MsgKillFocus), 1);
  EXPECT_EQ(CountLogged(beneath, MsgSetFocus), 1) << "the focus comes back to the owner";
  EXPECT_TRUE(WindowIsEnabled(beneath));
  EXPECT_EQ(WindowFocus(), beneath);
  // The loop destroys its window before it returns.
  EXPECT_FALSE(WindowExists(modal));
}

TEST_F(ModalLoopTest, ModalWindowGetsTheClicksOnIt) {
  HeadlessQueueClick(HeadlessNext, 150, 150);
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  RunModalLoop(modal, beneath, ModalOwner);
  ASSERT_EQ(CountLogged(modal, MsgLeftButtonDown), 1);
  for (const LoggedMessage& m : MessageLog()) {
    if (m.id != MsgLeftButtonDown) continue;
    EXPECT_EQ(MessagePointX(m.lParam), 150 - 100 - FrameWidth);
    EXPECT_EQ(MessagePointY(m.lParam), 150 - 100 - FrameWidth);
  }
}

TEST_F(ModalLoopTest, SystemModalRefusesInputToWindowsThatAreNotOwners) {
  // Lies clear of the modal window. It is opened later and so comes out on top, which is why modal
  // is brought to the front again.
  const PlatformWindow other = OpenLoggedWindow(Rect{300, 0, 400, 50});
  WindowBringToFront(modal);
  HeadlessQueueClick(HeadlessNext, 350, 20);
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  // With owner 0 the loop has no window to disable, so it is the system-modal state that keeps the
  // click from other. That state must be gone once the loop returns.
  EXPECT_EQ(RunModalLoop(modal, 0, ModalSystem), 42);
  EXPECT_EQ(CountLogged(other, MsgLeftButtonDown), 0);
  EXPECT_EQ(SystemModalWindow(), 0);
  EXPECT_FALSE(WindowInputBlocked(other));
}

// A window whose loop runs inside a system-modal loop takes the input: the
// window on top of the loops is never deaf.
PlatformWindow inner = 0;

// The inner loop runs inside this call: 'O' is passed on to ModalProc, and logged, only after the
// inner window has closed.
intptr_t OpensInnerProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  if (id == MsgKeyDown && wParam == 'O') RunModalLoop(inner, window, ModalOwner);
  return ModalProc(window, id, wParam, lParam);
}

TEST_F(ModalLoopTest, ALoopOpenedAboveASystemModalOneGetsTheInput) {
  // The fixture's window has the wrong procedure for this test, so it is replaced by one that
  // opens the inner loop.
  WindowDestroy(modal);
  modal = WindowCreate(WindowSpec{"modal", "Modal", Rect{100, 100, 200, 200}, OpensInnerProc,
                                  WindowFramed, beneath, 0});
  inner = WindowCreate(
      WindowSpec{"inner", "Inner", Rect{120, 120, 180, 180}, ModalProc, WindowFramed, modal, 0});
  HeadlessQueueKey(HeadlessNext, 'O');
  HeadlessQueueClick(HeadlessNext, 150, 150);  // on the inner window
  HeadlessQueueKey(HeadlessNext, KeyEnter);    // ends the inner loop
  HeadlessQueueKey(HeadlessNext, KeyEnter);    // ends the system-modal one
  EXPECT_EQ(RunModalLoop(modal, beneath, ModalSystem), 42);
  EXPECT_EQ(CountLogged(inner, MsgLeftButtonDown), 1);
  // Just the first Enter: it closes inner, and the second one goes to modal.
  EXPECT_EQ(CountLogged(inner, MsgKeyDown), 1);
  EXPECT_FALSE(WindowExists(inner));
}

TEST_F(ModalLoopTest, SpentInputClosesTheWindowAsItsCancel) {
  // Nothing is scripted, so no input could ever end the loop. It sends MsgClose instead of
  // hanging, and ModalProc answers that with 9.
  EXPECT_EQ(RunModalLoop(modal, beneath, ModalOwner), 9);
  EXPECT_EQ(CountLogged(modal, MsgClose), 1);
  EXPECT_TRUE(WindowIsEnabled(beneath));
}

TEST_F(ModalLoopTest, QuitEndsTheLoopAndIsPostedAgainForTheOuterLoop) {
  // The loop consumes the quit, returns -1 and posts it again with the same exit code 3, so that
  // the loop around it ends too.
  PostQuit(3);
  EXPECT_EQ(RunModalLoop(modal, beneath, ModalOwner), -1);
  Message m;
  ASSERT_EQ(GetMessageWait(&m), 0);
  EXPECT_EQ(m.wParam, 3);
}

// A splash screen as the dialog screens make it: a timer set at its
// initialisation closes it, as does a click.
intptr_t SplashProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  MessageLog().push_back(LoggedMessage{window, id, wParam, lParam});
  if (id == MsgInitDialog) SetWindowTimer(window, 1000, 5000);
  // The loop's result is the id of the message that ended it, which tells the tests whether the
  // timer or the click came first.
  if ((id == MsgTimer && wParam == 1000) || id == MsgLeftButtonDown) {
    KillWindowTimer(window, 1000);
    EndModalLoop(window, id);
  }
  return DefaultWindowProc(window, id, wParam, lParam);
}

class SplashTest : public ModalLoopTest {
 protected:
  int RunSplash() {
    const PlatformWindow splash = WindowCreate(
        WindowSpec{"splash", "", Rect{88, 73, 312, 227}, SplashProc, WindowPlain, beneath, 0});
    // RunModalLoop is called directly, so the test sends the init message itself; it sets the
    // timer before the loop starts to wait.
    SendWindowMessage(splash, MsgInitDialog, 0, 0);
    // Leaves a paint due on the owner, which must get through while the splash is system-modal.
    WindowInvalidate(beneath);
    return RunModalLoop(splash, beneath, ModalSystem);
  }
};

TEST_F(SplashTest, ClosesByItsTimerOnTheVirtualClockWhileTheOwnerIsPainted) {
  const uint32_t start = ClockNowMs();
  EXPECT_EQ(RunSplash(), MsgTimer);
  EXPECT_EQ(ClockNowMs() - start, 5000u);
  EXPECT_EQ(CountLogged(beneath, MsgPaint), 1);
}

TEST_F(SplashTest, ClickClosesItEarlyAndTheTimerNeverFires) {
  const uint32_t start = ClockNowMs();
  // The point is inside the splash, which covers 88..312 by 73..227, and the time is well before
  // the timer's 5000 ms.
  HeadlessQueueClick(start + 1200, 200, 150);
  EXPECT_EQ(RunSplash(), MsgLeftButtonDown);
  EXPECT_EQ(ClockNowMs() - start, 1200u);
  Message m;
  while (GetMessageWait(&m) == 1) EXPECT_NE(m.id, MsgTimer);
}

}  // namespace
