/*
 * Checks EvaluateHand and ClassifyHand in two ways: over all five-card hands against a second
 * classifier that only counts values and suits, and over a table of worked examples. EvaluateHand
 * takes its cards from Game.cards and leaves its marks in Game.scoringMarks, so Evaluate has to
 * run before CurrentMarks is read. ClassifyHand is handed the cards, returns rank and marks
 * together, and must leave Game as it was.
 */
#include "engine/hand_evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using Hand = std::array<CardCode, CardPlaceCount>;
using Marks = std::array<int32_t, CardPlaceCount>;

struct Classified {
  HandRank rank;
  Marks marks;
};

// The paying combination found by counting values and suits, independently
// of the evaluator's pattern sequence: marks are the cards that make it up.
Classified ClassifyByCounting(const Hand& hand) {
  // Indexed by value 1 to 13 with the ace as 1, so slot 0 stays empty. Card 38 gives 38 % 13 + 1 =
  // 13, a king, and suit 38 / 13 = 2.
  int valueCount[14] = {};
  int suitCount[4] = {};
  for (CardCode c : hand) {
    ++valueCount[c % 13 + 1];
    ++suitCount[c / 13];
  }
  int pairs = 0, threes = 0, fours = 0, distinct = 0, low = 14, high = 0, highPairs = 0;
  for (int v = 1; v <= 13; ++v) {
    if (valueCount[v] == 0) continue;
    ++distinct;
    low = std::min(low, v);
    high = std::max(high, v);
    if (valueCount[v] == 2) {
      ++pairs;
      // The ace is value 1 here, so it needs its own test beside 11 to 13. A pair of tens stops at
      // 10 and does not count.
      if (v == 1 || v > 10) ++highPairs;
    }
    threes += valueCount[v] == 3;
    fours += valueCount[v] == 4;
  }
  const bool flush = *std::max_element(suitCount, suitCount + 4) == 5;
  // With the ace low, ten to ace spans 13 - 1 = 12 and would fail the span test below, so it is
  // looked for by name.
  const bool broadway =
      valueCount[1] && valueCount[10] && valueCount[11] && valueCount[12] && valueCount[13];
  // Five distinct values with a span of 4 must be consecutive. The distinct test matters: 4, 4, 5,
  // 6, 8 also spans 4.
  const bool straight = distinct == 5 && (high - low == 4 || broadway);

  // Marks go by place in the hand, not by value, so they follow whatever order the cards came in.
  auto markWhere = [&](auto wanted) {
    Marks marks{};
    for (int place = 0; place < CardPlaceCount; ++place) {
      marks[place] = wanted(valueCount[hand[place] % 13 + 1]) ? 1 : 0;
    }
    return marks;
  };
  const Marks all = {1, 1, 1, 1, 1};
  // The tests run from the highest rank down, and each relies on the earlier ones having failed.
  // Three aces and two kings would also pass as three of a kind if the full house were not tried
  // first.
  if (straight && flush) return {broadway ? RoyalFlush : StraightFlush, all};
  if (fours) return {FourOfAKind, markWhere([](int n) { return n == 4; })};
  if (threes && pairs) return {FullHouse, all};
  if (flush) return {Flush, all};
  if (straight) return {Straight, all};
  if (threes) return {ThreeOfAKind, markWhere([](int n) { return n == 3; })};
  if (pairs == 2) return {TwoPairs, markWhere([](int n) { return n == 2; })};
  // Two pairs have already returned, so the only value counted twice here is the high pair itself.
  if (highPairs) return {JacksOrBetter, markWhere([](int n) { return n == 2; })};
  return {LosingHand, Marks{}};
}

HandRank Evaluate(const Hand& hand) {
  std::copy(hand.begin(), hand.end(), Game.cards);
  return EvaluateHand();
}

Marks CurrentMarks() {
  Marks marks;
  std::copy(Game.scoringMarks, Game.scoringMarks + CardPlaceCount, marks.begin());
  return marks;
}

// Calls visit once for each of the 2,598,960 hands, its cards ascending.
template <typename Visit>
void ForEveryHand(Visit&& visit) {
  Hand hand;
  // Each card starts one above the card before it, so no card repeats and no hand comes twice in
  // another order: 52*51*50*49*48 / 120 hands.
  for (hand[0] = 0; hand[0] < DeckSize; ++hand[0])
    for (hand[1] = hand[0] + 1; hand[1] < DeckSize; ++hand[1])
      for (hand[2] = hand[1] + 1; hand[2] < DeckSize; ++hand[2])
        for (hand[3] = hand[2] + 1; hand[3] < DeckSize; ++hand[3])
          for (hand[4] = hand[3] + 1; hand[4] < DeckSize; ++hand[4]) {
            // The hand's elements are the loop counters themselves, so visit gets it as const and
            // cannot disturb the walk.
            visit(static_cast<const Hand&>(hand));
          }
}

TEST(HandEvaluator, EveryHandHasTheKnownCountsAndMarksItsCombination) {
  int64_t counts[HandRankCount] = {};
  int64_t wrongMarks = 0, wrongRanks = 0;
  ForEveryHand([&](const Hand& hand) {
    // Mismatches are only counted here and checked after the loop, so a broken evaluator gives a
    // few failures instead of millions.
    const HandRank rank = Evaluate(hand);
    const Classified expected = ClassifyByCounting(hand);
    ++counts[rank];
    wrongRanks += rank != expected.rank;
    wrongMarks += CurrentMarks() != expected.marks;
  });
  // Indexed by rank, from LosingHand up to RoyalFlush, so it depends on the order of HandRank. The
  // ten counts add up to 2,598,960.
  const int64_t known[HandRankCount] = {2062860, 337920, 123552, 54912, 10200,
                                        5108,    3744,   624,    36,    4};
  for (int r = 0; r < HandRankCount; ++r) EXPECT_EQ(counts[r], known[r]) << "rank " << r;
  EXPECT_EQ(wrongRanks, 0);
  EXPECT_EQ(wrongMarks, 0);
}

struct Example {
  Hand cards;
  HandRank rank;
  Marks marks;
};

// Suits: hearts 0, diamonds 13, spades 26, clubs 39; faces: ace 0 .. king 12.
constexpr int H = 0, D = 13, S = 26, C = 39;
// A face is one less than the card's value, so 9 is a ten and 4 a five.
constexpr int A = 0, J = 10, Q = 11, K = 12;
// Tests below pick entries 0, 2 and 14 by index, so new examples belong at the end.
const Example Examples[] = {
    {{H + K, C + 4, S + K, D + 8, H + 1}, JacksOrBetter, {1, 0, 1, 0, 0}},
    {{H + 4, C + 4, S + K, D + 8, H + 1}, LosingHand, {0, 0, 0, 0, 0}},
    {{H + 9, S + 9, C + 3, D + 7, S + 1}, LosingHand, {0, 0, 0, 0, 0}},
    {{H + K, C + 4, S + K, D + 4, H + 1}, TwoPairs, {1, 1, 1, 1, 0}},
    {{C + Q, H + 2, D + Q, S + A, H + A}, TwoPairs, {1, 0, 1, 1, 1}},
    {{H + 6, C + 6, S + 6, D + K, H + 1}, ThreeOfAKind, {1, 1, 1, 0, 0}},
    {{H + A, C + 1, S + 2, D + 3, H + 4}, Straight, {1, 1, 1, 1, 1}},
    {{H + 9, C + J, S + Q, D + K, H + A}, Straight, {1, 1, 1, 1, 1}},
    {{H + Q, C + K, S + A, D + 1, H + 2}, LosingHand, {0, 0, 0, 0, 0}},
    {{H + 1, H + 6, H + 8, H + J, H + K}, Flush, {1, 1, 1, 1, 1}},
    {{C + 8, D + 8, S + 3, H + 3, H + 8}, FullHouse, {1, 1, 1, 1, 1}},
    {{S + J, H + J, D + J, C + J, D + 2}, FourOfAKind, {1, 1, 1, 1, 0}},
    {{D + 4, D + 5, D + 6, D + 7, D + 8}, StraightFlush, {1, 1, 1, 1, 1}},
    {{D + A, D + 1, D + 2, D + 3, D + 4}, StraightFlush, {1, 1, 1, 1, 1}},
    {{S + A, S + K, S + Q, S + J, S + 9}, RoyalFlush, {1, 1, 1, 1, 1}},
    // Three aces and two kings: the jacks-or-better tests hold on the way.
    {{H + A, S + K, D + A, C + K, C + A}, FullHouse, {1, 1, 1, 1, 1}},
    // A wrap past the king is no straight; a flush of it still pays.
    {{C + Q, C + K, C + A, C + 1, C + 2}, Flush, {1, 1, 1, 1, 1}},
    // Two low pairs pay and are both marked; the single card is not.
    {{H + 1, D + 1, S + 2, C + 2, H + 9}, TwoPairs, {1, 1, 1, 1, 0}},
};

TEST(HandEvaluator, ExamplesGiveTheirRankAndMarks) {
  // Pins the suit and face arithmetic to plain card codes: S + K is 26 + 12 = 38 and C + 4 is 39 +
  // 4 = 43.
  EXPECT_EQ((Hand{12, 43, 38, 21, 1}), Examples[0].cards);
  EXPECT_EQ((Hand{26, 38, 37, 36, 35}), Examples[14].cards);
  for (const Example& e : Examples) {
    SCOPED_TRACE(::testing::PrintToString(e.cards));
    EXPECT_EQ(Evaluate(e.cards), e.rank);
    EXPECT_EQ(CurrentMarks(), e.marks);
  }
}

TEST(HandEvaluator, OrderOfThePlacesChangesNeitherRankNorMarkedCards) {
  for (const Example& e : Examples) {
    // Must start ascending: next_permutation returns false on wrapping back to that order, so the
    // loop covers all 120 orders.
    std::array<int, CardPlaceCount> order = {0, 1, 2, 3, 4};
    do {
      Hand shuffled;
      Marks expectedMarks;
      for (int place = 0; place < CardPlaceCount; ++place) {
        // Card and mark move by the same index, so each mark stays with its card.
        shuffled[place] = e.cards[order[place]];
        expectedMarks[place] = e.marks[order[place]];
      }
      SCOPED_TRACE(::testing::PrintToString(shuffled));
      ASSERT_EQ(Evaluate(shuffled), e.rank);
      ASSERT_EQ(CurrentMarks(), expectedMarks);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST(HandEvaluator, LosingHandClearsEarlierMarksAndChangesNothingElse) {
  // A royal flush sets all five marks first, so the zeros expected later can only come from
  // clearing.
  Evaluate(Examples[14].cards);
  ASSERT_EQ(CurrentMarks(), (Marks{1, 1, 1, 1, 1}));
  const Hand losing = Examples[2].cards;
  std::copy(losing.begin(), losing.end(), Game.cards);
  Game.held[1] = 1;
  Game.credits = 77;
  // Taken after the losing cards are in place but before they are evaluated, so it still holds the
  // royal flush's marks.
  const GameState before = Game;
  EXPECT_EQ(EvaluateHand(), LosingHand);
  EXPECT_EQ(EvaluateHand(), LosingHand);
  EXPECT_EQ(CurrentMarks(), (Marks{0, 0, 0, 0, 0}));
  // The marks are the one permitted difference. With the old ones put back, the whole state must
  // match byte for byte.
  GameState marksRestored = Game;
  std::copy(before.scoringMarks, before.scoringMarks + CardPlaceCount, marksRestored.scoringMarks);
  EXPECT_EQ(std::memcmp(&marksRestored, &before, sizeof before), 0);
}

Classified Classify(const Hand& hand) {
  const HandValue value = ClassifyHand(hand.data());
  Classified result{value.rank, {}};
  // Copied into a std::array so that == compares the marks one by one.
  std::copy(value.marks, value.marks + CardPlaceCount, result.marks.begin());
  return result;
}

TEST(ClassifyHand, ExamplesGiveTheirRankAndMarksWithoutTheGame) {
  for (const Example& e : Examples) {
    SCOPED_TRACE(::testing::PrintToString(e.cards));
    // Sevens and card backs are values no result here contains, so a ClassifyHand that stored its
    // marks or cards in Game would show up in the comparison.
    std::fill(Game.scoringMarks, Game.scoringMarks + CardPlaceCount, 7);
    std::fill(Game.cards, Game.cards + CardPlaceCount, CardBack);
    const GameState before = Game;
    const Classified got = Classify(e.cards);
    EXPECT_EQ(got.rank, e.rank);
    EXPECT_EQ(got.marks, e.marks);
    EXPECT_EQ(std::memcmp(&Game, &before, sizeof before), 0);
  }
}

TEST(ClassifyHand, EveryHandAgreesWithTheCountingAndWithWhatEvaluateHandStores) {
  int64_t wrongRanks = 0, wrongMarks = 0, stored = 0, visited = 0;
  ForEveryHand([&](const Hand& hand) {
    const Classified got = Classify(hand);
    const Classified expected = ClassifyByCounting(hand);
    wrongRanks += got.rank != expected.rank;
    wrongMarks += got.marks != expected.marks;
    // EvaluateHand on one hand in 97 shows it stores what it got.
    if (++visited % 97 != 0) return;
    // Counts disagreements, so zero is a pass. Evaluate stands left of the || and so has run
    // before CurrentMarks reads what it stored.
    stored += Evaluate(hand) != got.rank || CurrentMarks() != got.marks;
  });
  EXPECT_EQ(wrongRanks, 0);
  EXPECT_EQ(wrongMarks, 0);
  EXPECT_EQ(stored, 0);
}

}  // namespace
