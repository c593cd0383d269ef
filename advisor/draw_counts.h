// Exact counts of the final hands of all 32 holds of a dealt hand, found by
// counting instead of dealing out the draws.
//
// For a set S of cards, let N(S) be the number of five-card hands of each
// rank that contain S. A hold H of the dealt hand D ends in the hands that
// contain H and none of the discards, so by inclusion and exclusion its counts
// are the sum over T within D - H of (-1)^|T| N(H + T). Without flushes N(S)
// depends only on the faces of S, which gives a table of 8,568 face
// multisets; the flushes that contain S are added from a closed form.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// A hold is a mask of places: bit p set keeps the card in place p.
constexpr int HoldCount = 1 << CardPlaceCount;

struct HoldCounts {
  int32_t hands[HoldCount][HandRankCount];  // draws of each hold ending in each HandRank
};

// The number of draws from the 47 cards left for a hold of `held` cards.
int32_t DrawCount(int held);

// The least common multiple of the draws of every size of hold: what a
// draw of any hold is worth is an exact count of its 1/CommonDraws parts.
constexpr int64_t CommonDraws = 7669695;

// Called by the advisor for one hand: the counts of every hold of five
// distinct cards 0..51.
void CountHolds(const CardCode cards[CardPlaceCount], HoldCounts* counts);

// The two halves of CountHolds, for the return table, which shares the first
// between the deals with the same faces: the counts as if no five cards were
// of one suit, then the flushes added.
void CountHoldsByFaces(const CardCode cards[CardPlaceCount], HoldCounts* counts);
void AddFlushes(const CardCode cards[CardPlaceCount], HoldCounts* counts);

// N(S) without flushes for every multiset of up to five faces, by size and
// then by the multiset's combinatorial index.
constexpr int FaceTableSize = 1 + 13 + 91 + 455 + 1820 + 6188;
struct FaceTable {
  int32_t hands[FaceTableSize][HandRankCount];
};

// Fills the table; the first count does it once for the program. The
// benchmark calls it to time a cold start.
void FillFaceTable(FaceTable* table);
