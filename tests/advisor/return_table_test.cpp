#include "advisor/return_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "advisor/draw_counts.h"
#include "advisor/hold_values.h"

namespace {

constexpr int Threads = 4;

class ReturnTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game = std::make_unique<ReturnTable>();
    ComputeReturnTable(GamePays(), Threads, game.get());
  }
  static void TearDownTestSuite() { game.reset(); }
  static std::unique_ptr<ReturnTable> game;
};

std::unique_ptr<ReturnTable> ReturnTableTest::game;

double Sum(const double* values) {
  double sum = 0;
  for (int i = 0; i < HandRankCount; ++i) sum += values[i];
  return sum;
}

TEST_F(ReturnTableTest, BestPlayOnTheGamesTableReturnsThePublishedFigures) {
  const ReturnTable& t = *game;
  EXPECT_EQ(t.deals, 2598960);
  EXPECT_EQ(t.classes, 134459);
  EXPECT_NEAR(100 * t.optimalReturn, 99.543904, 0.0000005);
  EXPECT_NEAR(100 * t.hintReturn, 98.509122, 0.0000005);
  EXPECT_NEAR(t.optimalVariance, 19.514676, 0.0000005);
  EXPECT_NEAR(Sum(t.optimalHands), 1.0, 1e-12);
  EXPECT_NEAR(Sum(t.hintHands), 1.0, 1e-12);
  // A royal flush about once in 40,400 hands under the best play.
  EXPECT_NEAR(1 / t.optimalHands[RoyalFlush], 40391, 5);
}

TEST_F(ReturnTableTest, TheHintCardReturnsLessAndItsLossesAddUpToTheDifference) {
  const ReturnTable& t = *game;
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
    HoldPayouts(counts, GamePays(), payouts);
    EXPECT_EQ(BestHold(payouts), loss.exampleBest);
    const double cost = HoldValue(payouts[loss.exampleBest], HeldCards(loss.exampleBest)) -
                        HoldValue(payouts[loss.exampleHint], HeldCards(loss.exampleHint));
    EXPECT_NEAR(cost, loss.exampleCost, 1e-12);
  }
  EXPECT_NEAR(lost, t.optimalReturn - t.hintReturn, 1e-12);
}

// The sums are exact, so the number of threads changes nothing, to the last
// bit of every figure.
TEST_F(ReturnTableTest, OneThreadGivesTheSameTable) {
  auto alone = std::make_unique<ReturnTable>();
  ComputeReturnTable(GamePays(), 1, alone.get());
  EXPECT_EQ(alone->classes, game->classes);
  EXPECT_EQ(alone->optimalReturn, game->optimalReturn);
  EXPECT_EQ(alone->hintReturn, game->hintReturn);
  EXPECT_EQ(alone->optimalVariance, game->optimalVariance);
  for (int rank = 0; rank < HandRankCount; ++rank) {
    EXPECT_EQ(alone->optimalHands[rank], game->optimalHands[rank]) << rank;
    EXPECT_EQ(alone->hintHands[rank], game->hintHands[rank]) << rank;
  }
  ASSERT_EQ(alone->lossCount, game->lossCount);
  for (int i = 0; i < alone->lossCount; ++i) {
    const HintLoss& one = alone->losses[i];
    const HintLoss& many = game->losses[i];
    EXPECT_EQ(one.hintRow, many.hintRow) << i;
    EXPECT_EQ(one.bestRow, many.bestRow) << i;
    EXPECT_EQ(one.deals, many.deals) << i;
    EXPECT_EQ(one.cost, many.cost) << i;
    EXPECT_EQ(one.exampleCost, many.exampleCost) << i;
    for (int place = 0; place < CardPlaceCount; ++place) {
      EXPECT_EQ(one.example[place], many.example[place]) << i;
    }
  }
}

struct PublishedTable {
  const char* name;
  const char* pays;  // as --pays takes it
  double optimalReturn;  // per cent, to four decimals
};

// Full-pay Jacks or Better and the tables with a smaller full house or
// flush, all with a 4,000-coin royal flush at five coins.
constexpr PublishedTable Published[] = {
    {"9/6", "4000,50,25,9,6,4,3,2,1", 99.5439}, {"9/5", "4000,50,25,9,5,4,3,2,1", 98.4498},
    {"8/6", "4000,50,25,8,6,4,3,2,1", 98.3927}, {"8/5", "4000,50,25,8,5,4,3,2,1", 97.2984},
    {"7/5", "4000,50,25,7,5,4,3,2,1", 96.1472}, {"6/5", "4000,50,25,6,5,4,3,2,1", 94.9961},
};

// The best play follows the table; the hint card keeps what it always
// keeps, so its final hands stay and only what they pay changes.
TEST_F(ReturnTableTest, EveryPayTableReturnsItsPublishedFigureAndTheCardsCostFollows) {
  auto table = std::make_unique<ReturnTable>();
  for (const PublishedTable& p : Published) {
    Pays pays;
    char problem[PaysProblemSize] = "";
    ASSERT_EQ(ReadPays(p.pays, &pays, problem), 0) << problem;
    ComputeReturnTable(pays, Threads, table.get());
    EXPECT_NEAR(100 * table->optimalReturn, p.optimalReturn, 0.00005) << p.name;
    double hintReturn = 0;
    for (int rank = 0; rank < HandRankCount; ++rank) {
      EXPECT_EQ(table->hintHands[rank], game->hintHands[rank]) << p.name << " " << rank;
      hintReturn += game->hintHands[rank] * PerCoin(pays, rank);
    }
    EXPECT_NEAR(table->hintReturn, hintReturn, 1e-12) << p.name;
    EXPECT_LT(table->hintReturn, table->optimalReturn) << p.name;
    double lost = 0;
    for (int i = 0; i < table->lossCount; ++i) lost += table->losses[i].cost;
    EXPECT_NEAR(lost, table->optimalReturn - table->hintReturn, 1e-12) << p.name;
    EXPECT_GT(table->optimalVariance, 0) << p.name;
  }
}

}  // namespace
