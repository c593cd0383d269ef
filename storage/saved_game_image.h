// The saved-game file's byte image: 304 bytes, eleven fields of signed
// 32-bit little-endian integers in a fixed order, with nothing before,
// between or after them.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr int SavedGameFieldCount = 11;
constexpr int SavedGameSize = 304;

struct SavedGameField {
  const char* name;  // the GameState field it holds
  int offset;        // in the file
  int count;         // 32-bit values
};

// The fields in file order.
inline constexpr SavedGameField SavedGameFields[SavedGameFieldCount] = {
    {"buttonStates", 0, ButtonCount},
    {"cards", 12, CardPlaceCount},
    {"phase", 32, 1},
    {"lastWin", 36, 1},
    {"bet", 40, 1},
    {"betPanelValue", 44, 1},
    {"lastRank", 48, 1},
    {"credits", 52, 1},
    {"dealt", 56, DeckSize},
    {"held", 264, CardPlaceCount},
    {"scoringMarks", 284, CardPlaceCount}};
static_assert(SavedGameFields[SavedGameFieldCount - 1].offset +
                  4 * SavedGameFields[SavedGameFieldCount - 1].count ==
              SavedGameSize);

// The first of the field's values in game.
int32_t* SavedGameValues(GameState& game, int field);
const int32_t* SavedGameValues(const GameState& game, int field);

// The image of game's saved fields, and back; the other fields of game are
// left alone.
void EncodeSavedGame(const GameState& game, unsigned char image[SavedGameSize]);
void DecodeSavedGame(const unsigned char image[SavedGameSize], GameState* game);
