// The final hands by HandRank: as the game's statistics screen names them,
// and as the advisor's JSON keys them.
#pragma once

#include "engine/game_state.h"

inline constexpr const char* RankNames[HandRankCount] = {
    "Losing Hands", "Jacks or Better", "Two Pairs",      "Three of a Kind", "Straight",
    "Flush",        "Full House",      "Four of a Kind", "Straight Flush",  "Royal Flush",
};

inline constexpr const char* RankKeys[HandRankCount] = {
    "losing",   "jacks_or_better", "two_pairs",      "three_of_a_kind", "straight",
    "flush",    "full_house",      "four_of_a_kind", "straight_flush",  "royal_flush",
};
