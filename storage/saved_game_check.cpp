/*
 * Decides whether a loaded game can be played on, and stops at the first rule it breaks. Ranges
 * come first because the later checks build on them: a card code must be in range before it can
 * index the dealt flags. The phase then picks one of two checks of fields against each other, for
 * a dealt hand or for the time between hands.
 */
#include "storage/saved_game_check.h"

#include <cstdarg>
#include <cstdio>

#include "storage/saved_game_image.h"

namespace {

constexpr int32_t MaxCredits = 999999999;
constexpr int32_t MaxPay = PayPerCoin[RoyalFlush] * MaxCoins;

struct Range {
  int32_t least;
  int32_t most;
};

// The range of every value of each field, in file order.
const Range FieldRanges[SavedGameFieldCount] = {{ButtonUp, ButtonDisabled},
                                                {0, CardBack},
                                                {PhaseBetting, PhaseDrawing},
                                                {0, MaxPay},
                                                {0, MaxCoins},
                                                {0, MaxCoins},
                                                {LosingHand, RoyalFlush},
                                                {0, MaxCredits},
                                                {0, 1},
                                                {0, 1},
                                                {0, 1}};
static_assert(sizeof FieldRanges / sizeof FieldRanges[0] == SavedGameFieldCount);

// Returning 1 lets a check write its reason and fail in one statement. The attribute has the
// compiler match the values, from the fourth parameter on, against the format in the third.
__attribute__((format(printf, 3, 4))) int Refuse(char* why, int whySize, const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::vsnprintf(why, whySize, format, values);
  va_end(values);
  return 1;
}

int CheckRanges(const GameState& game, char* why, int whySize) {
  for (int field = 0; field < SavedGameFieldCount; ++field) {
    const SavedGameField& f = SavedGameFields[field];
    const int32_t* values = SavedGameValues(game, field);
    const Range& range = FieldRanges[field];
    for (int i = 0; i < f.count; ++i) {
      if (values[i] >= range.least && values[i] <= range.most) continue;
      // Only fields with several values get an index: a 2 in the third hold marker reads "held[2]:
      // 2 is outside 0..1".
      if (f.count == 1) {
        return Refuse(why, whySize, "%s: %d is outside %d..%d", f.name, values[i], range.least,
                      range.most);
      }
      return Refuse(why, whySize, "%s[%d]: %d is outside %d..%d", f.name, i, values[i], range.least,
                    range.most);
    }
  }
  return 0;
}

int CheckDrawing(const GameState& game, char* why, int whySize) {
  if (game.bet < 1)
    return Refuse(why, whySize, "bet: %d with cards dealt; 1..5 expected", game.bet);
  for (int place = 0; place < CardPlaceCount; ++place) {
    const CardCode card = game.cards[place];
    // CardBack passes the range check but lies one past the last dealt flag, so it has to be ruled
    // out before the lookup below.
    if (card == CardBack) {
      return Refuse(why, whySize, "cards[%d]: the card back in a dealt hand", place);
    }
    // Looking only at earlier places compares each pair once and never a card with itself.
    for (int other = 0; other < place; ++other) {
      if (game.cards[other] == card) {
        return Refuse(why, whySize, "cards[%d]: card %d is also in place %d", place, card, other);
      }
    }
    if (game.dealt[card] != 1) {
      return Refuse(why, whySize, "dealt[%d]: card %d is in the hand but not dealt", card, card);
    }
  }
  int inDeck = 0;
  for (int32_t flag : game.dealt) inDeck += flag == 0;
  // With 47 of the 52 flags set, 5 cards are left and the hand passes; with 48 set, 4 are left and
  // it is refused.
  if (inDeck < CardPlaceCount) {
    return Refuse(why, whySize, "dealt: %d cards left in the deck; a draw may take 5", inDeck);
  }
  return 0;
}

int CheckBetting(const GameState& game, char* why, int whySize) {
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (game.held[place] != 0) {
      return Refuse(why, whySize, "held[%d]: a hold marker between hands", place);
    }
  }
  // Zero credits alone are fine: a player who has bet the last credit can still play that hand.
  if (game.bet == 0 && game.credits == 0) {
    return Refuse(why, whySize, "credits: 0 with no bet placed; nothing could be played");
  }
  return 0;
}

}  // namespace

int CheckSavedGame(const GameState& game, char* why, int whySize) {
  if (CheckRanges(game, why, whySize)) return 1;
  if (game.phase == PhaseDrawing) return CheckDrawing(game, why, whySize);
  return CheckBetting(game, why, whySize);
}
