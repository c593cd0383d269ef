/*
 * Tests the screen through the headless backend: modes and depths, the system palette behind 8-bit
 * pixels, pending paints and held presents. The fixture opens a fresh 64 by 32 desktop at 8 bits
 * for each test and stops it afterwards, so modes, palette and holds do not carry over. Pixels
 * written to a window's framebuffer reach the screen surface when they are presented.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/backends/headless/headless.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "tests/platform/message_log.h"

namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessStart(64, 32, 8)); }
  void TearDown() override { HeadlessStop(); }
};

// A logical palette whose entry 100 is a colour no static entry has.
void RealizeOddColour() {
  PaletteEntry logical[PaletteSize] = {};
  logical[100] = PaletteEntry{10, 200, 30, PaletteReserved};
  SystemPaletteRealize(logical);
}

TEST_F(ScreenTest, EightBitPixelsReadThroughTheSystemPalette) {
  RealizeOddColour();
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 8, 8});
  WindowFramebuffer(w)->pixels[0] = 100;  // bottom-left pixel
  PresentWindowRect(w, Rect{0, 0, 8, 8});
  // Entry 100 is red 10, green 200, blue 30, which is 0x0a, 0xc8, 0x1e. The framebuffer is stored
  // bottom row first, so pixels[0] of an 8-high window shows at y = 7.
  EXPECT_EQ(HeadlessPixel(0, 7), 0x0ac81eu);
  // The screen surface is bottom-up too: y = 7 on a 32-high screen is row 32 - 1 - 7 = 24, and it
  // holds the index, not the colour.
  EXPECT_EQ(ScreenSurface()->pixels[ScreenSurface()->stride * 24], 100);
}

TEST_F(ScreenTest, SizeChangeKeepsTheRealisedPaletteAndDepthChangeResetsIt) {
  RealizeOddColour();
  ASSERT_TRUE(ScreenSetMode(80, 40, 8));
  EXPECT_EQ(SystemPaletteEntries()[100].green, 200);
  EXPECT_EQ(ScreenRect().right, 80);
  // Leaving 8 bits and coming back sets the palette up anew, so the realised entry 100 is gone.
  ASSERT_TRUE(ScreenSetMode(80, 40, 24));
  ASSERT_TRUE(ScreenSetMode(80, 40, 8));
  EXPECT_NE(SystemPaletteEntries()[100].green, 200);
}

TEST_F(ScreenTest, BadModesAreRefusedAndChangeNothing) {
  EXPECT_FALSE(ScreenSetMode(0, 40, 24));
  EXPECT_FALSE(ScreenSetMode(40, 40, 32));
  EXPECT_EQ(ScreenWidth(), 64);
  EXPECT_EQ(ScreenDepth(), 8);
}

TEST_F(ScreenTest, StartKeepsADesktopThatExistsAndOpensOneOtherwise) {
  EXPECT_TRUE(ScreenStart());
  EXPECT_EQ(ScreenWidth(), 64);
  HeadlessStop();
  EXPECT_FALSE(ScreenActive());
  EXPECT_TRUE(ScreenStart());
  EXPECT_EQ(ScreenWidth(), 800);
  EXPECT_EQ(ScreenDepth(), 24);
}

TEST_F(ScreenTest, UpdateSendsAPendingPaintAtOnce) {
  MessageLog().clear();
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 8, 8});
  WindowUpdate(w);
  EXPECT_EQ(CountLogged(w, MsgPaint), 1);
  // The first update sent the paint directly and used it up, so a second one sends nothing and the
  // queue is empty.
  WindowUpdate(w);
  EXPECT_EQ(CountLogged(w, MsgPaint), 1) << "nothing left to paint";
  EXPECT_EQ(DispatchPending(), 0);
}

}  // namespace

TEST_F(ScreenTest, HeldPresentsAreComposedAndShownTogetherAtTheRelease) {
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 8, 8});
  ScreenHoldPresents();
  const int before = HeadlessPresentCount();
  WindowFramebuffer(w)->pixels[0] = 100;  // bottom-left pixel
  PresentWindowRect(w, Rect{0, 7, 1, 8});
  ScreenCompose(Rect{20, 10, 30, 12});
  EXPECT_EQ(HeadlessPresentCount(), before);
  // Composed all the same: what the release shows is there already.
  EXPECT_EQ(ScreenSurface()->pixels[ScreenSurface()->stride * 24], 100);
  ScreenReleasePresents();
  ASSERT_EQ(HeadlessPresentCount(), before + 1);
  const Rect shown = HeadlessLastPresent();
  // The release shows one rectangle around both composed ones: (0, 7, 1, 8) and (20, 10, 30, 12)
  // join to (0, 7, 30, 12).
  EXPECT_EQ(shown.left, 0);
  EXPECT_EQ(shown.top, 7);
  EXPECT_EQ(shown.right, 30);
  EXPECT_EQ(shown.bottom, 12);
  // A release with no hold open and nothing gathered presents nothing.
  ScreenReleasePresents();
  EXPECT_EQ(HeadlessPresentCount(), before + 1);
  ScreenCompose(Rect{0, 0, 2, 2});
  EXPECT_EQ(HeadlessPresentCount(), before + 2);
}

TEST_F(ScreenTest, AHoldWithNothingComposedShowsNothingAndEndsWithTheScreen) {
  ScreenHoldPresents();
  const int before = HeadlessPresentCount();
  ScreenReleasePresents();
  EXPECT_EQ(HeadlessPresentCount(), before);
  // This hold is left open on purpose: stopping the desktop has to end it, or the next one would
  // start without showing anything.
  ScreenHoldPresents();
  HeadlessStop();
  ASSERT_TRUE(HeadlessStart(64, 32, 8));
  EXPECT_EQ(ScreenPresentsHeld(), 0);
}
