// The advice on one dealt hand: every hold ranked by what it returns, the
// probability of each final hand, and what the hint card would keep.
#pragma once

#include <cstdio>

#include "advisor/draw_counts.h"
#include "advisor/hint_strategy.h"

struct HandAdvice {
  CardCode cards[CardPlaceCount];
  int coins;
  HoldCounts counts;
  int64_t payouts[HoldCount];
  int order[HoldCount];  // holds, best first
  HintHold hint;
  int savedHold;  // the holds marked in a saved game, -1 for a typed hand
};

// Called with PayTable filled, for five distinct cards and a bet of 1..5.
void AdviseHand(const CardCode cards[CardPlaceCount], int coins, HandAdvice* advice);

void PrintHandAdvice(std::FILE* out, const HandAdvice& advice);
