/*
 * Opens the dialog screens on a headless desktop and checks their window, picture, timer and the
 * input that closes them. A show call returns only when its screen has closed, so the tests queue
 * their inputs first, along with a call of Inspect where they look at the open screen. Inspect
 * leaves what it saw in the shared `seen`, which the test reads after the show call has returned.
 * OpenDesktop resets that shared state, because it outlives a test.
 */
#include "shell/dialog_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/surface.h"
#include "platform/timers.h"
#include "services/main_window.h"
#include "shell/game_stats.h"
#include "tests/view/table_fixture.h"
#include "toolkit/bitmap_table.h"

namespace {

// What a check made while a screen is open saw.
struct Seen {
  int open = 0;
  std::string className;
  std::string title;
  Rect rect{};
  Rect client{};
  // Stays -1 when Inspect never ran, which tells that case from a disabled (0) or enabled (1)
  // window.
  int mainEnabled = -1;
  std::string mismatch;  // where the client area differs from the picture
};
Seen seen;
int pictureToCheck = 0;
// Rows of the client area left out of the picture check (the statistics'
// text), as [skipTop, skipBottom).
int skipTop = 0;
int skipBottom = 0;

PlatformWindow TopWindowAtCentre() {
  return WindowAtPoint(Point{ScreenWidth() / 2, ScreenHeight() / 2});
}

// Runs from the input queue while the show call still holds the screen open. The picture is
// compared only when pictureToCheck is set; 0 leaves `mismatch` empty.
void Inspect() {
  const PlatformWindow top = TopWindowAtCentre();
  seen.open = top != 0 && top != MainWindowHandle;
  seen.className = WindowClassName(top);
  seen.title = WindowTitle(top);
  WindowGetRect(top, &seen.rect);
  WindowGetClientRect(top, &seen.client);
  seen.mainEnabled = WindowIsEnabled(MainWindowHandle);
  if (pictureToCheck == 0) return;
  const Picture picture = LoadPicture(pictureToCheck);
  const Point origin = WindowClientToScreen(top, Point{0, 0});
  // The break below leaves one row only; the test for an empty `mismatch` ends the outer loop, so
  // the first difference is the one kept.
  for (int y = 0; y < picture.height && seen.mismatch.empty(); ++y) {
    if (y >= skipTop && y < skipBottom) continue;
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t pixel = HeadlessPixel(origin.x + x, origin.y + y);
      if (pixel != picture.Pixel(x, y)) {
        seen.mismatch = Mismatch(origin.x + x, origin.y + y, pixel, picture.Pixel(x, y));
        break;
      }
    }
  }
}

class DialogScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenDesktop(800, 600); }
  void TearDown() override {
    for (int i = 0; i < HeadlessBoxCount(); ++i) {
      EXPECT_STRNE(HeadlessBoxAt(i)->caption, "Error...") << HeadlessBoxAt(i)->text;
    }
    HeadlessStop();
  }

  void OpenDesktop(int width, int height) {
    ASSERT_TRUE(HeadlessStart(width, height, 24));
    tb_Initialize();
    Rect desktop{0, 0, width, height};
    ASSERT_NE(tb_OpenWindow(&desktop, "Tallowmere Poker v1.0"), NoId);
    // Messages left from opening the main window are handled now, so the screen under test starts
    // without them.
    Message m;
    while (PeekMessageNow(&m)) DispatchWindowMessage(m);
    seen = Seen{};
    pictureToCheck = 0;
    skipTop = skipBottom = 0;
  }

  static int TimerLeft() {
    uint32_t due = 0;
    return NextTimerDue(&due);
  }
};

TEST_F(DialogScreensTest, SplashClosesByItsTimerAfterFiveSeconds) {
  const uint32_t start = ClockNowMs();
  pictureToCheck = 2001;
  // One millisecond before the five seconds are up, the splash must still be open.
  HeadlessQueueCall(start + 4999, Inspect);
  ShowSplashScreen();
  EXPECT_EQ(ClockNowMs() - start, 5000u);
  EXPECT_EQ(seen.open, 1);
  EXPECT_EQ(seen.className, "#splash");
  EXPECT_EQ(seen.mismatch, "");
  EXPECT_EQ(TimerLeft(), 0);
  EXPECT_EQ(WindowIsEnabled(MainWindowHandle), 1);
}

struct SplashInput {
  const char* name;
  int kind;  // a HeadlessEventKind
  int a;
  int b;
  uint32_t closesAfterMs;
};

class SplashClosing : public DialogScreensTest,
                      public ::testing::WithParamInterface<SplashInput> {};

// The input arrives 1000 ms after the start. One that closes the splash gives a time of 1000 to
// 1009 ms; one that is ignored leaves the timer to close it at 5000 to 5009 ms.
TEST_P(SplashClosing, ClosesAtOnceOnAClickOrEscapeOnly) {
  const SplashInput& input = GetParam();
  const uint32_t start = ClockNowMs();
  HeadlessQueue(HeadlessEvent{input.kind, start + 1000, input.a, input.b, 0});
  ShowSplashScreen();
  const uint32_t spent = ClockNowMs() - start;
  EXPECT_GE(spent, input.closesAfterMs);
  EXPECT_LT(spent, input.closesAfterMs + 10);
  // The timer is killed: none fires later.
  EXPECT_EQ(TimerLeft(), 0);
}

// The 624 x 354 splash is centred on 800 x 600, so its corner is at (88, 123) and the click at
// (10, 10) falls outside it.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashClosing,
    ::testing::Values(SplashInput{"Click", HeadlessClick, 400, 300, 1000},
                      SplashInput{"Escape", HeadlessKey, KeyEscape, 0, 1000},
                      SplashInput{"Enter", HeadlessKey, KeyEnter, 0, 5000},
                      SplashInput{"Space", HeadlessKey, KeySpace, 0, 5000},
                      SplashInput{"RightClick", HeadlessRightClick, 400, 300, 5000},
                      SplashInput{"ClickOutside", HeadlessClick, 10, 10, 5000}),
    [](const ::testing::TestParamInfo<SplashInput>& param) { return param.param.name; });

struct ScreenCase {
  const char* name;
  void (*show)();
  const char* className;
  const char* title;
  int picture;
  int width;  // of the window, frame included
  int height;
};

class Screens : public DialogScreensTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Screens, AreSizedCentredAndShowTheirPictureUntilAClick) {
  const ScreenCase& c = GetParam();
  pictureToCheck = c.picture;
  if (c.picture == 155) {
    // The statistics' text rows.
    skipTop = 50;
    skipBottom = 260;
  }
  // Enter comes before Inspect, so a screen that Enter closed would no longer be open when Inspect
  // looks. The click then ends the show call.
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  HeadlessQueueCall(HeadlessNext, Inspect);
  HeadlessQueueClick(HeadlessNext, 400, 300);
  c.show();
  EXPECT_EQ(seen.open, 1) << "Enter closed it";
  EXPECT_EQ(seen.className, c.className);
  EXPECT_EQ(seen.title, c.title);
  const int left = (800 - c.width) / 2;
  const int top = (600 - c.height) / 2;
  EXPECT_EQ(seen.rect.left, left);
  EXPECT_EQ(seen.rect.top, top);
  EXPECT_EQ(seen.rect.right, left + c.width);
  EXPECT_EQ(seen.rect.bottom, top + c.height);
  const Picture picture = LoadPicture(c.picture);
  EXPECT_EQ(seen.client.right, picture.width);
  EXPECT_EQ(seen.client.bottom, picture.height);
  EXPECT_EQ(seen.mismatch, "");
  EXPECT_EQ(seen.mainEnabled, 0);
  EXPECT_EQ(WindowIsEnabled(MainWindowHandle), 1);
  // Without this check, two zero handles would pass the comparison below.
  EXPECT_NE(TopWindowAtCentre(), 0);
  EXPECT_EQ(TopWindowAtCentre(), MainWindowHandle);
}

// With FrameWidth 4 this is 4 / 2 + 2 * 4 = 10, the amount that the frame adds to the width and to
// the height, so a 298 x 373 client area needs a 308 x 383 window.
constexpr int Frame = FrameWidth / 2 + 2 * FrameWidth;

INSTANTIATE_TEST_SUITE_P(
    Table, Screens,
    ::testing::Values(
        ScreenCase{"Splash", ShowSplashScreen, "#splash", "", 2001, 624, 354},
        ScreenCase{"About", ShowAboutScreen, "#about", "About Tallowmere Poker", 2003, 421 + Frame,
                   244 + CaptionHeight + Frame},
        ScreenCase{"HintCard", ShowHintCard, "#hint", "", 153, 298 + Frame, 373 + Frame},
        ScreenCase{"GameStats", ShowGameStats, "#stats", "", 155, 474 + Frame, 297 + Frame}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return param.param.name; });

TEST_F(DialogScreensTest, WithAFourPixelFrameTheHintCardIs308By383AndAbout431Wide) {
  ASSERT_EQ(FrameWidth, 4);
  HeadlessQueueCall(HeadlessNext, Inspect);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  ShowHintCard();
  EXPECT_EQ(seen.rect.right - seen.rect.left, 308);
  EXPECT_EQ(seen.rect.bottom - seen.rect.top, 383);
  HeadlessQueueCall(HeadlessNext, Inspect);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  ShowAboutScreen();
  EXPECT_EQ(seen.rect.right - seen.rect.left, 431);
  EXPECT_EQ(seen.rect.bottom - seen.rect.top, 254 + CaptionHeight);
}

// Centring is not clamped at 0: (400 - 624) / 2 = -112 and (300 - 354) / 2 = -27, so the splash
// begins off the desktop.
TEST_F(DialogScreensTest, OnASmallerDesktopTheCornerLiesAboveAndLeftOfIt) {
  OpenDesktop(400, 300);
  HeadlessQueueCall(HeadlessNext, Inspect);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  ShowSplashScreen();
  EXPECT_EQ(seen.rect.left, (400 - 624) / 2);
  EXPECT_EQ(seen.rect.top, (300 - 354) / 2);
  EXPECT_EQ(seen.rect.left, -112);
  EXPECT_EQ(seen.rect.top, -27);
}

TEST_F(DialogScreensTest, ScreensShowBeforeTheMainWindowExists) {
  ASSERT_TRUE(HeadlessStart(800, 600, 24));
  tb_Initialize();
  // The handle is global and still holds the window SetUp opened, so it is cleared by hand; no
  // tb_OpenWindow follows.
  MainWindowHandle = 0;
  HeadlessQueueCall(HeadlessNext, Inspect);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  ShowSplashScreen();
  EXPECT_EQ(seen.open, 1);
  EXPECT_EQ(seen.className, "#splash");
}

}  // namespace
