// The plain way to value a hold, for checking and timing the advisor's
// counting: deal out every draw from the 47 cards left and classify each
// final hand with the game's own EvaluateHand.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "engine/hand_evaluator.h"

using Hand = std::array<CardCode, CardPlaceCount>;
using RankCounts = std::array<int64_t, HandRankCount>;

struct BruteForceHold {
  RankCounts hands{};  // draws ending in each HandRank
  int64_t draws = 0;
  double value = 0;  // expected credits per credit bet
};

// The kept places keep their cards; the others are dealt from `rest`, in
// every combination, starting at rest[from].
inline void DealRemaining(const Hand& hand, int mask, const std::vector<CardCode>& rest,
                          size_t from, int place, BruteForceHold* hold) {
  while (place < CardPlaceCount && (mask & (1 << place))) {
    Game.cards[place] = hand[place];
    ++place;
  }
  if (place == CardPlaceCount) {
    ++hold->hands[EvaluateHand()];
    ++hold->draws;
    return;
  }
  for (size_t i = from; i < rest.size(); ++i) {
    Game.cards[place] = rest[i];
    DealRemaining(hand, mask, rest, i + 1, place + 1, hold);
  }
}

// Called with PayTable filled: every hold of the hand, by mask.
inline std::array<BruteForceHold, 32> BruteForceHolds(const Hand& hand, int coins) {
  std::vector<CardCode> rest;
  for (CardCode card = 0; card < DeckSize; ++card) {
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) rest.push_back(card);
  }
  std::array<BruteForceHold, 32> holds;
  for (int mask = 0; mask < 32; ++mask) {
    BruteForceHold& hold = holds[mask];
    DealRemaining(hand, mask, rest, 0, 0, &hold);
    int64_t credits = 0;
    for (int rank = 0; rank < HandRankCount; ++rank) {
      credits += hold.hands[rank] * PayTable[rank * (MaxCoins + 1) + coins];
    }
    hold.value = static_cast<double>(credits) / static_cast<double>(hold.draws) / coins;
  }
  return holds;
}
