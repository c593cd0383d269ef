/*
 * Checks RoundToInt on a table of values: a positive half goes up (2.5 gives 3), a negative value
 * drops its fraction (-2.7 gives -2), and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/round_to_int.h"

namespace {

struct RoundCase {
  double x;
  int32_t expected;
};

TEST(RoundToInt, HalfRoundsUpForPositivesAndNegativesTruncate) {
  const RoundCase cases[] = {
      {2.5, 3},     {2.4999, 2}, {0.5, 1},   {0.49, 0},
      {0.3, 0},     {-2.5, -2},  {-2.7, -2}, {255.0, 255},
      {254.5, 255}, {-0.5, 0},   {0.0, 0},   {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << "x = " << c.x;
}

}  // namespace
