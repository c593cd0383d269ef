// Classifies five cards and marks the paying combination.
#pragma once

#include "engine/game_state.h"

// What five cards make.
struct HandValue {
  HandRank rank;
  int32_t marks[CardPlaceCount];  // 1 on the places of the paying combination
};

// Called by EvaluateHand and by the advisor: the rank of five real cards
// (0..51) and, by place, the cards of its paying combination (all 0 for
// LosingHand). Reads and writes nothing else, so it may run on any thread.
HandValue ClassifyHand(const CardCode cards[CardPlaceCount]);

// Called by the deal and draw controller after the draw and by the auto-hold
// step after the deal. Reads Game.cards (five real cards, 0..51), rewrites all
// five Game.scoringMarks with the places of the paying combination of the
// returned rank (all 0 for LosingHand) and changes nothing else.
HandRank EvaluateHand();
