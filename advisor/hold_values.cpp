/*
 * Turns the counts of final hands behind each hold into a payout, and orders the holds by payout
 * per draw. Payouts stay whole credits at five coins, and the ordering compares them as integers;
 * only HoldValue goes over to floating point, for display.
 */
#include "advisor/hold_values.h"

#include <algorithm>
#include <cstdint>

// Entry m is the number of bits set in m: mask 13 keeps places 0, 2 and 3, so it holds 3.
static constexpr int8_t CardsInMask[HoldCount] = {
    0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5,
};

int HeldCards(int mask) { return CardsInMask[mask]; }

int64_t HoldPayout(const int32_t hands[HandRankCount], const Pays& pays) {
  int64_t payout = 0;
  for (int rank = 0; rank < HandRankCount; ++rank) {
    payout += static_cast<int64_t>(hands[rank]) * pays.fiveCoins[rank];
  }
  return payout;
}

double HoldValue(int64_t payout, int held) {
  // A payout of 160 over the 47 draws of a four-card hold gives 160 / (47 * 5) = 0.680851 a coin.
  return static_cast<double>(payout) / (static_cast<double>(DrawCount(held)) * MaxCoins);
}

// payout / draws, cross-multiplied: at most 1,000,000 * 1,533,939 *
// 1,533,939 with the largest pay ReadPays takes, inside 64 bits.
static_assert(int64_t{MaxRoyalAtFiveCoins} * 1533939 * 1533939 < INT64_MAX / 2);
// The other pays, brought to five coins, stay within the royal's limit, so the bound above covers
// them too.
static_assert(MaxPayPerCoin * MaxCoins <= MaxRoyalAtFiveCoins);
static int ComparePerDraw(int maskA, int64_t payoutA, int maskB, int64_t payoutB) {
  const int64_t a = payoutA * DrawCount(HeldCards(maskB));
  const int64_t b = payoutB * DrawCount(HeldCards(maskA));
  return (a > b) - (a < b);
}

bool HoldsPayAlike(int maskA, int64_t payoutA, int maskB, int64_t payoutB) {
  return ComparePerDraw(maskA, payoutA, maskB, payoutB) == 0;
}

bool HoldComesFirst(int maskA, int64_t payoutA, int maskB, int64_t payoutB) {
  const int order = ComparePerDraw(maskA, payoutA, maskB, payoutB);
  if (order != 0) return order > 0;
  if (HeldCards(maskA) != HeldCards(maskB)) return HeldCards(maskA) > HeldCards(maskB);
  return maskA < maskB;
}

void HoldPayouts(const HoldCounts& counts, const Pays& pays, int64_t payouts[HoldCount]) {
  for (int mask = 0; mask < HoldCount; ++mask) payouts[mask] = HoldPayout(counts.hands[mask], pays);
}

int BestHold(const int64_t payouts[HoldCount]) {
  int best = 0;
  for (int mask = 1; mask < HoldCount; ++mask) {
    if (HoldComesFirst(mask, payouts[mask], best, payouts[best])) best = mask;
  }
  return best;
}

void RankHolds(const int64_t payouts[HoldCount], int order[HoldCount]) {
  for (int mask = 0; mask < HoldCount; ++mask) order[mask] = mask;
  // Different masks never tie in HoldComesFirst, so the result does not depend on std::sort being
  // unstable.
  std::sort(order, order + HoldCount,
            [payouts](int a, int b) { return HoldComesFirst(a, payouts[a], b, payouts[b]); });
}
