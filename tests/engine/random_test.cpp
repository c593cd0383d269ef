/*
 * Pins the sequence, range and spread of RandomBetween, which steps the global RandomState. Tests
 * that pass 0 as the third argument set that state first, so their results repeat.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

namespace {

TEST(Random, FirstOutputsFromStateOne) {
  RandomState = 1;
  // From state 1 the next state is 214013 + 2531011 = 2745024, and its bits from 16 up give 41.
  for (int32_t expected : {41, 18467, 6334, 26500, 19169}) {
    EXPECT_EQ(RandomBetween(0, 32767, 0), expected);
  }
  RandomState = 1;
  for (int32_t expected : {41, 7, 42, 32, 33}) EXPECT_EQ(RandomBetween(0, 51, 0), expected);
}

TEST(Random, ReseedStartsFromTheCalendarTime) {
  const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
  const int32_t value = RandomBetween(0, 100, 1);
  const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
  bool found = false;
  // The clock may tick during the call, so each second from before to after is tried as the seed.
  for (uint32_t seed = before; seed <= after && !found; ++seed) {
    const uint32_t next = seed * 214013u + 2531011u;
    found = RandomState == next && value == static_cast<int32_t>((next >> 16) & 0x7FFF) % 101;
  }
  EXPECT_TRUE(found);
}

TEST(Random, StaysWithinItsBounds) {
  struct Bounds {
    int32_t low, high;
  };
  // The widest pair spans 2^32 values, a count that does not fit in 32 bits.
  const Bounds cases[] = {{0, 51}, {-10, -3}, {7, 7}, {INT32_MIN, INT32_MAX}, {-5, 5}};
  RandomState = 12345;
  for (const Bounds& b : cases) {
    for (int i = 0; i < 1000; ++i) {
      const int32_t v = RandomBetween(b.low, b.high, 0);
      ASSERT_GE(v, b.low);
      ASSERT_LE(v, b.high);
    }
  }
}

TEST(Random, OutputsCoverTheDeckEvenly) {
  // The high bits of the state are used: a low-bit generator would fall into
  // short cycles and leave cards out.
  RandomState = 1;
  int seen[52] = {};
  for (int i = 0; i < 52 * 20000; ++i) ++seen[RandomBetween(0, 51, 0)];
  for (int c = 0; c < 52; ++c) EXPECT_NEAR(seen[c], 20000, 600) << "card " << c;
}

}  // namespace
