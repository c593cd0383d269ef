#include "advisor/draw_counts.h"

#include <gtest/gtest.h>

#include <bit>

#include "tests/advisor/brute_force.h"
#include "tests/advisor/test_hands.h"

namespace {

class DrawCountsTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { FillPayTable(); }
};

// Hands whose draws reach every kind of final hand: flushes and straight
// flushes of one suit, pairs and trips of one face, runs at both ends.
TEST_P(DrawCountsTest, EveryHoldCountsWhatDealingOutItsDrawsGives) {
  const Hand hand = HandOf(GetParam());
  const std::array<BruteForceHold, 32> dealt = BruteForceHolds(hand, 5);
  HoldCounts counts;
  CountHolds(hand.data(), &counts);
  for (int mask = 0; mask < HoldCount; ++mask) {
    int64_t draws = 0;
    for (int rank = 0; rank < HandRankCount; ++rank) {
      EXPECT_EQ(counts.hands[mask][rank], dealt[mask].hands[rank])
          << GetParam() << ", hold " << mask << ", rank " << rank;
      draws += counts.hands[mask][rank];
    }
    EXPECT_EQ(draws, DrawCount(std::popcount(static_cast<unsigned>(mask))));
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, DrawCountsTest,
                         ::testing::Values("AS KS QS JS TS", "TH JH QH KH 2H", "AD 2D 3D 4D 9C",
                                           "5C 5D 5H 7S 7C", "9S 9H 9D 9C KD", "2H 7D 9C 4S JH",
                                           "QC 3D QD AS AH"));

TEST(DrawCounts, TheFaceTableCountsEveryHandOnceForEachOfItsSubsets) {
  static FaceTable table;
  FillFaceTable(&table);
  // The empty set is in every hand; the straights still count the
  // straight flushes, which only suits tell apart.
  const int32_t all[HandRankCount] = {2062860 + 5108, 337920, 123552, 54912, 10200 + 40, 0,
                                      3744,           624,    0,      0};
  for (int rank = 0; rank < HandRankCount; ++rank) EXPECT_EQ(table.hands[0][rank], all[rank]);
  // A single ace (index 1) is in C(51, 4) hands.
  int64_t withAce = 0;
  for (int rank = 0; rank < HandRankCount; ++rank) withAce += table.hands[1][rank];
  EXPECT_EQ(withAce, 249900);
}

TEST(DrawCounts, DrawsOfEachHoldSize) {
  const int32_t draws[CardPlaceCount + 1] = {1533939, 178365, 16215, 1081, 47, 1};
  for (int held = 0; held <= CardPlaceCount; ++held) EXPECT_EQ(DrawCount(held), draws[held]);
}

}  // namespace
