// Classifies the five cards on the table and marks the paying combination.
#pragma once

#include "engine/game_state.h"

// Called by the deal and draw controller after the draw and by the auto-hold
// step after the deal. Reads Game.cards (five real cards, 0..51), rewrites all
// five Game.scoringMarks with the places of the paying combination of the
// returned rank (all 0 for LosingHand) and changes nothing else.
HandRank EvaluateHand();
