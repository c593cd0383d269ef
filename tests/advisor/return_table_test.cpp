#include "advisor/return_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "advisor/draw_counts.h"
#include "advisor/hold_values.h"

namespace {

class ReturnTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FillPayTable();
    atFive = std::make_unique<ReturnTable>();
    ComputeReturnTable(5, 4, atFive.get());
  }
  static void TearDownTestSuite() { atFive.reset(); }
  static std::unique_ptr<ReturnTable> atFive;
};

std::unique_ptr<ReturnTable> ReturnTableTest::atFive;

double Sum(const double* values) {
  double sum = 0;
  for (int i = 0; i < HandRankCount; ++i) sum += values[i];
  return sum;
}

TEST_F(ReturnTableTest, BestPlayAtFiveCoinsReturnsThePublishedFigure) {
  const ReturnTable& t = *atFive;
  EXPECT_EQ(t.coins, 5);
  EXPECT_EQ(t.deals, 2598960);
  EXPECT_EQ(t.classes, 134459);
  EXPECT_NEAR(100 * t.optimalReturn, 99.5439, 0.00005);
  EXPECT_NEAR(Sum(t.optimalHands), 1.0, 1e-12);
  EXPECT_NEAR(Sum(t.hintHands), 1.0, 1e-12);
  // A royal flush about once in 40,400 hands under the best play.
  EXPECT_NEAR(1 / t.optimalHands[RoyalFlush], 40391, 5);
}

TEST_F(ReturnTableTest, TheHintCardReturnsLessAndItsLossesAddUpToTheDifference) {
  const ReturnTable& t = *atFive;
  EXPECT_LT(t.hintReturn, t.optimalReturn);
  ASSERT_GT(t.lossCount, 0);
  double lost = 0;
  for (int i = 0; i < t.lossCount; ++i) {
    const HintLoss& loss = t.losses[i];
    lost += loss.cost;
    EXPECT_GT(loss.deals, 0);
    if (i > 0) {
      EXPECT_LE(loss.cost, t.losses[i - 1].cost);
    }
    // The example costs what counting its two holds afresh says.
    HoldCounts counts;
    CountHolds(loss.example, &counts);
    int64_t payouts[HoldCount];
    HoldPayouts(counts, 5, payouts);
    EXPECT_EQ(BestHold(payouts), loss.exampleBest);
    const double cost = HoldValue(payouts[loss.exampleBest], HeldCards(loss.exampleBest), 5) -
                        HoldValue(payouts[loss.exampleHint], HeldCards(loss.exampleHint), 5);
    EXPECT_NEAR(cost, loss.exampleCost, 1e-12);
  }
  EXPECT_NEAR(lost, t.optimalReturn - t.hintReturn, 1e-12);
}

// Every coin pays alike, so the bet changes nothing; and the sums are
// exact, so the number of threads changes nothing either.
TEST_F(ReturnTableTest, OneCoinOnOneThreadGivesTheSameTable) {
  auto atOne = std::make_unique<ReturnTable>();
  ComputeReturnTable(1, 1, atOne.get());
  EXPECT_EQ(atOne->coins, 1);
  EXPECT_EQ(atOne->classes, atFive->classes);
  EXPECT_DOUBLE_EQ(atOne->optimalReturn, atFive->optimalReturn);
  EXPECT_DOUBLE_EQ(atOne->hintReturn, atFive->hintReturn);
  for (int rank = 0; rank < HandRankCount; ++rank) {
    EXPECT_EQ(atOne->optimalHands[rank], atFive->optimalHands[rank]) << rank;
    EXPECT_EQ(atOne->hintHands[rank], atFive->hintHands[rank]) << rank;
  }
  ASSERT_EQ(atOne->lossCount, atFive->lossCount);
  for (int i = 0; i < atOne->lossCount; ++i) {
    const HintLoss& one = atOne->losses[i];
    const HintLoss& five = atFive->losses[i];
    EXPECT_EQ(one.hintRow, five.hintRow) << i;
    EXPECT_EQ(one.bestPattern, five.bestPattern) << i;
    EXPECT_EQ(one.deals, five.deals) << i;
    EXPECT_NEAR(one.cost, five.cost, 1e-15) << i;
    for (int place = 0; place < CardPlaceCount; ++place) {
      EXPECT_EQ(one.example[place], five.example[place]) << i;
    }
  }
}

}  // namespace
