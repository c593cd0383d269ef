/*
 * Reports new display sizes to DisplaySizeChanged and checks the fit, the screen and the callback
 * to the program.
 */
#include "platform/display_change.h"

#include <gtest/gtest.h>

#include "platform/backends/headless/headless.h"
#include "platform/screen.h"

namespace {

// The callback receives the fit and nothing else, so its calls are recorded in globals, with the
// count reset in SetUp.
int refits = 0;
DisplayFit refitWith{};

void CountRefit(const DisplayFit& fit) {
  ++refits;
  refitWith = fit;
}

class DisplayChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Depth 8 differs from the 24 that a refit leaves, so it shows whether the screen was touched.
    ASSERT_TRUE(HeadlessStart(800, 600, 8));
    refits = 0;
  }
  void TearDown() override { HeadlessStop(); }
};

struct Unchanged {
  const char* name;
  int width, height;
};

TEST_F(DisplayChangeTest, TheSameSizeOrNoSizeChangesNothing) {
  const Unchanged cases[] = {{"same", 1600, 1200}, {"no width", 0, 900}, {"no height", 900, -1}};
  for (const Unchanged& c : cases) {
    DisplayFit fit{1600, 1200, 2};
    EXPECT_EQ(DisplaySizeChanged(c.width, c.height, &fit, CountRefit), 0) << c.name;
    EXPECT_EQ(fit.width, 1600) << c.name;
    EXPECT_EQ(fit.scale, 2) << c.name;
  }
  EXPECT_EQ(refits, 0);
  EXPECT_EQ(ScreenDepth(), 8);
}

TEST_F(DisplayChangeTest, ANewSizeIsFittedThenGivenToTheProgramScaled) {
  DisplayFit fit{1024, 768, 1};
  ASSERT_EQ(DisplaySizeChanged(3300, 1900, &fit, CountRefit), 1);
  EXPECT_EQ(refits, 1);
  EXPECT_EQ(refitWith.width, 3300);
  EXPECT_EQ(refitWith.height, 1900);
  EXPECT_EQ(refitWith.scale, 3);
  EXPECT_EQ(fit.scale, 3);
  // At scale 3, 3300 becomes 1100 and 1900 becomes 633, the remainder dropped; the fit keeps the
  // unscaled size.
  EXPECT_EQ(ScreenRect().right, 1100);
  EXPECT_EQ(ScreenRect().bottom, 633);
  EXPECT_EQ(ScreenDepth(), 24);
}

}  // namespace
