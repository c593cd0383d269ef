/*
 * Deals without repeats by drawing random codes again until one is not flagged in Game.dealt.
 */
#include "engine/deck.h"

#include "engine/random.h"

void ResetDeck() {
  for (int32_t& flag : Game.dealt) flag = 0;
}

CardCode DrawFromDeck() {
  CardCode c;
  do {
    c = RandomBetween(0, DeckSize - 1, 0);
  } while (Game.dealt[c] == 1);
  Game.dealt[c] = 1;
  return c;
}
