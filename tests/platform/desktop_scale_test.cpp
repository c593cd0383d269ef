/*
 * Checks the whole-number scale chosen for a display size, one parameterized case per size. The
 * scale is the smaller of width / 800 and height / 600, rounded down, and at least 1.
 */
#include "platform/desktop_scale.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
  int width;
  int height;
  int scale;
};

class DesktopScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScaleTest, LargestWholeNumberLeavingAtLeast800By600) {
  EXPECT_EQ(DesktopScale(GetParam().width, GetParam().height), GetParam().scale);
}

// 3840 by 2160 gives 4 across but 3 down, so 3. One pixel short, as in 1599 by 1200, stays at 1.
INSTANTIATE_TEST_SUITE_P(Displays, DesktopScaleTest,
                         ::testing::Values(ScaleCase{640, 480, 1}, ScaleCase{800, 600, 1},
                                           ScaleCase{1024, 768, 1}, ScaleCase{1599, 1200, 1},
                                           ScaleCase{1600, 1199, 1}, ScaleCase{1600, 1200, 2},
                                           ScaleCase{1920, 1080, 1}, ScaleCase{1920, 1200, 2},
                                           ScaleCase{2560, 1440, 2}, ScaleCase{3840, 2160, 3},
                                           ScaleCase{5120, 2880, 4}, ScaleCase{0, 0, 1},
                                           ScaleCase{-5, 900, 1}));

}  // namespace
