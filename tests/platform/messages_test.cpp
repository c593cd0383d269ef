/*
 * Checks the message queue: the order of posts and paints, its limit, the blocking wait, quitting,
 * point packing, and the news of a display change. Messages are posted or scripted, then taken
 * with GetMessageWait or dispatched into the logging procedure. The wait runs on the headless
 * backend's virtual clock, so tests can measure exact times.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "tests/platform/message_log.h"

namespace {

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(320, 200, 24));
    window = OpenLoggedWindow(Rect{0, 0, 320, 200});
    DispatchPending();  // the first paint
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }
  PlatformWindow window = 0;
};

// The paint comes last although the window was marked before the posts.
TEST_F(MessagesTest, PostedMessagesArriveInOrderBeforeTheirPaint) {
  WindowInvalidate(window);
  PostWindowMessage(window, MsgCommand, 40001, 0);
  PostWindowMessage(window, MsgKeyDown, 'A', 0);
  WindowInvalidate(window);         // a second mark gives no second paint
  EXPECT_EQ(DispatchPending(), 3);  // command, key, paint (its erase is sent, not queued)
  ASSERT_GE(MessageLog().size(), 3u);
  EXPECT_EQ(MessageLog()[0].id, MsgCommand);
  EXPECT_EQ(MessageLog()[0].wParam, 40001);
  EXPECT_EQ(MessageLog()[1].id, MsgKeyDown);
  EXPECT_EQ(MessageLog()[2].id, MsgPaint);
  EXPECT_EQ(CountLogged(window, MsgPaint), 1);
  // The erase reaches the procedure by a direct call, so it is in the log but not in the count of
  // three.
  EXPECT_EQ(CountLogged(window, MsgEraseBackground), 1);
}

TEST_F(MessagesTest, FullQueueDropsThePost) {
  for (int i = 0; i < MessageQueueSize; ++i) {
    ASSERT_EQ(PostWindowMessage(window, MsgCommand, i, 0), 1);
  }
  // A full queue refuses the new message and keeps the old ones: the last one dispatched is number
  // MessageQueueSize - 1, not this -1.
  EXPECT_EQ(PostWindowMessage(window, MsgCommand, -1, 0), 0);
  EXPECT_EQ(DispatchPending(), MessageQueueSize);
  EXPECT_EQ(MessageLog().back().wParam, MessageQueueSize - 1);
}

TEST_F(MessagesTest, BlockingGetReturnsQuitWithItsExitCode) {
  PostQuit(7);
  Message m;
  // The result is 1 for a message, 0 for quit and -1 when nothing can come any more.
  EXPECT_EQ(GetMessageWait(&m), 0);
  EXPECT_EQ(m.id, MsgQuit);
  EXPECT_EQ(m.wParam, 7);
}

TEST_F(MessagesTest, BlockingGetWithNothingToComeReturnsInsteadOfHanging) {
  Message m;
  EXPECT_EQ(GetMessageWait(&m), -1);
}

TEST_F(MessagesTest, BlockingGetWaitsOnTheVirtualClockForTheScript) {
  const uint32_t start = ClockNowMs();
  // The wait moves the clock to the event's time, so exactly 750 ms have passed when the key
  // arrives.
  HeadlessQueueKey(start + 750, KeyEscape);
  Message m;
  ASSERT_EQ(GetMessageWait(&m), 1);
  EXPECT_EQ(m.id, MsgKeyDown);
  EXPECT_EQ(m.wParam, KeyEscape);
  EXPECT_EQ(ClockNowMs() - start, 750u);
}

TEST_F(MessagesTest, DefaultCloseDestroysTheWindow) {
  PostWindowMessage(window, MsgClose, 0, 0);
  DispatchPending();
  EXPECT_FALSE(WindowExists(window));
  EXPECT_EQ(CountLogged(window, MsgDestroy), 1);
  // Sending to a window that is gone gives 0.
  EXPECT_EQ(SendWindowMessage(window, MsgCommand, 1, 0), 0);
}

TEST_F(MessagesTest, PointsPackIntoUnsignedHalves) {
  const intptr_t packed = MessagePackPoint(639, 479);
  EXPECT_EQ(MessagePointX(packed), 639);
  EXPECT_EQ(MessagePointY(packed), 479);
  // x takes the low 16 bits and y the next 16.
  EXPECT_EQ(packed, 639 | 479 << 16);
}

// Each half is read back as a signed 16-bit number, so the cases go to both ends of that range,
// -32768 and 32767. Without the sign, -1 would come back as 65535.
TEST_F(MessagesTest, APointLeftOfOrAboveTheWindowUnpacksNegative) {
  const struct {
    int x, y;
  } cases[] = {{-1, -1}, {-40, 12}, {12, -40}, {0, 0}, {32767, 32767}, {-32768, -32768}};
  for (const auto& c : cases) {
    const Point p = MessagePoint(MessagePackPoint(c.x, c.y));
    EXPECT_EQ(p.x, c.x) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.y) << c.x << "," << c.y;
  }
}

TEST_F(MessagesTest, DisplayChangeReachesEveryWindowAndRebuildsFramebuffers) {
  const PlatformWindow second = OpenLoggedWindow(Rect{10, 10, 50, 50});
  DispatchPending();
  MessageLog().clear();
  // For this kind of event the coordinate fields carry the new width and height, and the last
  // field the new depth.
  ASSERT_TRUE(HeadlessQueue(HeadlessEvent{HeadlessDisplayChange, HeadlessNext, 800, 600, 8}));
  DispatchPending();
  EXPECT_EQ(ScreenWidth(), 800);
  EXPECT_EQ(ScreenDepth(), 8);
  for (PlatformWindow w : {window, second}) {
    ASSERT_EQ(CountLogged(w, MsgDisplayChange), 1);
    // The framebuffer must already have the new depth, and each window is painted once to fill it.
    EXPECT_EQ(WindowFramebuffer(w)->bitCount, 8);
    EXPECT_EQ(CountLogged(w, MsgPaint), 1);
  }
  for (const LoggedMessage& m : MessageLog()) {
    if (m.id != MsgDisplayChange) continue;
    EXPECT_EQ(m.wParam, 8);
    EXPECT_EQ(MessagePointX(m.lParam), 800);
    EXPECT_EQ(MessagePointY(m.lParam), 600);
  }
}

}  // namespace
