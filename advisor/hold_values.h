// What the holds of a hand are worth at a bet, compared exactly.
#pragma once

#include <cstdint>

#include "advisor/draw_counts.h"
#include "advisor/pays.h"

// The credits all the draws of a hold pay together on a five-coin bet.
int64_t HoldPayout(const int32_t hands[HandRankCount], const Pays& pays);

// The expected credits a hold returns a coin bet; a bet of N coins gets N
// times as much.
double HoldValue(int64_t payout, int held);

// Whether hold a comes before hold b: it returns more per draw, or as much
// and keeps more cards (standing on a pat hand rather than drawing to it), or
// ties on both and has the lower mask. The comparison is exact.
bool HoldComesFirst(int maskA, int64_t payoutA, int maskB, int64_t payoutB);

// Holds that return the same per draw, compared exactly.
bool HoldsPayAlike(int maskA, int64_t payoutA, int maskB, int64_t payoutB);

int HeldCards(int mask);

// The payouts of every hold, and the first of them by HoldComesFirst.
void HoldPayouts(const HoldCounts& counts, const Pays& pays, int64_t payouts[HoldCount]);
int BestHold(const int64_t payouts[HoldCount]);

// All 32 holds in the order of HoldComesFirst.
void RankHolds(const int64_t payouts[HoldCount], int order[HoldCount]);
