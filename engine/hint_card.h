// The holding strategy of the hint card, as the card prints it: the hand and
// the advice, in order of priority. The artwork draws the card from it and
// the advisor plays it.
#pragma once

constexpr int HintCardRowCount = 20;

inline constexpr const char* HintCardRows[HintCardRowCount][2] = {
    {"All pat hands", "Stand"},
    {"4 cards to a royal flush", "Draw 1"},
    {"Three of a kind", "Draw 2"},
    {"4 cards to a straight flush (open)", "Draw 1"},
    {"Two pairs", "Draw 1"},
    {"4 cards to a straight flush (inside)", "Draw 1"},
    {"High pair (jacks or better)", "Draw 3"},
    {"3 cards to a royal flush", "Draw 2"},
    {"4 cards to a flush", "Draw 1"},
    {"4 cards to a straight w/3 high cards", "Draw 1"},
    {"Low pair", "Draw 3"},
    {"4 cards to a straight w/3 or more high cards", "Draw 1"},
    {"3 cards to a straight flush (outside)", "Draw 2"},
    {"3 high cards", "Draw 2"},
    {"2 high cards", "Draw 3"},
    {"2 cards to a royal flush", "Draw 3"},
    {"3 cards to a straight flush (inside)", "Draw 2"},
    {"4 cards to a straight w/3 high (inside)", "Draw 1"},
    {"1 high card", "Draw 4"},
    {"All other hands", "Draw 5"},
};
