/*
 * Gathers all that is known about one dealt hand into a HandAdvice and answers questions from it.
 * AdviseHand must run first: the other functions only read its counts, payouts and order.
 */
#include "advisor/hand_advice.h"

#include "advisor/hold_values.h"

void AdviseHand(const CardCode cards[CardPlaceCount], int coins, const Pays& pays,
                HandAdvice* advice) {
  for (int place = 0; place < CardPlaceCount; ++place) advice->cards[place] = cards[place];
  advice->coins = coins;
  advice->pays = pays;
  // Each step feeds the next: counts give payouts, payouts give the order.
  CountHolds(cards, &advice->counts);
  HoldPayouts(advice->counts, pays, advice->payouts);
  RankHolds(advice->payouts, advice->order);
  advice->hint = ChooseHintHold(cards);
  advice->savedHold = -1;
}

double ValuePerCoin(const HandAdvice& advice, int mask) {
  return HoldValue(advice.payouts[mask], HeldCards(mask));
}

double PayingChance(const HandAdvice& advice, int mask) {
  int64_t paying = 0;
  for (int rank = 0; rank < HandRankCount; ++rank) {
    if (advice.pays.fiveCoins[rank] > 0) paying += advice.counts.hands[mask][rank];
  }
  return static_cast<double>(paying) / DrawCount(HeldCards(mask));
}

// Turns the zero-based position into a place from 1; 0 means the mask is not in the order.
int PlaceInOrder(const HandAdvice& advice, int mask) {
  for (int i = 0; i < HoldCount; ++i) {
    if (advice.order[i] == mask) return i + 1;
  }
  return 0;
}

// The masks go along because payouts are totals over different numbers of draws: 1 when all five
// cards are kept, 47 when four are.
bool PaysLikeBest(const HandAdvice& advice, int mask) {
  const int best = advice.order[0];
  return HoldsPayAlike(mask, advice.payouts[mask], best, advice.payouts[best]);
}
