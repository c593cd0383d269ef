/*
 * Turns the image of a saved game into the hand the advisor values. The checks run from the
 * outside in: the file's size, the range of each listed word, the phase, and last whether the
 * cards agree with the bet and the dealt flags. Each check relies on the ones before it, and the
 * caller's hand is written only after the last has passed.
 */
#include "advisor/saved_hand.h"

#include <cstdio>
#include <cstring>

#include "advisor/card_text.h"
#include "advisor/saved_file.h"
#include "engine/byte_order.h"

namespace {

// Where the fields lie in the file, in 32-bit little-endian words.
enum SavedWord {
  // Each field starts where the one before it ends: the 52 dealt flags from word 14 reach to 66,
  // and five hold flags from there to 71.
  ButtonStatesWord = 0,
  CardsWord = 3,
  PhaseWord = 8,
  LastWinWord = 9,
  BetWord = 10,
  BetPanelWord = 11,
  LastRankWord = 12,
  CreditsWord = 13,
  DealtWord = 14,
  HeldWord = 66,
  ScoringMarksWord = 71,
  SavedWordCount = 76,
};
static_assert(SavedWordCount * 4 == SavedGameSize);

// A run of count words from word first, each allowed from low to high, both ends included.
struct Field {
  const char* name;
  int first, count;
  int32_t low, high;
};

constexpr Field Fields[] = {
    {"button state", ButtonStatesWord, ButtonCount, ButtonUp, ButtonDisabled},
    {"card", CardsWord, CardPlaceCount, 0, CardBack},
    {"phase", PhaseWord, 1, PhaseNoTable, PhaseDrawing},
    {"last win", LastWinWord, 1, 0, PayPerCoin[RoyalFlush] * MaxCoins},
    {"bet", BetWord, 1, 0, MaxCoins},
    {"bet panel", BetPanelWord, 1, 0, MaxCoins},
    {"last rank", LastRankWord, 1, LosingHand, RoyalFlush},
    {"credits", CreditsWord, 1, 0, 999999999},
    {"dealt flag", DealtWord, DeckSize, 0, 1},
    {"hold flag", HeldWord, CardPlaceCount, 0, 1},
    {"scoring mark", ScoringMarksWord, CardPlaceCount, 0, 1},
};

int32_t WordAt(const unsigned char* bytes, int word) { return ReadInt32(bytes + 4 * word); }

// Stops at the first word out of range and names it. CheckDrawingHand uses card values as indexes
// and adds up flags, so this has to pass first.
int CheckRanges(const unsigned char* bytes, char* problem) {
  for (const Field& field : Fields) {
    for (int i = 0; i < field.count; ++i) {
      const int32_t value = WordAt(bytes, field.first + i);
      if (value >= field.low && value <= field.high) continue;
      char name[32];
      // Runs of several words are numbered from 1, as in "card 2"; the plain "%s" leaves the
      // number unused.
      std::snprintf(name, sizeof name, field.count > 1 ? "%s %d" : "%s", field.name, i + 1);
      std::snprintf(problem, SavedHandProblemSize, "not a saved game: %s is %d, outside %d to %d",
                    name, static_cast<int>(value), static_cast<int>(field.low),
                    static_cast<int>(field.high));
      return 1;
    }
  }
  return 0;
}

// What the game always leaves in the drawing phase: a bet, five distinct
// cards, and exactly those flagged as dealt.
int CheckDrawingHand(const unsigned char* bytes, char* problem) {
  if (WordAt(bytes, BetWord) < 1) {
    std::snprintf(problem, SavedHandProblemSize, "not a saved game: a hand is dealt with no bet");
    return 1;
  }
  for (int place = 0; place < CardPlaceCount; ++place) {
    const int32_t card = WordAt(bytes, CardsWord + place);
    // The card back is within the range check, but must be turned away before FormatCard and the
    // flag lookup take it for a card.
    if (card == CardBack) {
      std::snprintf(problem, SavedHandProblemSize,
                    "not a saved game: card %d of the hand is the card back", place + 1);
      return 1;
    }
    char name[3];
    FormatCard(card, name);
    bool repeated = false;
    // Only earlier places are compared, so a repeated card is reported at its second place.
    for (int other = 0; other < place; ++other)
      repeated |= WordAt(bytes, CardsWord + other) == card;
    if (repeated || WordAt(bytes, DealtWord + card) != 1) {
      std::snprintf(problem, SavedHandProblemSize, "not a saved game: the card %s is %s", name,
                    repeated ? "in the hand twice" : "in the hand but not flagged as dealt");
      return 1;
    }
  }
  int dealtCards = 0;
  // The flags are known to be 0 or 1, so their sum counts them. Five distinct cards are flagged by
  // now, so a sum of 5 means that no other card is.
  for (int card = 0; card < DeckSize; ++card) dealtCards += WordAt(bytes, DealtWord + card);
  if (dealtCards != CardPlaceCount) {
    std::snprintf(problem, SavedHandProblemSize,
                  "not a saved game: %d cards are flagged as dealt, not 5", dealtCards);
    return 1;
  }
  return 0;
}

}  // namespace

int ReadSavedHand(const char* path, SavedHand* hand, char problem[SavedHandProblemSize]) {
  // The spare byte tells a longer file from one of the right size: 305 bytes read means more than
  // 304.
  unsigned char bytes[SavedGameSize + 1];
  int size = 0;
  if (ReadSavedFile(path, bytes, SavedGameSize + 1, &size, problem)) return 1;
  if (size != SavedGameSize) {
    // Reading stops at 305 bytes, so the length of a longer file is unknown and the line says
    // "more than 304".
    std::snprintf(problem, SavedHandProblemSize, "not a saved game: it has %s%d bytes, not %d",
                  size > SavedGameSize ? "more than " : "",
                  size > SavedGameSize ? SavedGameSize : size, SavedGameSize);
    return 1;
  }
  if (CheckRanges(bytes, problem)) return 1;
  if (WordAt(bytes, PhaseWord) != PhaseDrawing) {
    std::snprintf(problem, SavedHandProblemSize, "the saved game is not in the drawing phase");
    return 1;
  }
  if (CheckDrawingHand(bytes, problem)) return 1;
  for (int place = 0; place < CardPlaceCount; ++place) {
    hand->cards[place] = WordAt(bytes, CardsWord + place);
    hand->held[place] = WordAt(bytes, HeldWord + place);
  }
  hand->coins = WordAt(bytes, BetWord);
  return 0;
}
