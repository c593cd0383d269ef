/*
 * Converts between card text and card codes. Both directions use the same two letter tables, where
 * a letter's position is its face or suit number, so reordering a table changes every code.
 */
#include "advisor/card_text.h"

#include <cctype>
#include <cstring>

#include "advisor/hand_class.h"

// Indexed by face and by suit: hearts, diamonds, spades, clubs.
static constexpr char FaceLetters[] = "A23456789TJQK";
static constexpr char SuitLetters[] = "HDSC";
static_assert(sizeof FaceLetters == FaceCount + 1 && sizeof SuitLetters == SuitCount + 1);

// The scan stops at the terminator, so a NUL character gives -1; the cast keeps toupper defined
// for negative chars.
static int IndexOf(const char* letters, char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int i = 0; letters[i]; ++i) {
    if (letters[i] == upper) return i;
  }
  return -1;
}

// Reads only `length` characters, so text may point into a longer string. KS is suit 2, face 12: 2
// * 13 + 12 = 38.
CardCode ParseCard(const char* text, int length) {
  int face;
  if (length == 3 && text[0] == '1' && text[1] == '0') {
    face = 9;
  } else if (length == 2) {
    face = IndexOf(FaceLetters, text[0]);
  } else {
    return -1;
  }
  const int suit = IndexOf(SuitLetters, text[length - 1]);
  if (face < 0 || suit < 0) return -1;
  return suit * FaceCount + face;
}

void FormatCard(CardCode card, char text[3]) {
  text[0] = FaceLetters[FaceOf(card)];
  text[1] = SuitLetters[SuitOf(card)];
  text[2] = '\0';
}

void FormatHold(const CardCode cards[CardPlaceCount], int mask, HoldStyle style,
                char text[HoldTextSize]) {
  int used = 0;
  for (int place = 0; place < CardPlaceCount; ++place) {
    const bool kept = mask & (1 << place);
    if (!kept && style == HoldKeptOnly) continue;
    if (used) text[used++] = ' ';
    char card[3] = "--";
    if (kept) FormatCard(cards[place], card);
    text[used++] = card[0];
    text[used++] = card[1];
  }
  text[used] = '\0';
  // Only HoldKeptOnly with an empty mask gets here.
  if (!used) std::strcpy(text, "nothing");
}
