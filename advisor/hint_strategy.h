// The hint card's strategy played as the card is written: the first row, in
// the card's order, whose hand can be kept from the dealt cards decides.
//
// How the rows read: high cards are jacks, queens, kings and aces; a pat hand
// is a straight or better as dealt; "N cards to a straight (flush)" are N
// cards (of one suit) with no face twice that fit in one run of five faces,
// the ace low or high; "open" and "outside" mean the faces follow each other
// without a gap, "inside" that they have one; "w/3 high cards" counts the
// kept cards and means exactly three, "w/3 or more" three or four. Where two
// holds fit the same row (two different straight draws), the one with more
// high cards, then the higher faces, is kept.
#pragma once

#include "engine/game_state.h"
#include "engine/hint_card.h"

struct HintHold {
  int row;   // index into HintCardRows
  int mask;  // places kept
};

// The row that applies to five distinct cards and the hold it gives.
HintHold ChooseHintHold(const CardCode cards[CardPlaceCount]);

// Whether the cards kept by `mask` form the hand of a row.
bool HoldFitsHintRow(const CardCode cards[CardPlaceCount], int mask, int row);

// Names of the holds the card has no row for: four cards to a straight with
// fewer than three high cards, open-ended (two faces fill it) or inside.
constexpr int OpenStraightDraw = HintCardRowCount;
constexpr int InsideStraightDraw = HintCardRowCount + 1;
constexpr int OtherHold = HintCardRowCount + 2;
constexpr int HoldPatternCount = HintCardRowCount + 3;

// Called to name a hold that the card does not choose: the row whose hand
// the kept cards form, the most particular first (suited high cards are "2
// cards to a royal flush", not "2 high cards"), or one of the names above.
int HoldPatternOf(const CardCode cards[CardPlaceCount], int mask);

// The row's hand, or the name of a hold no row names.
const char* HoldPatternName(int pattern);
