/*
 * Turns the saved fields into a fixed byte image and back. Both directions walk SavedGameFields
 * for offsets and counts and get each field's address from one list of pointers, so that list must
 * stay in the table's order, or values would land at another field's offset.
 */
#include "storage/saved_game_image.h"

#include "engine/byte_order.h"

const int32_t* SavedGameValues(const GameState& game, int field) {
  const int32_t* const values[SavedGameFieldCount] = {
      game.buttonStates, game.cards,          &game.phase,      &game.lastWin,
      &game.bet,         &game.betPanelValue, &game.lastRank,   &game.credits,
      game.dealt,        game.held,           game.scoringMarks};
  return values[field];
}

int32_t* SavedGameValues(GameState& game, int field) {
  // The cast to const selects the other overload; without it this function would call itself
  // endlessly.
  return const_cast<int32_t*>(SavedGameValues(static_cast<const GameState&>(game), field));
}

void EncodeSavedGame(const GameState& game, unsigned char image[SavedGameSize]) {
  for (int field = 0; field < SavedGameFieldCount; ++field) {
    const SavedGameField& f = SavedGameFields[field];
    const int32_t* values = SavedGameValues(game, field);
    for (int i = 0; i < f.count; ++i) WriteInt32(image + f.offset + 4 * i, values[i]);
  }
}

void DecodeSavedGame(const unsigned char image[SavedGameSize], GameState* game) {
  for (int field = 0; field < SavedGameFieldCount; ++field) {
    const SavedGameField& f = SavedGameFields[field];
    int32_t* values = SavedGameValues(*game, field);
    for (int i = 0; i < f.count; ++i) values[i] = ReadInt32(image + f.offset + 4 * i);
  }
}
