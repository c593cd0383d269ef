// The pay table the advisor values hands by: the game's own, or one a player
// names as trainers let them. Every coin pays alike, so a table is what each
// hand pays on a bet of five coins, and a bet of N coins pays N fifths of it.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

struct Pays {
  int32_t fiveCoins[HandRankCount];  // credits each HandRank pays on five coins
};

// The game's table, from the engine's pay a coin: 4000 for a royal flush.
Pays GamePays();

bool IsGamePays(const Pays& pays);

constexpr int PaysProblemSize = 160;

// Reads "R,SF,4K,FH,FL,ST,3K,2P,JB": the royal flush at five coins, every
// other hand a coin. Returns 0, or 1 with one line in `problem` naming what
// is wrong. The limits keep every count of the advisor inside 64 bits.
int ReadPays(const char* text, Pays* pays, char problem[PaysProblemSize]);

constexpr int MaxRoyalAtFiveCoins = 1000000;
constexpr int MaxPayPerCoin = 100000;

// What a hand pays a coin: a fifth of the five-coin pay, at most one decimal.
double PerCoin(const Pays& pays, int rank);

// The pay a coin as exact text, "800", "940.2".
constexpr int PayTextSize = 16;
void FormatPerCoin(const Pays& pays, int rank, char text[PayTextSize]);

// The table as --pays takes it: "4000,50,25,9,6,4,3,2,1".
constexpr int PaysTextSize = 96;
void FormatPays(const Pays& pays, char text[PaysTextSize]);
