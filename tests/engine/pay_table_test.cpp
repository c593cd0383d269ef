/*
 * Checks the flat table that FillPayTable writes: one row for each hand rank, one column for each
 * coin count from 0 to MaxCoins. Both tests fill the shared global themselves, so they pass in
 * either order.
 */
#include <gtest/gtest.h>

#include "engine/game_state.h"

namespace {

TEST(PayTable, FillWritesTheTableRowByRow) {
  const int32_t expected[HandRankCount][MaxCoins + 1] = {
      {0, 0, 0, 0, 0, 0},          {0, 1, 2, 3, 4, 5},
      {0, 2, 4, 6, 8, 10},         {0, 3, 6, 9, 12, 15},
      {0, 4, 8, 12, 16, 20},       {0, 6, 12, 18, 24, 30},
      {0, 9, 18, 27, 36, 45},      {0, 25, 50, 75, 100, 125},
      {0, 50, 100, 150, 200, 250}, {0, 800, 1600, 2400, 3200, 4000},
  };
  // No expected entry is -1, so a cell that FillPayTable skips is caught even where 0 is right.
  for (int32_t& entry : PayTable) entry = -1;
  FillPayTable();
  for (int rank = 0; rank < HandRankCount; ++rank) {
    for (int coins = 0; coins <= MaxCoins; ++coins) {
      EXPECT_EQ(PayTable[rank * (MaxCoins + 1) + coins], expected[rank][coins])
          << "rank " << rank << ", coins " << coins;
    }
  }
}

TEST(PayTable, EdgesOfTheTable) {
  FillPayTable();
  EXPECT_EQ(PayTable[RoyalFlush * 6 + 5], 4000);
  EXPECT_EQ(PayTable[RoyalFlush * 6 + 1], 800);
  EXPECT_EQ(PayTable[JacksOrBetter * 6 + 3], 3);  // the stake back and no more
  for (int coins = 0; coins <= MaxCoins; ++coins) EXPECT_EQ(PayTable[coins], 0);
}

}  // namespace
