/*
 * Fills one row of six per rank: FullHouse with 5 coins is PayTable[41] = 45.
 */
#include "engine/game_state.h"

int32_t PayTable[HandRankCount * (MaxCoins + 1)];

void FillPayTable() {
  for (int rank = 0; rank < HandRankCount; ++rank) {
    for (int coins = 0; coins <= MaxCoins; ++coins) {
      PayTable[rank * (MaxCoins + 1) + coins] = PayPerCoin[rank] * coins;
    }
  }
}
