/*
 * Checks the headless desktop's basics: scripted pointer input against the virtual clock, a
 * restart, the script's size limit and the saved screen image. Tests queue events first and then
 * poll the button, which is what takes the events and moves time. The image test follows a pixel
 * from a window's framebuffer through the screen to a PNG file and back.
 */
#include "platform/headless/headless.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "tests/platform/message_log.h"

namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  // A 64 by 48 desktop at 24 bits; the PNG test relies on this size.
  void SetUp() override { ASSERT_TRUE(HeadlessStart(64, 48, 24)); }
  void TearDown() override { HeadlessStop(); }
};

// Polls as a button-tracking loop does; returns the polls it took.
int TrackUntilReleased() {
  // The poll that finds the button up is not counted.
  int polls = 0;
  while (PrimaryButtonDown()) ++polls;
  return polls;
}

TEST_F(HeadlessTest, PollingLetsTheVirtualClockRunUntilTheScriptedRelease) {
  const uint32_t start = ClockNowMs();
  HeadlessQueue(HeadlessEvent{HeadlessPress, start, 5, 5, 0});
  HeadlessQueue(HeadlessEvent{HeadlessMove, start + 100, 30, 20, 0});
  // Timed 300 ms after the start, so polling must carry the clock that far before the button reads
  // as up.
  HeadlessQueue(HeadlessEvent{HeadlessRelease, start + 300, 30, 20, 0});
  EXPECT_EQ(PrimaryButtonDown(), 1);
  TrackUntilReleased();
  const uint32_t spent = ClockNowMs() - start;
  EXPECT_GE(spent, 300u);
  EXPECT_LE(spent, 310u);
  const Point p = ReadPointerScreen();
  // The pointer rests where the script last put it, not at the press.
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 20);
}

TEST_F(HeadlessTest, ButtonLeftDownByASpentScriptIsReleased) {
  HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, 5, 5, 0});
  EXPECT_EQ(PrimaryButtonDown(), 1);
  // No release is queued; the desktop itself lets the button go after a limited number of polls.
  const int polls = TrackUntilReleased();
  EXPECT_GT(polls, 10);
  EXPECT_LT(polls, 1000);
}

TEST_F(HeadlessTest, ClickReleasesAtThePollAfterThePress) {
  // Queues a press and a release together, which two polls then use up.
  HeadlessQueueClick(HeadlessNext, 7, 8);
  EXPECT_EQ(PrimaryButtonDown(), 1);
  EXPECT_EQ(PrimaryButtonDown(), 0);
  EXPECT_EQ(HeadlessScriptPending(), 0);
}

TEST_F(HeadlessTest, StartForgetsTheEarlierDesktop) {
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 10, 10});
  HeadlessQueueKey(HeadlessNext, 'A');
  HeadlessSetSwappedButtons(1);
  // Starting again without a stop is allowed and must drop the window, the key and the swapped
  // buttons set above.
  ASSERT_TRUE(HeadlessStart(32, 16, 8));
  EXPECT_FALSE(WindowExists(w));
  EXPECT_EQ(HeadlessScriptPending(), 0);
  EXPECT_EQ(SwappedButtons(), 0);
  EXPECT_EQ(HeadlessBoxCount(), 0);
  EXPECT_EQ(HeadlessPixel(31, 15), 0x008080u);
  // x runs from 0 to 31, so 32 is the first column outside and reads as 0.
  EXPECT_EQ(HeadlessPixel(32, 0), 0u) << "outside the desktop";
  EXPECT_FALSE(HeadlessStart(0, 10, 24));
  EXPECT_FALSE(HeadlessStart(10, 10, 16));
}

TEST_F(HeadlessTest, FullScriptRefusesMore) {
  // Fills the script exactly; no poll takes an event meanwhile, so the next one has no room.
  for (int i = 0; i < HeadlessScriptSize; ++i) ASSERT_TRUE(HeadlessQueueMove(HeadlessNext, i, 0));
  EXPECT_FALSE(HeadlessQueueMove(HeadlessNext, 0, 0));
}

// Reads the PNG back: its size and the pixel at (x, y) as 0xRRGGBB.
uint32_t ReadPngPixel(const std::string& path, int x, int y, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return 0xffffffffu;
  // Asks libpng for 3 bytes per pixel in the order red, green, blue, whatever the file stores.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  // On a 64-pixel-wide image, (15, 15) starts at byte (15 * 64 + 15) * 3 = 2925.
  const png_byte* p = &pixels[(static_cast<size_t>(y) * image.width + x) * 3];
  return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

TEST_F(HeadlessTest, SavedPngHoldsTheScreen) {
  const PlatformWindow w = OpenLoggedWindow(Rect{10, 10, 20, 20});
  Surface* fb = WindowFramebuffer(w);
  RasterFill(*fb, Rect{0, 0, 10, 10}, ColorFromRgb(200, 100, 50), nullptr);
  // Without this the saved screen would lack the filled square.
  PresentWindowRect(w, Rect{0, 0, 10, 10});
  const std::string path = ::testing::TempDir() + "headless_screen.png";
  ASSERT_TRUE(HeadlessSavePng(path.c_str()));
  int width = 0;
  int height = 0;
  EXPECT_EQ(ReadPngPixel(path, 15, 15, &width, &height), 0xc86432u);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  // Outside the window the desktop background shows.
  EXPECT_EQ(ReadPngPixel(path, 0, 0, &width, &height), 0x008080u);
  std::remove(path.c_str());
  // A file that cannot be created is reported as a failure.
  EXPECT_FALSE(HeadlessSavePng("/nonexistent-dir/x.png"));
}

}  // namespace
