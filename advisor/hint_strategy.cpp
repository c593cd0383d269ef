#include "advisor/hint_strategy.h"

#include <bit>
#include <cstdint>

#include "advisor/draw_counts.h"
#include "advisor/hand_class.h"
#include "engine/hand_evaluator.h"

namespace {

// Row numbers of HintCardRows.
enum HintRow {
  PatHand,
  FourToRoyal,
  Trips,
  FourToStraightFlushOpen,
  TwoPair,
  FourToStraightFlushInside,
  HighPair,
  ThreeToRoyal,
  FourToFlush,
  FourToStraightThreeHigh,
  LowPair,
  FourToStraightThreeOrMoreHigh,
  ThreeToStraightFlushOutside,
  ThreeHigh,
  TwoHigh,
  TwoToRoyal,
  ThreeToStraightFlushInside,
  FourToInsideStraightThreeHigh,
  OneHigh,
  Nothing,
};
static_assert(Nothing + 1 == HintCardRowCount);

// Every row keeps a fixed number of cards: the rows of each size, in the
// card's order, ended by -1.
constexpr int RowsOfSize[CardPlaceCount + 1][10] = {
    {Nothing, -1},
    {OneHigh, -1},
    {HighPair, LowPair, TwoHigh, TwoToRoyal, -1},
    {Trips, ThreeToRoyal, ThreeToStraightFlushOutside, ThreeHigh, ThreeToStraightFlushInside, -1},
    {FourToRoyal, FourToStraightFlushOpen, TwoPair, FourToStraightFlushInside, FourToFlush,
     FourToStraightThreeHigh, FourToStraightThreeOrMoreHigh, FourToInsideStraightThreeHigh, -1},
    {PatHand, -1},
};

// What the kept cards are, for the rows' tests.
struct Kept {
  int size;
  int faceMask;
  int high;
  int mostOfOneFace;
  int pairs;           // faces kept twice or more
  int suit;            // of all the kept cards, -1 when they have two suits
  int64_t faceCounts;  // three bits a face
  bool inOneRun;       // no face twice, and all within one run of five
  bool unbroken;       // and in a row without a gap, the ace low or high
};

// The kept cards with one more.
Kept WithCard(Kept kept, CardCode card) {
  const int face = FaceOf(card);
  kept.suit = kept.size == 0 || kept.suit == SuitOf(card) ? SuitOf(card) : -1;
  ++kept.size;
  kept.high += IsHighFace(face);
  kept.faceMask |= 1 << face;
  kept.faceCounts += int64_t{1} << (3 * face);
  const int times = static_cast<int>((kept.faceCounts >> (3 * face)) & 7);
  if (times == 2) ++kept.pairs;
  if (times > kept.mostOfOneFace) kept.mostOfOneFace = times;
  const FaceSetRuns& runs = RunsOfFaces[kept.faceMask];
  kept.inOneRun = kept.mostOfOneFace == 1 && (runs.lowerRuns || runs.royal);
  kept.unbroken = kept.inOneRun && runs.unbroken;
  return kept;
}

Kept Describe(const CardCode cards[CardPlaceCount], int mask) {
  Kept kept = {};
  for (int place = 0; place < CardPlaceCount; ++place) {
    if (mask & (1 << place)) kept = WithCard(kept, cards[place]);
  }
  return kept;
}

bool Fits(const Kept& k, const CardCode cards[CardPlaceCount], int row) {
  const bool oneSuit = k.suit >= 0;
  const bool royalFaces = RunsOfFaces[k.faceMask].royal;
  const bool suitedRun = oneSuit && k.inOneRun;
  switch (row) {
    case PatHand:
      return k.size == 5 && ClassifyHand(cards).rank >= Straight;
    case FourToRoyal:
      return k.size == 4 && oneSuit && royalFaces;
    case Trips:
      return k.size == 3 && k.mostOfOneFace == 3;
    case FourToStraightFlushOpen:
      return k.size == 4 && suitedRun && k.unbroken;
    case TwoPair:
      return k.size == 4 && k.pairs == 2;
    case FourToStraightFlushInside:
      return k.size == 4 && suitedRun && !k.unbroken;
    case HighPair:
      return k.size == 2 && k.mostOfOneFace == 2 && k.high == 2;
    case ThreeToRoyal:
      return k.size == 3 && oneSuit && royalFaces;
    case FourToFlush:
      return k.size == 4 && oneSuit;
    case FourToStraightThreeHigh:
      return k.size == 4 && k.inOneRun && k.high == 3;
    case LowPair:
      return k.size == 2 && k.mostOfOneFace == 2 && k.high == 0;
    case FourToStraightThreeOrMoreHigh:
      return k.size == 4 && k.inOneRun && k.high >= 3;
    case ThreeToStraightFlushOutside:
      return k.size == 3 && suitedRun && k.unbroken;
    case ThreeHigh:
      return k.size == 3 && k.mostOfOneFace == 1 && k.high == 3;
    case TwoHigh:
      return k.size == 2 && k.mostOfOneFace == 1 && k.high == 2;
    case TwoToRoyal:
      return k.size == 2 && oneSuit && royalFaces;
    case ThreeToStraightFlushInside:
      return k.size == 3 && suitedRun && !k.unbroken;
    case FourToInsideStraightThreeHigh:
      return k.size == 4 && k.inOneRun && !k.unbroken && k.high == 3;
    case OneHigh:
      return k.size == 1 && k.high == 1;
    case Nothing:
      return k.size == 0;
  }
  return false;
}

// Of two holds for the same row, the one with more high cards. Wherever a
// row decides, two of its holds with as many high cards have the same faces
// (checked on every deal), so the first found is as good as any.
bool KeepsRatherThan(const Kept& kept, const Kept& otherKept) { return kept.high > otherKept.high; }

}  // namespace

bool HoldFitsHintRow(const CardCode cards[CardPlaceCount], int mask, int row) {
  return Fits(Describe(cards, mask), cards, row);
}

// Each hold is described once and tried only against the rows of its size
// that come before the best row found so far.
HintHold ChooseHintHold(const CardCode cards[CardPlaceCount]) {
  Kept kept[HoldCount];
  kept[0] = {};
  HintHold chosen = {HintCardRowCount, 0};
  for (int mask = 0; mask < HoldCount; ++mask) {
    if (mask) {
      // The hold without its lowest place, plus that place's card.
      const int low = std::countr_zero(static_cast<unsigned>(mask));
      kept[mask] = WithCard(kept[mask & (mask - 1)], cards[low]);
    }
    for (const int* row = RowsOfSize[kept[mask].size]; *row >= 0 && *row <= chosen.row; ++row) {
      if (!Fits(kept[mask], cards, *row)) continue;
      if (*row < chosen.row || KeepsRatherThan(kept[mask], kept[chosen.mask])) {
        chosen = {*row, mask};
      }
      break;
    }
  }
  return chosen;
}

int CardRowOfHold(const CardCode cards[CardPlaceCount], int mask) {
  const Kept kept = Describe(cards, mask);
  for (int row = 0; row < HintCardRowCount; ++row) {
    if (Fits(kept, cards, row)) return row;
  }
  return NotOnTheCard;
}
