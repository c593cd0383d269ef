// The advice on one dealt hand: every hold ranked by what it returns, the
// final hands of each, and what the hint card would keep.
#pragma once

#include "advisor/draw_counts.h"
#include "advisor/hint_strategy.h"
#include "advisor/pays.h"

struct HandAdvice {
  CardCode cards[CardPlaceCount];
  int coins;  // the bet the values are given for
  Pays pays;
  HoldCounts counts;
  int64_t payouts[HoldCount];  // credits of all draws, on five coins
  int order[HoldCount];        // holds, best first
  HintHold hint;
  int savedHold;  // the holds marked in a saved game, -1 for a typed hand
};

// For five distinct cards and a bet of 1..5 coins.
void AdviseHand(const CardCode cards[CardPlaceCount], int coins, const Pays& pays,
                HandAdvice* advice);

// What a hold returns a coin bet; the bet gets `coins` times as much.
double ValuePerCoin(const HandAdvice& advice, int mask);

// The chance that the hold ends in a hand that pays.
double PayingChance(const HandAdvice& advice, int mask);

// Where the hold stands among the 32, 1 for the best.
int PlaceInOrder(const HandAdvice& advice, int mask);

// Whether the hold returns exactly what the best one does.
bool PaysLikeBest(const HandAdvice& advice, int mask);
