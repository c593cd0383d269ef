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
// high cards is kept.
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

// Called to name any hold in the card's own words: the first row, in the
// card's order, whose hand the kept cards form (the row the card would cite
// for them), or NotOnTheCard.
constexpr int NotOnTheCard = HintCardRowCount;
int CardRowOfHold(const CardCode cards[CardPlaceCount], int mask);

// What a best hold that no row names is called.
constexpr const char NotOnTheCardText[] = "best play, not on the card";
