#include "engine/hand_evaluator.h"

namespace {

// One card of the hand after sorting: its rank value (ace 1 .. king 13) and
// the place it lies in.
struct SortedCard {
  int value;
  int place;
};

// A pattern test of the sequence: when it holds, its class flag is set and
// its marks (by sorted slot) replace all earlier marks.
struct Pattern {
  HandRank rank;
  int marks[CardPlaceCount];
};

bool IsHigh(int value) { return value > 10 || value == 1; }

void ApplyPattern(const Pattern& pattern, const SortedCard* sorted, bool* classFlags,
                  HandValue* value) {
  classFlags[pattern.rank] = true;
  for (int slot = 0; slot < CardPlaceCount; ++slot) {
    value->marks[sorted[slot].place] = pattern.marks[slot];
  }
}

// The exchange sort of the sequence; equal values are never swapped, which
// fixes which of two equal cards ends up in which slot.
void SortByValue(SortedCard* sorted) {
  for (int j = 0; j < CardPlaceCount - 1; ++j) {
    for (int k = j; k < CardPlaceCount; ++k) {
      if (sorted[k].value < sorted[j].value) {
        const SortedCard swapped = sorted[j];
        sorted[j] = sorted[k];
        sorted[k] = swapped;
      }
    }
  }
}

}  // namespace

HandValue ClassifyHand(const CardCode cards[CardPlaceCount]) {
  HandValue value = {LosingHand, {}};
  bool classFlags[HandRankCount] = {};
  SortedCard sorted[CardPlaceCount];
  int suits[CardPlaceCount];
  for (int place = 0; place < CardPlaceCount; ++place) {
    int n = cards[place] + 1;
    int suit = 1;
    while (n > 13) {
      n -= 13;
      ++suit;
    }
    sorted[place] = {n, place};
    suits[place] = suit;
  }
  SortByValue(sorted);

  const int r0 = sorted[0].value, r1 = sorted[1].value, r2 = sorted[2].value;
  const int r3 = sorted[3].value, r4 = sorted[4].value;
  const bool pair = r0 == r1 || r1 == r2 || r2 == r3 || r3 == r4;
  const bool sameSuit =
      suits[0] == suits[1] && suits[1] == suits[2] && suits[2] == suits[3] && suits[3] == suits[4];

  auto test = [&](bool holds, const Pattern& pattern) {
    if (holds) ApplyPattern(pattern, sorted, classFlags, &value);
  };
  test(r0 == r1 && IsHigh(r0), {JacksOrBetter, {1, 1, 0, 0, 0}});
  test(r1 == r2 && IsHigh(r1), {JacksOrBetter, {0, 1, 1, 0, 0}});
  test(r2 == r3 && IsHigh(r2), {JacksOrBetter, {0, 0, 1, 1, 0}});
  test(r3 == r4 && IsHigh(r3), {JacksOrBetter, {0, 0, 0, 1, 1}});
  test(r0 == r1 && r2 == r3, {TwoPairs, {1, 1, 1, 1, 0}});
  test(r1 == r2 && r3 == r4, {TwoPairs, {0, 1, 1, 1, 1}});
  test(r0 == r1 && r3 == r4, {TwoPairs, {1, 1, 0, 1, 1}});
  test(r0 == r1 && r1 == r2, {ThreeOfAKind, {1, 1, 1, 0, 0}});
  test(r1 == r2 && r2 == r3, {ThreeOfAKind, {0, 1, 1, 1, 0}});
  test(r2 == r3 && r3 == r4, {ThreeOfAKind, {0, 0, 1, 1, 1}});
  test(!pair && (r0 == r4 - 4 || (r1 == r4 - 3 && r0 == 1 && r4 == 13)),
       {Straight, {1, 1, 1, 1, 1}});
  test(sameSuit, {Flush, {1, 1, 1, 1, 1}});
  test(classFlags[TwoPairs] && classFlags[ThreeOfAKind], {FullHouse, {1, 1, 1, 1, 1}});
  test(r0 == r1 && r1 == r2 && r2 == r3, {FourOfAKind, {1, 1, 1, 1, 0}});
  test(r1 == r2 && r2 == r3 && r3 == r4, {FourOfAKind, {0, 1, 1, 1, 1}});
  test(classFlags[Straight] && classFlags[Flush], {StraightFlush, {1, 1, 1, 1, 1}});
  test(classFlags[Straight] && classFlags[Flush] && r0 == 1 && r1 == 10,
       {RoyalFlush, {1, 1, 1, 1, 1}});

  for (int rank = RoyalFlush; rank > LosingHand; --rank) {
    if (classFlags[rank]) {
      value.rank = static_cast<HandRank>(rank);
      break;
    }
  }
  return value;
}

HandRank EvaluateHand() {
  const HandValue value = ClassifyHand(Game.cards);
  for (int place = 0; place < CardPlaceCount; ++place) {
    Game.scoringMarks[place] = value.marks[place];
  }
  return value.rank;
}
