/*
 * Draws cards through the shared Game.dealt flags and RandomState. Both outlive a test, so each
 * test that draws sets them first.
 */
#include "engine/deck.h"

#include <gtest/gtest.h>

#include "engine/random.h"

namespace {

TEST(Deck, ResetPutsEveryCardBack) {
  // The flags run through -1, 0, 1 and 2, so a reset that clears only the ones would fail.
  for (int c = 0; c < DeckSize; ++c) Game.dealt[c] = c % 4 - 1;
  ResetDeck();
  for (int c = 0; c < DeckSize; ++c) EXPECT_EQ(Game.dealt[c], 0) << "card " << c;
}

TEST(Deck, DrawsFollowTheGeneratorAndFlagTheCard) {
  ResetDeck();
  RandomState = 1;
  for (CardCode expected : {41, 7, 42, 32, 33}) {
    EXPECT_EQ(DrawFromDeck(), expected);
    EXPECT_EQ(Game.dealt[expected], 1);
  }
}

TEST(Deck, SkipsDealtCards) {
  ResetDeck();
  Game.dealt[41] = 1;
  RandomState = 1;
  EXPECT_EQ(DrawFromDeck(), 7);  // the generator's second card
}

TEST(Deck, WholeDeckComesOutOnceEach) {
  ResetDeck();
  RandomState = 99;
  int drawn[DeckSize] = {};
  for (int i = 0; i < DeckSize; ++i) ++drawn[DrawFromDeck()];
  for (int c = 0; c < DeckSize; ++c) EXPECT_EQ(drawn[c], 1) << "card " << c;
}

// Cards 5 and 40 alone can be drawn, as their flags are not 1. Which comes first is up to the
// generator, so both orders pass.
TEST(Deck, OnlyAFlagOfExactlyOneCountsAsDealt) {
  for (int32_t& flag : Game.dealt) flag = 1;
  Game.dealt[5] = 2;
  Game.dealt[40] = -1;
  RandomState = 7;
  const CardCode first = DrawFromDeck();
  const CardCode second = DrawFromDeck();
  EXPECT_TRUE((first == 5 && second == 40) || (first == 40 && second == 5));
  EXPECT_EQ(Game.dealt[5], 1);
  EXPECT_EQ(Game.dealt[40], 1);
}

}  // namespace
