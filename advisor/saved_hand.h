// The hand of a saved game that waits for its draw, read from the 304-byte
// image the game writes. Only what the advisor needs is taken, and a file
// whose values the game could not have written is refused.
#pragma once

#include "engine/game_state.h"

struct SavedHand {
  CardCode cards[CardPlaceCount];
  int32_t held[CardPlaceCount];  // the hold markers shown when it was saved
  int32_t coins;                 // the bet, 1..5
};

constexpr int SavedGameSize = 304;
constexpr int SavedHandProblemSize = 160;

// Returns 0 and fills `hand`, or 1 with one line in `problem` that says what
// is wrong with the file.
int ReadSavedHand(const char* path, SavedHand* hand, char problem[SavedHandProblemSize]);
