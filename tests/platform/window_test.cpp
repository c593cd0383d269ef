/*
 * Checks the window layer on a headless 200 by 100 desktop: stacking, presenting, frame geometry,
 * moving, minimising, focus, ownership, lookup and the limits of the window table. Each test opens
 * its own windows, mostly through the logging helper, and judges the outcome by the pixels on the
 * screen, the messages logged for a window and the state the window calls report. The fixture
 * restarts the desktop and clears the message log around each test, so counts and handles start
 * fresh. The whole set runs at two colour depths.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/headless.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/window_table.h"
#include "tests/platform/message_log.h"

namespace {

constexpr uint32_t Red = ColorFromRgb(255, 0, 0);
constexpr uint32_t Blue = ColorFromRgb(0, 0, 255);
// HeadlessPixel's value where no window covers the desktop.
constexpr uint32_t Desktop = 0x008080;

class WindowTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(200, 100, GetParam()));
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }
};

// Kept outside the fixture because the observer is a plain function with nowhere to carry a test's
// state. The test clears it before installing the observer.
std::vector<std::string> windowEvents;
void NoteWindow(PlatformWindow window, int opened) {
  // The number at the end is how many destroy messages the window had logged at the moment of the
  // call. "close a 1" therefore proves that the message came before the observer was told.
  windowEvents.push_back(std::string(opened ? "open " : "close ") + WindowClassName(window) + " " +
                         std::to_string(CountLogged(window, MsgDestroy)));
}

TEST_P(WindowTest, TheObserverSeesEachWindowMadeAndGoneAfterItsDestroyMessage) {
  windowEvents.clear();
  SetWindowObserver(NoteWindow);
  const PlatformWindow a = OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "a");
  OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "b");
  WindowDestroy(a);
  // The observer is removed before the second destroy, so that one leaves no entry and the next
  // test starts without an observer.
  SetWindowObserver(nullptr);
  WindowDestroy(a + 1);
  EXPECT_EQ(windowEvents, (std::vector<std::string>{"open a 0", "open b 0", "close a 1"}));
}

TEST_P(WindowTest, WindowsAreListedTopFirstShownOrNot) {
  const PlatformWindow a = OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "a");
  const PlatformWindow b = OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "b");
  // Created directly and never shown, yet it must still head the list: the order follows creation
  // and raising, not visibility.
  const PlatformWindow hidden =
      WindowCreate(WindowSpec{"c", "", Rect{0, 0, 5, 5}, nullptr, WindowPlain, 0, 0});
  // MaxWindows entries are enough for a full table.
  PlatformWindow list[MaxWindows];
  ASSERT_EQ(WindowsTopFirst(list), 3);
  EXPECT_EQ(list[0], hidden);
  EXPECT_EQ(list[1], b);
  EXPECT_EQ(list[2], a);
  WindowBringToFront(a);
  ASSERT_EQ(WindowsTopFirst(list), 3);
  EXPECT_EQ(list[0], a);
}

TEST_P(WindowTest, LaterWindowsCoverEarlierOnesUntilBroughtToFront) {
  const PlatformWindow red = OpenLoggedWindow(Rect{0, 0, 100, 100}, WindowPlain, "a", Red);
  const PlatformWindow blue = OpenLoggedWindow(Rect{50, 0, 150, 100}, WindowPlain, "b", Blue);
  EXPECT_EQ(HeadlessPixel(10, 10), 0xff0000u);
  // The windows overlap from x = 50 to 100, so x = 75 tells which is on top, while x = 10 belongs
  // to the first window alone.
  EXPECT_EQ(HeadlessPixel(75, 10), 0x0000ffu);
  EXPECT_EQ(HeadlessPixel(175, 10), Desktop);
  WindowBringToFront(red);
  EXPECT_EQ(HeadlessPixel(75, 10), 0xff0000u);
  EXPECT_EQ(WindowAtPoint(Point{75, 10}), red);
  WindowDestroy(red);
  EXPECT_EQ(HeadlessPixel(75, 10), 0x0000ffu);
  EXPECT_EQ(HeadlessPixel(10, 10), Desktop);
  EXPECT_EQ(WindowAtPoint(Point{75, 10}), blue);
  // The log can still be asked about a window after its destruction, since it is looked up by
  // handle.
  EXPECT_EQ(CountLogged(red, MsgDestroy), 1);
}

TEST_P(WindowTest, PresentingShowsExactlyTheRectangleAndNothingElse) {
  const PlatformWindow w = OpenLoggedWindow(Rect{20, 10, 120, 90}, WindowPlain, "w", Red);
  const PlatformWindow above = OpenLoggedWindow(Rect{100, 0, 200, 100}, WindowPlain, "x", Blue);
  Surface* fb = WindowFramebuffer(w);
  ASSERT_NE(fb, nullptr);
  // The whole framebuffer turns white, but only what is presented may reach the screen. That makes
  // each pixel checked below white if it was shown and red if it was not.
  RasterFill(*fb, Rect{0, 0, fb->width, fb->height}, ColorFromRgb(255, 255, 255), nullptr);
  EXPECT_EQ(HeadlessPixel(25, 15), 0xff0000u) << "drawing alone shows nothing";
  const int before = HeadlessPresentCount();
  // The client area starts at (20, 10), so this becomes 30 to 170 by 20 to 30 on the screen, and
  // the right side is then cut to the window's edge at 120.
  PresentWindowRect(w, Rect{10, 10, 150, 20});  // client coordinates, past the client area
  EXPECT_EQ(HeadlessPresentCount(), before + 1);
  const Rect shown = HeadlessLastPresent();
  EXPECT_EQ(shown.left, 30);
  EXPECT_EQ(shown.top, 20);
  EXPECT_EQ(shown.right, 120);  // clipped to the client area
  EXPECT_EQ(shown.bottom, 30);
  EXPECT_EQ(HeadlessPixel(30, 20), 0xffffffu);
  // The last pixel shown of this window: x = 100 starts the window above, and the bottom edge, 30,
  // is exclusive.
  EXPECT_EQ(HeadlessPixel(99, 29), 0xffffffu);
  EXPECT_EQ(HeadlessPixel(29, 20), 0xff0000u);
  EXPECT_EQ(HeadlessPixel(30, 30), 0xff0000u);
  EXPECT_EQ(HeadlessPixel(105, 25), 0x0000ffu) << "the window above stays on top";
  // Confirms that the covering window was really created, without which the check before it would
  // mean little.
  EXPECT_NE(above, 0);
}

TEST_P(WindowTest, CaptionedWindowHasItsClientAreaInsideTheFrame) {
  const PlatformWindow w = OpenLoggedWindow(Rect{10, 5, 110, 85}, WindowCaptioned, "c", Red);
  Rect client;
  ASSERT_TRUE(WindowGetClientRect(w, &client));
  // The frame takes its width from both sides, and the caption takes its height from the top only.
  // The client origin below is shifted by the same amounts.
  EXPECT_EQ(client.right, 100 - 2 * FrameWidth);
  EXPECT_EQ(client.bottom, 80 - 2 * FrameWidth - CaptionHeight);
  const Point origin = WindowClientToScreen(w, Point{0, 0});
  EXPECT_EQ(origin.x, 10 + FrameWidth);
  EXPECT_EQ(origin.y, 5 + FrameWidth + CaptionHeight);
  const Point back = WindowScreenToClient(w, Point{50, 50});
  EXPECT_EQ(back.x, 50 - origin.x);
  EXPECT_EQ(back.y, 50 - origin.y);
  EXPECT_EQ(HeadlessPixel(origin.x, origin.y), 0xff0000u);
  EXPECT_EQ(HeadlessPixel(30, 5 + FrameWidth + 2), 0x000080u) << "caption bar";
  EXPECT_EQ(HeadlessPixel(10 + 1, 60), 0xffffffu) << "frame highlight";
}

// A dialog sized by its picture (pw + f / 2 + 2 f wide, ph + c + f / 2 + 2 f
// high) with a client edge has a client area of exactly the picture.
TEST_P(WindowTest, ClientEdgeDialogFitsThePictureExactly) {
  const int pw = 150;
  const int ph = 60;
  const int f = FrameWidth;
  for (int style : {WindowFramed | WindowClientEdge, WindowCaptioned | WindowClientEdge}) {
    // The test needs all bits of WindowCaptioned set, so a style that shares only some of them
    // counts as having no caption.
    const int c = (style & WindowCaptioned) == WindowCaptioned ? CaptionHeight : 0;
    const PlatformWindow w =
        OpenLoggedWindow(Rect{0, 0, pw + f / 2 + 2 * f, ph + c + f / 2 + 2 * f}, style, "d", Red);
    Rect client;
    ASSERT_TRUE(WindowGetClientRect(w, &client));
    EXPECT_EQ(client.right, pw);
    EXPECT_EQ(client.bottom, ph);
    const Point origin = WindowClientToScreen(w, Point{0, 0});
    // One pixel left of the client area lies on the dark side of the edge; the first pixel past
    // its right side lies on the light one.
    EXPECT_EQ(HeadlessPixel(origin.x - 1, origin.y), 0x808080u) << "sunken edge";
    EXPECT_EQ(HeadlessPixel(origin.x + pw, origin.y + 5), 0xffffffu);
    // Both styles open at the same place, so the first window has to go before the second is
    // measured.
    WindowDestroy(w);
  }
}

TEST_P(WindowTest, MoveKeepsTheClientPixelsAndFillsNewAreaWithTheBackground) {
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 50, 50}, WindowPlain, "m", Red);
  Surface* fb = WindowFramebuffer(w);
  RasterFill(*fb, Rect{0, 0, 10, 10}, Blue, nullptr);
  WindowMove(w, Rect{100, 20, 180, 100}, 0);
  // The window grew from 50 to 80 pixels a side, so the framebuffer is fetched again instead of
  // trusting the pointer from before the move.
  fb = WindowFramebuffer(w);
  EXPECT_EQ(fb->width, 80);
  EXPECT_EQ(fb->height, 80);
  EXPECT_EQ(HeadlessPixel(5, 5), Desktop);
  // Client point (5, 5), inside the blue square, now appears at (105, 25).
  EXPECT_EQ(HeadlessPixel(105, 25), 0x0000ffu);
  EXPECT_EQ(HeadlessPixel(120, 40), 0xff0000u);
  // Client point (70, 70) lies outside the old 50 by 50 area, so its red can only come from
  // filling.
  EXPECT_EQ(HeadlessPixel(170, 90), 0xff0000u) << "new area in the background";
}

TEST_P(WindowTest, MinimisedWindowIsNotShownAndGivesUpTheFocus) {
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 50, 50}, WindowPlain, "n", Red);
  EXPECT_EQ(WindowFocus(), w);
  ShowWindowState(w, ShowMinimized);
  EXPECT_TRUE(WindowIsMinimized(w));
  EXPECT_EQ(HeadlessPixel(5, 5), Desktop);
  EXPECT_EQ(WindowFocus(), 0);
  EXPECT_EQ(CountLogged(w, MsgKillFocus), 1);
  ShowWindowState(w, ShowRestore);
  EXPECT_EQ(HeadlessPixel(5, 5), 0xff0000u);
  EXPECT_EQ(WindowFocus(), w);
  // One focus message came when the window opened and the second when it was restored.
  EXPECT_EQ(CountLogged(w, MsgSetFocus), 2);
}

TEST_P(WindowTest, MinimisingAndRestoringReachTheDesktopOnce) {
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 50, 50}, WindowPlain, "n", Red);
  EXPECT_EQ(HeadlessDesktopMinimized(), 0);
  ShowWindowState(w, ShowMinimized);
  EXPECT_EQ(HeadlessDesktopMinimized(), 1);
  ShowWindowState(w, ShowHidden);
  // The count must stay at 1 here: only showing the window again undoes the minimising.
  EXPECT_EQ(HeadlessDesktopMinimized(), 1) << "hiding a minimised window restores nothing";
  ShowWindowState(w, ShowNormal);
  EXPECT_EQ(HeadlessDesktopMinimized(), 0);
  ShowWindowState(w, ShowMinimized);
  ShowWindowState(w, ShowRestore);
  // A full round trip ends at 0 once more, so repeated minimising doesn't pile up.
  EXPECT_EQ(HeadlessDesktopMinimized(), 0);
}

TEST_P(WindowTest, TheOldestWindowWithoutAnOwnerIsTheMainOne) {
  EXPECT_EQ(WindowsOldestUnowned(), 0);
  const PlatformWindow main = OpenLoggedWindow(Rect{0, 0, 10, 10});
  // Owned by the main window, so it is passed over although it is the second oldest.
  const PlatformWindow box =
      WindowCreate(WindowSpec{"box", "", Rect{0, 0, 4, 4}, nullptr, WindowPlain, main, 0});
  OpenLoggedWindow(Rect{0, 0, 10, 10});
  EXPECT_EQ(WindowsOldestUnowned(), main);
  WindowDestroy(main);
  EXPECT_NE(WindowsOldestUnowned(), 0);
  // Once the main window is gone the third one takes its place; losing its owner must not promote
  // the box.
  EXPECT_NE(WindowsOldestUnowned(), box);
}

TEST_P(WindowTest, FindsTheOldestWindowOfAClass) {
  const PlatformWindow first = OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "Poker");
  OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "Other");
  OpenLoggedWindow(Rect{0, 0, 10, 10}, WindowPlain, "Poker");
  EXPECT_EQ(WindowFindByClass("Poker"), first);
  EXPECT_EQ(WindowFindByClass("None"), 0);
  WindowDestroy(first);
  EXPECT_NE(WindowFindByClass("Poker"), 0);
  // The search has to move on to the second window of that class, not return the destroyed handle.
  EXPECT_NE(WindowFindByClass("Poker"), first);
}

TEST_P(WindowTest, TableFullAndEmptyRectanglesAreRefused) {
  // Left equals right, so the rectangle is empty. The refusal must not use up a slot, because the
  // loop below still needs all MaxWindows of them.
  EXPECT_EQ(WindowCreate(WindowSpec{"e", "", Rect{5, 5, 5, 9}, nullptr, WindowPlain, 0, 0}), 0);
  for (int i = 0; i < MaxWindows; ++i) {
    EXPECT_NE(WindowCreate(WindowSpec{"f", "", Rect{0, 0, 4, 4}, nullptr, WindowPlain, 0, 0}), 0);
  }
  EXPECT_EQ(WindowCreate(WindowSpec{"f", "", Rect{0, 0, 4, 4}, nullptr, WindowPlain, 0, 0}), 0);
}

TEST_P(WindowTest, HandlesAreNotReusedSoStaleOnesFindNothing) {
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 10, 10});
  WindowDestroy(w);
  const PlatformWindow next = OpenLoggedWindow(Rect{0, 0, 10, 10});
  // The freed slot is available again, but under a new handle. Old handles can thus be kept by
  // mistake without reaching the new window.
  EXPECT_NE(next, w);
  EXPECT_FALSE(WindowExists(w));
  EXPECT_EQ(WindowFramebuffer(w), nullptr);
  EXPECT_EQ(PostWindowMessage(w, MsgCommand, 1, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, WindowTest, ::testing::Values(24, 8));

}  // namespace
