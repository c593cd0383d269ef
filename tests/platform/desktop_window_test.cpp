/*
 * Plays the part of the desktop towards a headless program: it asks for a close, minimises and
 * restores, and fetches the title, then checks that the main window is the one affected. Close
 * requests arrive as posted messages, so those cases read the queue, while the others ask the
 * window or the return value directly.
 */
#include "platform/desktop_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/backends/headless/headless.h"
#include "tests/platform/message_log.h"

namespace {

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessStart(200, 100, 24)); }
  void TearDown() override { HeadlessStop(); }

  // The posted messages of that id, taken off the queue with all the others.
  static int CountPosted(int id, PlatformWindow* window) {
    // Empties the queue, so a second call would count nothing. The window is that of the last
    // match and stays untouched when there is none.
    int n = 0;
    Message m;
    while (PeekMessageNow(&m)) {
      if (m.id != id) continue;
      ++n;
      *window = m.window;
    }
    return n;
  }
};

TEST_F(DesktopWindowTest, ACloseRequestReachesTheMainWindowNotAnOwnedOne) {
  const PlatformWindow main = OpenLoggedWindow(Rect{0, 0, 50, 50});
  // Owned by main and created after it, so picking the newest window would give the wrong one.
  WindowCreate(WindowSpec{"box", "", Rect{0, 0, 4, 4}, LoggingProc, WindowPlain, main, 0});
  DesktopRequestClose();
  PlatformWindow to = 0;
  EXPECT_EQ(CountPosted(MsgClose, &to), 1);
  EXPECT_EQ(to, main);
}

TEST_F(DesktopWindowTest, ACloseRequestWithNoMainWindowQuitsWithZero) {
  DesktopRequestClose();
  Message m;
  ASSERT_EQ(PeekMessageNow(&m), 1);
  EXPECT_EQ(m.id, MsgQuit);
  EXPECT_EQ(m.wParam, 0);
}

TEST_F(DesktopWindowTest, TheMainWindowFollowsTheDesktopWindowDownAndBack) {
  DesktopFollowMinimized(1);  // no main window yet: nothing to follow
  const PlatformWindow main = OpenLoggedWindow(Rect{0, 0, 50, 50});
  DesktopFollowMinimized(1);
  EXPECT_EQ(WindowIsMinimized(main), 1);
  DesktopFollowMinimized(0);
  EXPECT_EQ(WindowIsMinimized(main), 0);
}

TEST_F(DesktopWindowTest, TheMainWindowsTitleIsGivenOnceItExistsAndOnlyOnce) {
  EXPECT_EQ(DesktopTitleToShow(), nullptr);
  const PlatformWindow main =
      WindowCreate(WindowSpec{"main", "Tallowmere Poker", Rect{0, 0, 50, 50}, LoggingProc,
                              WindowPlain, 0, 0});
  ASSERT_NE(main, 0);
  // The first call hands the title over and the next gives null, so a caller that asks repeatedly
  // sets it once.
  const char* title = DesktopTitleToShow();
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title, "Tallowmere Poker");
  EXPECT_EQ(DesktopTitleToShow(), nullptr);
}

}  // namespace
