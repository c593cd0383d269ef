#include "advisor/return_table.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "advisor/deal_classes.h"
#include "advisor/draw_counts.h"
#include "advisor/exact_sum.h"
#include "advisor/hand_class.h"
#include "advisor/hint_strategy.h"
#include "advisor/hold_values.h"

namespace {

constexpr int BestRowCount = NotOnTheCard + 1;
// ReturnTable sizes its losses by HintLossLimit, while the groups here are counted through
// NotOnTheCard; this makes sure every group fits.
static_assert(HintLossLimit == HintCardRowCount * BestRowCount);

// Losses summed exactly (ExactSum), in parts of a credit that every value is
// a whole number of, so that any order of the threads gives the same sum. A
// group's sum can pass 64 bits with the largest pays ReadPays takes.
constexpr int64_t CostParts = CommonDraws * MaxCoins;

// One thread's sums. Final hands are summed exactly, by the number of cards
// held, as deals times draws; dividing by the draws comes last.
struct Tally {
  // Rows are kept apart by cards held because their counts stand for different numbers of draws: 1
  // with five held, 47 with four.
  int64_t optimal[CardPlaceCount + 1][HandRankCount];
  int64_t hint[CardPlaceCount + 1][HandRankCount];
  int64_t deals;
  int32_t classes;
  HintLoss losses[HintCardRowCount][BestRowCount];
  ExactSum lost[HintCardRowCount][BestRowCount];  // in 1/CostParts of a credit a coin
};

// What a hold's draws pay together, in 1/CostParts of a credit a coin.
int64_t PayoutInParts(int64_t payout, int mask) {
  // The payout is for five coins, and the fifth is left to the MaxCoins in CostParts. A pat hand
  // paying 30 on five coins has one draw, so it gives 30 * CommonDraws parts, which over CostParts
  // is 6 credits a coin. Dividing first loses nothing, as CommonDraws is a multiple of the draws.
  return payout * (CommonDraws / DrawCount(HeldCards(mask)));
}

void AddHands(int64_t sums[][HandRankCount], int mask, const int32_t hands[HandRankCount],
              int deals) {
  for (int rank = 0; rank < HandRankCount; ++rank) {
    // A class of 12 deals whose hold of four cards ends in a flush on 9 draws adds 108 to the
    // flush count of row 4.
    sums[HeldCards(mask)][rank] += static_cast<int64_t>(deals) * hands[rank];
  }
}

// The example of a group is the deal that loses most, the lowest cards
// first among equals, whatever order the threads meet them in.
bool IsBetterExample(double cost, const CardCode cards[CardPlaceCount], const HintLoss& loss) {
  // An unused group starts with a cost of 0, so its first real loss becomes the example.
  if (cost != loss.exampleCost) return cost > loss.exampleCost;
  return std::lexicographical_compare(cards, cards + CardPlaceCount, loss.example,
                                      loss.example + CardPlaceCount);
}

void AddLoss(const CardCode cards[CardPlaceCount], int best, int hint, int hintRow,
             int64_t costParts, int deals, Tally* tally) {
  const int bestRow = CardRowOfHold(cards, best);
  HintLoss& loss = tally->losses[hintRow][bestRow];
  loss.hintRow = hintRow;
  loss.bestRow = bestRow;
  loss.deals += deals;
  tally->lost[hintRow][bestRow] += ExactProduct(costParts, deals);
  // The rounded cost serves only to choose and show the example; the group's sum above stays
  // exact.
  const double cost = static_cast<double>(costParts) / CostParts;
  if (IsBetterExample(cost, cards, loss)) {
    std::memcpy(loss.example, cards, sizeof loss.example);
    loss.exampleHint = hint;
    loss.exampleBest = best;
    loss.exampleCost = cost;
  }
}

void TallyDeal(const CardCode cards[CardPlaceCount], const HoldCounts& counts, int deals,
               const Pays& pays, Tally* tally) {
  int64_t payouts[HoldCount];
  HoldPayouts(counts, pays, payouts);
  const int best = BestHold(payouts);
  const HintHold hint = ChooseHintHold(cards);
  AddHands(tally->optimal, best, counts.hands[best], deals);
  AddHands(tally->hint, hint.mask, counts.hands[hint.mask], deals);
  tally->deals += deals;
  ++tally->classes;
  // The hands are tallied before this exit, since deals where the card does as well still count in
  // the probabilities. Payouts of two holds can't be compared directly: 470 over 47 draws is worth
  // the same as 10 over one.
  if (HoldsPayAlike(best, payouts[best], hint.mask, payouts[hint.mask])) return;
  const int64_t costParts =
      PayoutInParts(payouts[best], best) - PayoutInParts(payouts[hint.mask], hint.mask);
  AddLoss(cards, best, hint.mask, hint.row, costParts, deals, tally);
}

// The deals of one multiset of faces share their counts without flushes.
void TallyFaces(int multiset, const Pays& pays, Tally* tally) {
  int faces[CardPlaceCount];
  FaceMultisetAt(multiset, faces);
  CardCode cards[CardPlaceCount];
  // These are all cards of suit 0, so a pair repeats a code. That is enough for counting by faces;
  // the real suits come with each pattern below.
  for (int i = 0; i < CardPlaceCount; ++i) cards[i] = faces[i];
  HoldCounts byFaces;
  CountHoldsByFaces(cards, &byFaces);
  const SuitPattern* patterns;
  const int patternCount = SuitPatternsOf(faces, &patterns);
  for (int p = 0; p < patternCount; ++p) {
    for (int i = 0; i < CardPlaceCount; ++i) cards[i] = patterns[p].suits[i] * FaceCount + faces[i];
    // AddFlushes changes the counts in place, so each pattern starts from a fresh copy, without
    // the flushes of the one before.
    HoldCounts counts = byFaces;
    AddFlushes(cards, &counts);
    TallyDeal(cards, counts, patterns[p].deals, pays, tally);
  }
}

void MergeTally(const Tally& part, Tally* total) {
  for (int held = 0; held <= CardPlaceCount; ++held) {
    for (int rank = 0; rank < HandRankCount; ++rank) {
      total->optimal[held][rank] += part.optimal[held][rank];
      total->hint[held][rank] += part.hint[held][rank];
    }
  }
  total->deals += part.deals;
  total->classes += part.classes;
  for (int row = 0; row < HintCardRowCount; ++row) {
    for (int slot = 0; slot < BestRowCount; ++slot) {
      const HintLoss& from = part.losses[row][slot];
      HintLoss& into = total->losses[row][slot];
      // An empty group still has zeros as its rows, which would overwrite those another thread
      // recorded.
      if (from.deals == 0) continue;
      const bool newExample = IsBetterExample(from.exampleCost, from.example, into);
      into.hintRow = from.hintRow;
      into.bestRow = from.bestRow;
      into.deals += from.deals;
      total->lost[row][slot] += part.lost[row][slot];
      if (newExample) {
        std::memcpy(into.example, from.example, sizeof into.example);
        into.exampleHint = from.exampleHint;
        into.exampleBest = from.exampleBest;
        into.exampleCost = from.exampleCost;
      }
    }
  }
}

// Probabilities from the exact sums: deals times draws over draws and deals.
void FinalHands(const int64_t sums[][HandRankCount], int64_t deals, double hands[HandRankCount]) {
  for (int rank = 0; rank < HandRankCount; ++rank) {
    long double share = 0;
    for (int held = 0; held <= CardPlaceCount; ++held) {
      // Each row is divided by its own draws before the rows are added: 108 flushes over 47 draws
      // count as about 2.3 deals.
      share += static_cast<long double>(sums[held][rank]) / DrawCount(held);
    }
    hands[rank] = static_cast<double>(share / deals);
  }
}

// The mean of the credits a coin returns (power 1), or of their square.
long double MeanPay(const double hands[HandRankCount], const Pays& pays, int power) {
  long double sum = 0;
  for (int rank = 0; rank < HandRankCount; ++rank) {
    const long double pay = PerCoin(pays, rank);
    // With probability 0.000025, a pay of 800 adds 0.02 to the mean but 16 to the mean square, so
    // rare large pays dominate the variance.
    sum += hands[rank] * (power == 1 ? pay : pay * pay);
  }
  return sum;
}

void CollectLosses(const Tally& tally, ReturnTable* table) {
  table->lossCount = 0;
  for (int row = 0; row < HintCardRowCount; ++row) {
    for (int slot = 0; slot < BestRowCount; ++slot) {
      const HintLoss& loss = tally.losses[row][slot];
      if (loss.deals == 0) continue;
      HintLoss& out = table->losses[table->lossCount++];
      out = loss;
      // Divided by all deals, not the group's own, so that the costs together make up the gap
      // between the two returns.
      out.cost = static_cast<double>(ExactValue(tally.lost[row][slot]) /
                                     (static_cast<long double>(CostParts) * tally.deals));
    }
  }
  std::sort(table->losses, table->losses + table->lossCount,
            [](const HintLoss& a, const HintLoss& b) {
              if (a.cost != b.cost) return a.cost > b.cost;
              // Each group has its own pair of rows, so this number settles ties and leaves the
              // order fully determined.
              return a.hintRow * BestRowCount + a.bestRow < b.hintRow * BestRowCount + b.bestRow;
            });
}

// Starts the workers beside this thread, each on its own tally; those the
// system cannot start leave their share to the others, and the sums are the
// same.
template <typename Work>
std::vector<std::thread> StartWorkers(int threads, const Work& work, std::vector<Tally>* tallies) {
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) {
    try {
      workers.emplace_back(work, &(*tallies)[t]);
    } catch (const std::system_error&) {
      std::fprintf(stderr, "tallowmere-advisor: %d of %d threads could be started\n", t, threads);
      break;
    }
  }
  return workers;
}

}  // namespace

void ComputeReturnTable(const Pays& pays, int threads, ReturnTable* table) {
  threads = std::max(1, threads);
  std::vector<Tally> tallies(static_cast<size_t>(threads));
  std::atomic<int> next{0};
  constexpr int Chunk = 16;
  auto work = [&next, &pays](Tally* tally) {
    for (int start = next.fetch_add(Chunk); start < FaceMultisetCount;
         start = next.fetch_add(Chunk)) {
      const int end = std::min(start + Chunk, FaceMultisetCount);
      for (int multiset = start; multiset < end; ++multiset) TallyFaces(multiset, pays, tally);
    }
  };
  std::vector<std::thread> workers = StartWorkers(threads, work, &tallies);
  work(&tallies[0]);
  for (std::thread& worker : workers) worker.join();
  for (size_t t = 1; t <= workers.size(); ++t) MergeTally(tallies[t], &tallies[0]);

  const Tally& total = tallies[0];
  table->pays = pays;
  table->deals = total.deals;
  table->classes = total.classes;
  FinalHands(total.optimal, total.deals, table->optimalHands);
  FinalHands(total.hint, total.deals, table->hintHands);
  const long double mean = MeanPay(table->optimalHands, pays, 1);
  table->optimalReturn = static_cast<double>(mean);
  table->hintReturn = static_cast<double>(MeanPay(table->hintHands, pays, 1));
  table->optimalVariance = static_cast<double>(MeanPay(table->optimalHands, pays, 2) - mean * mean);
  CollectLosses(total, table);
}
