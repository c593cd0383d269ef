/*
 * Ranks five cards by tallying their faces into counts and a bit mask, then looking the mask up in
 * the table of runs. RankOfHand tests the suits first and passes only hands of mixed suits on to
 * RankOfFaceCounts, so the latter never has to name a flush.
 */
#include "advisor/hand_class.h"

#include <bit>

static_assert(StraightRunMask(RoyalRun) == (1 << 0 | 1 << 9 | 1 << 10 | 1 << 11 | 1 << 12));

// Five faces that some run holds are that run.
static bool IsStraight(int faceMask) {
  const FaceSetRuns& runs = RunsOfFaces[faceMask];
  return std::popcount(static_cast<unsigned>(faceMask)) == CardPlaceCount &&
         (runs.lowerRuns || runs.royal);
}

HandRank RankOfFaceCounts(const int counts[FaceCount]) {
  int pairs = 0, highPairs = 0, threes = 0, faceMask = 0;
  for (int face = 0; face < FaceCount; ++face) {
    if (counts[face] == 4) return FourOfAKind;
    if (counts[face] == 3) ++threes;
    if (counts[face] == 2) {
      ++pairs;
      highPairs += IsHighFace(face);
    }
    if (counts[face] > 0) faceMask |= 1 << face;
  }
  if (threes) return pairs ? FullHouse : ThreeOfAKind;
  if (pairs == 2) return TwoPairs;
  // A pair leaves at most four different faces, so no straight is missed by returning here.
  if (pairs == 1) return highPairs ? JacksOrBetter : LosingHand;
  return IsStraight(faceMask) ? Straight : LosingHand;
}

HandRank RankOfHand(const CardCode cards[CardPlaceCount]) {
  int counts[FaceCount] = {};
  int faceMask = 0;
  bool oneSuit = true;
  for (int place = 0; place < CardPlaceCount; ++place) {
    ++counts[FaceOf(cards[place])];
    faceMask |= 1 << FaceOf(cards[place]);
    oneSuit = oneSuit && SuitOf(cards[place]) == SuitOf(cards[0]);
  }
  if (!oneSuit) return RankOfFaceCounts(counts);
  // Distinct cards of one suit have five different faces, so pairs need no test.
  if (RunsOfFaces[faceMask].royal) return RoyalFlush;
  return IsStraight(faceMask) ? StraightFlush : Flush;
}
