// The full-screen window that draws on the screen's own surface: it shares
// the screen while nothing else shows over it, and keeps every pixel it drew
// when a box comes and goes, the display changes or it is minimised.
#include <gtest/gtest.h>

#include "platform/backends/headless/headless.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/window.h"
#include "tests/platform/message_log.h"

namespace {

constexpr uint32_t Red = ColorFromRgb(255, 0, 0);
constexpr uint32_t Green = ColorFromRgb(0, 255, 0);
// These constants are in the form the drawing calls take. HeadlessPixel answers as 0xRRGGBB at
// both depths, so the checks compare against literals such as 0xff0000.
constexpr uint32_t Blue = ColorFromRgb(0, 0, 255);
// Unlike the colours above, this is already in HeadlessPixel's form and is compared with it
// directly.
constexpr uint32_t Desktop = 0x008080;

class WindowOnScreenTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(200, 100, GetParam()));
    MessageLog().clear();
    // The window covers the whole 200 by 100 screen without a frame, which is what lets it share
    // the screen's surface.
    main = OpenLoggedWindow(Rect{0, 0, 200, 100}, WindowPlain, "main", Red);
  }
  void TearDown() override { HeadlessStop(); }

  int SharesTheScreen() const {
    // Sharing means the same pixel memory, so the pointers are compared rather than the contents.
    return WindowFramebuffer(main)->pixels == ScreenSurface()->pixels;
  }

  // Draws a green square at (x, y) and presents it, as the toolkit does.
  void DrawGreen(int x, int y) const {
    const Rect r{x, y, x + 10, y + 10};
    RasterFill(*WindowFramebuffer(main), r, Green, nullptr);
    PresentWindowRect(main, r);
  }

  PlatformWindow main = 0;
};

TEST_P(WindowOnScreenTest, ABoxOverItKeepsWhatItDrewBeneathAndBesideWithoutAPaint) {
  ASSERT_TRUE(SharesTheScreen());
  DrawGreen(60, 40);
  const PlatformWindow box = OpenLoggedWindow(Rect{50, 30, 150, 70}, WindowPlain, "box", Blue);
  EXPECT_FALSE(SharesTheScreen()) << "the box's pixels would overwrite the window's";
  EXPECT_EQ(HeadlessPixel(65, 45), 0x0000ffu);
  DrawGreen(10, 10);
  // This square spans 100 to 110 by 50 to 60, inside the box's 50 to 150 by 30 to 70. It must
  // reach the window's own pixels although the screen goes on showing blue.
  DrawGreen(100, 50);  // under the box
  EXPECT_EQ(HeadlessPixel(105, 55), 0x0000ffu) << "the box stays on top";
  EXPECT_EQ(HeadlessPixel(15, 15), 0x00ff00u);
  MessageLog().clear();
  WindowDestroy(box);
  EXPECT_TRUE(SharesTheScreen());
  EXPECT_EQ(HeadlessPixel(65, 45), 0x00ff00u) << "drawn before the box";
  EXPECT_EQ(HeadlessPixel(105, 55), 0x00ff00u) << "drawn under the box";
  EXPECT_EQ(HeadlessPixel(15, 15), 0x00ff00u);
  // This point was under the box but in neither green square, so the window's red background has
  // to return there.
  EXPECT_EQ(HeadlessPixel(120, 40), 0xff0000u);
  // The pixels came back from what the window kept; no paint message asked it to draw them again.
  EXPECT_EQ(CountLogged(main, MsgPaint), 0);
}

TEST_P(WindowOnScreenTest, MinimisedItShowsTheDesktopAndRestoredItsOwnPixels) {
  DrawGreen(20, 20);
  ShowWindowState(main, ShowMinimized);
  EXPECT_FALSE(SharesTheScreen());
  EXPECT_EQ(HeadlessPixel(25, 25), Desktop);
  ShowWindowState(main, ShowRestore);
  EXPECT_TRUE(SharesTheScreen());
  EXPECT_EQ(HeadlessPixel(25, 25), 0x00ff00u);
  EXPECT_EQ(HeadlessPixel(5, 5), 0xff0000u);
}

TEST_P(WindowOnScreenTest, ADisplayChangeKeepsItsPixelsAndItSharesTheNewScreenOnceItFits) {
  DrawGreen(20, 20);
  ASSERT_TRUE(ScreenSetMode(300, 150, GetParam()));
  EXPECT_FALSE(SharesTheScreen()) << "it no longer covers the desktop";
  EXPECT_EQ(HeadlessPixel(25, 25), 0x00ff00u);
  // The screen is now 300 wide and the window still 200, so x = 250 lies beside it.
  EXPECT_EQ(HeadlessPixel(250, 25), Desktop);
  WindowMove(main, Rect{0, 0, 300, 150}, 0);
  EXPECT_TRUE(SharesTheScreen());
  EXPECT_EQ(HeadlessPixel(25, 25), 0x00ff00u);
  // This point was red before the move and must survive the switch to the larger surface.
  EXPECT_EQ(HeadlessPixel(150, 50), 0xff0000u);
  DrawGreen(280, 130);
  EXPECT_EQ(HeadlessPixel(285, 135), 0x00ff00u);
}

TEST_P(WindowOnScreenTest, ASecondFullScreenWindowOverItTakesNothingOfIt) {
  DrawGreen(20, 20);
  const PlatformWindow over = OpenLoggedWindow(Rect{0, 0, 200, 100}, WindowPlain, "over", Blue);
  EXPECT_EQ(HeadlessPixel(25, 25), 0x0000ffu);
  // The window on top also covers the screen, but it must keep its own pixels: the one below
  // already has drawing to preserve.
  EXPECT_NE(WindowFramebuffer(over)->pixels, ScreenSurface()->pixels);
  // Drawn while fully covered, so it may show only after the upper window is hidden.
  DrawGreen(100, 50);
  EXPECT_EQ(HeadlessPixel(105, 55), 0x0000ffu);
  ShowWindowState(over, ShowHidden);
  EXPECT_EQ(HeadlessPixel(25, 25), 0x00ff00u);
  EXPECT_EQ(HeadlessPixel(105, 55), 0x00ff00u);
  EXPECT_TRUE(SharesTheScreen());
}

// The parameter is the colour depth given to HeadlessStart, so each test runs at 24 and at 8 bits.
INSTANTIATE_TEST_SUITE_P(Depths, WindowOnScreenTest, ::testing::Values(24, 8));

}  // namespace
