/*
 * Checks the pointer position in both coordinate modes and the state of the primary mouse button.
 * The fixture queues a move and then a left press, and the calls under test take these from the
 * device themselves, one event per poll, with no message loop running. The button tests therefore
 * depend on how many polls came before.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "services/main_window.h"
#include "services/pointer_input.h"
#include "tests/platform/message_log.h"

namespace {

class PointerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    // A main window away from the desktop's corner, so that the two spaces
    // differ.
    MainWindowHandle = OpenLoggedWindow(Rect{80, 60, 720, 540});
    HeadlessQueueMove(HeadlessNext, 300, 200);
    HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, 300, 200, 0});
  }
  void TearDown() override {
    HeadlessStop();
    MainWindowHandle = 0;
    PointerCoordinateMode = 1;
  }
};

TEST_F(PointerInputTest, PositionFollowsTheCoordinateMode) {
  // With the window's corner at 80, 60, the screen point 300, 200 becomes 220, 140. Other modes
  // must leave the caller's point as it was, which the odd start values show.
  struct Case {
    int16_t mode;
    Point expected;
  };
  const Case cases[] = {{1, {300, 200}}, {2, {220, 140}}, {0, {-7, -9}}, {3, {-7, -9}}};
  for (const Case& c : cases) {
    PointerCoordinateMode = c.mode;
    Point p{-7, -9};
    GetPointerPosition(&p);
    EXPECT_EQ(p.x, c.expected.x) << "mode " << c.mode;
    EXPECT_EQ(p.y, c.expected.y) << "mode " << c.mode;
  }
}

TEST_F(PointerInputTest, ProgramStartsInScreenCoordinates) { EXPECT_EQ(PointerCoordinateMode, 1); }

TEST_F(PointerInputTest, ButtonFollowsTheDeviceWithoutTheQueue) {
  EXPECT_EQ(IsMouseButtonDown(), 0);  // this poll takes the move
  EXPECT_EQ(IsMouseButtonDown(), 1);
  HeadlessQueue(HeadlessEvent{HeadlessRelease, ClockNowMs() + 50, 300, 200, 0});
  int polls = 0;
  while (IsMouseButtonDown()) ++polls;
  // The release is due in 50 ms, so the bounds hold each poll to about a millisecond of clock
  // time.
  EXPECT_GE(polls, 40);
  EXPECT_LE(polls, 50);
}

TEST_F(PointerInputTest, SwappedButtonsFollowThePhysicalRightButton) {
  HeadlessSetSwappedButtons(1);
  // Takes the move, so that the next poll meets the left press.
  IsMouseButtonDown();
  EXPECT_EQ(IsMouseButtonDown(), 0) << "the left button is down, but it is not primary";
  HeadlessQueue(HeadlessEvent{HeadlessRightPress, HeadlessNext, 300, 200, 0});
  EXPECT_EQ(IsMouseButtonDown(), 1);
}

}  // namespace
