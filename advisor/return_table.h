// The return of the game over every deal of a full deck, under the best
// hold of each deal and under the hint card, with where the card loses.
#pragma once

#include <cstdint>

#include "advisor/pays.h"
#include "engine/game_state.h"
#include "engine/hint_card.h"

// Deals where the card keeps less than the best hold, gathered by the card's
// row and the row that names the best hold (CardRowOfHold).
struct HintLoss {
  int hintRow;
  int bestRow;  // NotOnTheCard for a best hold no row names
  int64_t deals;
  double cost;                       // credits a coin bet, over all deals
  CardCode example[CardPlaceCount];  // the deal of the group that loses most
  int exampleHint, exampleBest;      // holds of the example
  double exampleCost;                // credits a coin bet on the example
};

constexpr int HintLossLimit = HintCardRowCount * (HintCardRowCount + 1);

// Every coin pays alike, so one table holds for every bet.
struct ReturnTable {
  Pays pays;
  int64_t deals;                       // 2,598,960
  int32_t classes;                     // deal classes evaluated
  double optimalReturn, hintReturn;    // credits returned a coin bet
  double optimalVariance;              // of the credits a coin returns, best play
  double optimalHands[HandRankCount];  // probability of each final hand
  double hintHands[HandRankCount];
  int lossCount;
  HintLoss losses[HintLossLimit];  // largest cost first
};

// The table under `pays`, counted on `threads` threads (at least 1).
void ComputeReturnTable(const Pays& pays, int threads, ReturnTable* table);
