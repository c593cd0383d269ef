// The return of the game over every deal of a full deck, under the best
// hold of each deal and under the hint card, with where the card loses.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "engine/hint_card.h"

// Deals where the card keeps less than the best hold, gathered by the card's
// row and what the best hold is (HoldPatternOf).
struct HintLoss {
  int hintRow;
  int bestPattern;
  int64_t deals;
  double cost;                       // credits per credit bet, over all deals
  CardCode example[CardPlaceCount];  // the deal of the group that loses most
  int exampleHint, exampleBest;      // holds of the example
  double exampleCost;                // credits per credit bet on the example
};

constexpr int HintLossLimit = HintCardRowCount * (HintCardRowCount + 3);

struct ReturnTable {
  int coins;
  int64_t deals;                       // 2,598,960
  int32_t classes;                     // deal classes evaluated
  double optimalReturn, hintReturn;    // credits returned per credit bet
  double optimalHands[HandRankCount];  // probability of each final hand
  double hintHands[HandRankCount];
  int lossCount;
  HintLoss losses[HintLossLimit];  // largest cost first
};

// Called with PayTable filled: the table at a bet of `coins` (1..5), counted
// on `threads` threads (at least 1).
void ComputeReturnTable(int coins, int threads, ReturnTable* table);
