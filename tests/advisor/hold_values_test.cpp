#include "advisor/hold_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "tests/advisor/brute_force.h"
#include "tests/advisor/test_hands.h"

namespace {

struct BestHoldCase {
  const char* hand;
  const char* best;  // the cards the best hold keeps
  int coins;
};

const BestHoldCase Cases[] = {
    {"AS KS QS JS TS", "AS KS QS JS TS", 5},  // a pat royal
    {"KH KS QS JS TS", "KS QS JS TS", 5},     // four to a royal over a high pair
    {"5H 5C QS KS AS", "QS KS AS", 5},        // three to a royal over a low pair
    {"2H 7D 9C 4S 3C", "", 5},                // nothing: draw five
    {"9S 9H 9D 9C KD", "9S 9H 9D 9C KD", 5},  // four of a kind: stand rather than draw
    {"QH 3D QD 8S 8H", "QH QD 8S 8H", 1},     // two pairs at one coin
};

class HoldValuesTest : public ::testing::TestWithParam<BestHoldCase> {
 protected:
  void SetUp() override { FillPayTable(); }
};

// The brute force's best: the highest value, and of equal values the hold
// with more cards.
int BruteForceBest(const std::array<BruteForceHold, 32>& holds) {
  int best = 0;
  for (int mask = 1; mask < 32; ++mask) {
    const double gain = holds[mask].value - holds[best].value;
    const bool more =
        std::popcount(static_cast<unsigned>(mask)) > std::popcount(static_cast<unsigned>(best));
    if (gain > 1e-12 || (std::fabs(gain) <= 1e-12 && more)) best = mask;
  }
  return best;
}

TEST_P(HoldValuesTest, BestHoldAndValuesMatchDealingOutEveryDraw) {
  const BestHoldCase& c = GetParam();
  const Hand hand = HandOf(c.hand);
  const std::array<BruteForceHold, 32> dealt = BruteForceHolds(hand, c.coins);
  HoldCounts counts;
  CountHolds(hand.data(), &counts);
  int64_t payouts[HoldCount];
  HoldPayouts(counts, GamePays(), payouts);
  // The brute force pays by the game's table at the case's bet; every coin
  // pays alike, so the value a coin is the same.
  for (int mask = 0; mask < HoldCount; ++mask) {
    EXPECT_NEAR(HoldValue(payouts[mask], HeldCards(mask)), dealt[mask].value, 1e-9)
        << c.hand << ", hold " << mask;
  }
  const int best = BestHold(payouts);
  EXPECT_EQ(best, BruteForceBest(dealt)) << c.hand;
  EXPECT_EQ(best, MaskOf(hand, c.best)) << c.hand;
  int order[HoldCount];
  RankHolds(payouts, order);
  EXPECT_EQ(order[0], best);
  for (int i = 1; i < HoldCount; ++i) {
    EXPECT_GE(dealt[order[i - 1]].value, dealt[order[i]].value - 1e-12) << c.hand << " " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, HoldValuesTest, ::testing::ValuesIn(Cases));

TEST(HoldValues, ComparesValuesExactlyAcrossHoldSizes) {
  // 47 draws paying 47 credits against one pat hand paying 1: alike.
  EXPECT_TRUE(HoldsPayAlike(0b01111, 47, 0b11111, 1));
  EXPECT_FALSE(HoldsPayAlike(0b01111, 48, 0b11111, 1));
  // Alike values: the hold with more cards comes first.
  EXPECT_TRUE(HoldComesFirst(0b11111, 1, 0b01111, 47));
  EXPECT_FALSE(HoldComesFirst(0b01111, 47, 0b11111, 1));
  EXPECT_TRUE(HoldComesFirst(0b01111, 48, 0b11111, 1));
}

}  // namespace
