/*
 * Tests how a program claims a marker under its name at start, and how a refused second claim
 * brings the first copy's window forward. One process plays both copies: a test claims the name,
 * opens a window with that name as its title and claims again. The second claim just leaves a
 * request, which takes effect when the first copy pumps or waits for messages, so the checks come
 * after a pump. The last test, outside the fixture, covers the scripted calls this relies on.
 */
#include "platform/running_copy.h"

#include <gtest/gtest.h>

#include "platform/rooms/boxes/message_box.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/window.h"
#include "tests/platform/message_log.h"

namespace {

constexpr const char* Name = "Tallowmere Poker v1.0";

class RunningCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(200, 100, 24));
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }

  // The first copy's window, shown, and another window above it.
  void OpenWindows() {
    first = OpenLoggedWindow(Rect{0, 0, 200, 100}, WindowPlain, Name);
    // Overlaps the first window, so the point (50, 50) lies in both and WindowAtPoint tells which
    // of them is on top.
    other = OpenLoggedWindow(Rect{20, 20, 120, 80}, WindowPlain, "other");
  }

  static void Pump() {
    // Empties the queue without waiting, so it returns once nothing is pending.
    Message m;
    while (PeekMessageNow(&m)) DispatchWindowMessage(m);
  }

  PlatformWindow first = 0;
  PlatformWindow other = 0;
};

TEST_F(RunningCopyTest, FirstClaimHoldsTheMarkerAndASecondIsRefused) {
  EXPECT_EQ(ClaimRunningCopy(Name), 1);
  EXPECT_EQ(ClaimRunningCopy(Name), 0);
  EXPECT_EQ(ClaimRunningCopy(Name), 0);
}

TEST_F(RunningCopyTest, ANewDesktopFreesTheMarker) {
  EXPECT_EQ(ClaimRunningCopy(Name), 1);
  // Starting again without a stop replaces the desktop, and the marker goes with the old one, so
  // the same name can be claimed again.
  ASSERT_TRUE(HeadlessStart(200, 100, 24));
  EXPECT_EQ(ClaimRunningCopy(Name), 1);
}

TEST_F(RunningCopyTest, AMarkerThatCannotBeMadeLetsTheProgramRunAlone) {
  EXPECT_EQ(ClaimRunningCopy(""), 1);
  EXPECT_EQ(ClaimRunningCopy(Name), 1);
}

TEST_F(RunningCopyTest, SecondStartRestoresRaisesAndFocusesTheFirstCopyAtItsNextPump) {
  ASSERT_EQ(ClaimRunningCopy(Name), 1);
  OpenWindows();
  // With the first window minimized the focus rests on the other one, so finding it on the first
  // later can only come from the second claim.
  ShowWindowState(first, ShowMinimized);
  Pump();
  ASSERT_EQ(WindowFocus(), other);
  EXPECT_EQ(ClaimRunningCopy(Name), 0);
  // Nothing moves before the first copy pumps its input.
  EXPECT_EQ(WindowIsMinimized(first), 1);
  Pump();
  EXPECT_EQ(WindowIsMinimized(first), 0);
  EXPECT_EQ(WindowAtPoint(Point{50, 50}), first);
  EXPECT_EQ(WindowFocus(), first);
  EXPECT_GE(CountLogged(first, MsgPaint), 1);
}

TEST_F(RunningCopyTest, SecondStartBringsAShownCopyForwardWithoutAPaint) {
  ASSERT_EQ(ClaimRunningCopy(Name), 1);
  OpenWindows();
  Pump();
  // Drops the paints caused by opening the windows. The count of 0 below then shows that raising a
  // window already shown asks for no new paint.
  MessageLog().clear();
  EXPECT_EQ(ClaimRunningCopy(Name), 0);
  Pump();
  EXPECT_EQ(WindowAtPoint(Point{50, 50}), first);
  EXPECT_EQ(WindowFocus(), first);
  EXPECT_EQ(CountLogged(first, MsgPaint), 0);
}

TEST_F(RunningCopyTest, SecondStartLeavesTheCopysOwnBoxAboveItsWindow) {
  ASSERT_EQ(ClaimRunningCopy(Name), 1);
  first = OpenLoggedWindow(Rect{0, 0, 200, 100}, WindowPlain, Name);
  // As a modal box of its own does: above it, owned by it, the window disabled.
  const PlatformWindow box = WindowCreate(
      WindowSpec{"box", "", Rect{50, 25, 150, 75}, LoggingProc, WindowPlain, first, 0});
  ShowWindowState(box, ShowNormal);
  WindowEnable(first, 0);
  Pump();
  ASSERT_EQ(WindowFocus(), box);
  EXPECT_EQ(ClaimRunningCopy(Name), 0);
  Pump();
  // (100, 50) is the middle of the box and also lies inside the window, so a window raised over
  // its own box would be found here instead.
  EXPECT_EQ(WindowAtPoint(Point{100, 50}), box);
  EXPECT_EQ(WindowFocus(), box);
}

// A system-modal box open over the first copy, answered with Yes once a
// second start has asked the copy to come forward.
int secondStartAnswer = 0;
// The claim comes before the key is queued, so the Y has to find its way to the box after the copy
// was asked to come forward.
void AskAfterASecondStart(const BoxRecord&) {
  ClaimRunningCopy(Name);
  HeadlessQueueKey(HeadlessNext, 'Y');
}

TEST_F(RunningCopyTest, SecondStartLeavesASystemModalBoxOnTopWithTheKeys) {
  ASSERT_EQ(ClaimRunningCopy(Name), 1);
  first = OpenLoggedWindow(Rect{0, 0, 200, 100}, WindowPlain, Name);
  Pump();
  HeadlessSetBoxObserver(AskAfterASecondStart);
  secondStartAnswer =
      ShowMessageBox(0, "Quit?", "Attention...", BoxYesNo, IconQuestion, ModalSystem);
  // The observer outlives the box, so it is taken off before another box can call it.
  HeadlessSetBoxObserver(nullptr);
  EXPECT_EQ(secondStartAnswer, AnswerYes) << "the box kept the keyboard";
  // Zero means that the queued Y gave the answer and not a fallback, which could also have been
  // Yes.
  EXPECT_EQ(HeadlessBoxAt(0)->answeredByDefault, 0);
}

// A second start made by the script while the first copy waits for input.
void SecondStart() { ClaimRunningCopy(Name); }

TEST_F(RunningCopyTest, SecondStartFromTheScriptReachesAWaitingCopy) {
  ASSERT_EQ(ClaimRunningCopy(Name), 1);
  OpenWindows();
  ShowWindowState(first, ShowMinimized);
  Pump();
  // The script runs in order: the second claim first, then Escape. The key therefore tests where
  // the focus is after the claim.
  ASSERT_EQ(HeadlessQueueCall(HeadlessNext, SecondStart), 1);
  ASSERT_EQ(HeadlessQueueKey(HeadlessNext, KeyEscape), 1);
  Message m;
  while (GetMessageWait(&m) == 1) {
    DispatchWindowMessage(m);
    if (m.id == MsgKeyDown) break;
  }
  EXPECT_EQ(m.id, MsgKeyDown);
  // A key goes to the window with the focus. The other window had it before the wait, so the claim
  // must have been served before Escape was delivered.
  EXPECT_EQ(m.window, first);
  EXPECT_EQ(WindowIsMinimized(first), 0);
}

}  // namespace

namespace {

int callsMade = 0;
void CountCall() { ++callsMade; }

TEST(HeadlessCall, ADevicePollNeverTakesACallNorWhatFollows) {
  ASSERT_TRUE(HeadlessStart(100, 100, 24));
  callsMade = 0;
  ASSERT_TRUE(HeadlessQueueCall(HeadlessNext, CountCall));
  ASSERT_TRUE(HeadlessQueueKey(HeadlessNext, KeyEscape));
  // Polling the button must leave the script alone: the call stays queued, and so does the key
  // behind it.
  for (int i = 0; i < 5; ++i) PrimaryButtonDown();
  EXPECT_EQ(callsMade, 0);
  EXPECT_EQ(HeadlessScriptPending(), 2);
  Message m;
  // One peek runs the call and uses up that entry alone, which takes the pending count from 2 to
  // 1.
  PeekMessageNow(&m);
  EXPECT_EQ(callsMade, 1);
  EXPECT_EQ(HeadlessScriptPending(), 1);
  HeadlessStop();
}

}  // namespace
