#include "platform/window.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/system_colors.h"

namespace {

constexpr uint32_t Red = ColorFromRgb(255, 0, 0);
constexpr uint32_t Blue = ColorFromRgb(0, 0, 255);

PlatformWindow OpenPlain(const Rect& r, uint32_t background, const char* className = "test") {
  const PlatformWindow w =
      WindowCreate(WindowSpec{className, "title", r, nullptr, WindowPlain, 0, background});
  ShowWindowState(w, ShowNormal);
  return w;
}

class WindowTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessStart(200, 100, GetParam())); }
  void TearDown() override { HeadlessStop(); }
};

TEST_P(WindowTest, LaterWindowsCoverEarlierOnesUntilBroughtToFront) {
  const PlatformWindow red = OpenPlain(Rect{0, 0, 100, 100}, Red);
  const PlatformWindow blue = OpenPlain(Rect{50, 0, 150, 100}, Blue);
  EXPECT_EQ(HeadlessPixel(10, 10), 0xff0000u);
  EXPECT_EQ(HeadlessPixel(75, 10), 0x0000ffu);
  EXPECT_EQ(HeadlessPixel(175, 10), 0x008080u);  // the bare desktop
  WindowBringToFront(red);
  EXPECT_EQ(HeadlessPixel(75, 10), 0xff0000u);
  EXPECT_EQ(WindowAtPoint(Point{75, 10}), red);
  WindowDestroy(red);
  EXPECT_EQ(HeadlessPixel(75, 10), 0x0000ffu);
  EXPECT_EQ(HeadlessPixel(10, 10), 0x008080u);
  EXPECT_EQ(WindowAtPoint(Point{75, 10}), blue);
}

INSTANTIATE_TEST_SUITE_P(Depths, WindowTest, ::testing::Values(24, 8));

}  // namespace
