#include "engine/game_state.h"

int32_t PayTable[HandRankCount * (MaxCoins + 1)];

// Credits for one coin; every coin pays the same, with no bonus for the fifth.
static constexpr int32_t PayPerCoin[HandRankCount] = {0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
static_assert(sizeof PayPerCoin / sizeof PayPerCoin[0] == HandRankCount);

void FillPayTable() {
  for (int rank = 0; rank < HandRankCount; ++rank) {
    for (int coins = 0; coins <= MaxCoins; ++coins) {
      PayTable[rank * (MaxCoins + 1) + coins] = PayPerCoin[rank] * coins;
    }
  }
}
