#include "advisor/return_table.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "advisor/deal_classes.h"
#include "advisor/draw_counts.h"
#include "advisor/hand_class.h"
#include "advisor/hint_strategy.h"
#include "advisor/hold_values.h"

namespace {

static_assert(HintLossLimit == HintCardRowCount * HoldPatternCount);

// One thread's sums. Final hands are summed exactly, by the number of cards
// held, as deals times draws; dividing by the draws comes last.
struct Tally {
  int64_t optimal[CardPlaceCount + 1][HandRankCount];
  int64_t hint[CardPlaceCount + 1][HandRankCount];
  int64_t deals;
  int32_t classes;
  HintLoss losses[HintCardRowCount][HoldPatternCount];
};

void AddHands(int64_t sums[][HandRankCount], int mask, const int32_t hands[HandRankCount],
              int deals) {
  for (int rank = 0; rank < HandRankCount; ++rank) {
    sums[HeldCards(mask)][rank] += static_cast<int64_t>(deals) * hands[rank];
  }
}

// The example of a group is the deal that loses most, the lowest cards
// first among equals, whatever order the threads meet them in.
bool IsBetterExample(double cost, const CardCode cards[CardPlaceCount], const HintLoss& loss) {
  if (cost != loss.exampleCost) return cost > loss.exampleCost;
  return std::lexicographical_compare(cards, cards + CardPlaceCount, loss.example,
                                      loss.example + CardPlaceCount);
}

void AddLoss(const CardCode cards[CardPlaceCount], int best, int hint, int hintRow, double cost,
             int deals, Tally* tally) {
  const int bestPattern = HoldPatternOf(cards, best);
  HintLoss& loss = tally->losses[hintRow][bestPattern];
  loss.hintRow = hintRow;
  loss.bestPattern = bestPattern;
  loss.deals += deals;
  loss.cost += cost * deals;
  if (IsBetterExample(cost, cards, loss)) {
    std::memcpy(loss.example, cards, sizeof loss.example);
    loss.exampleHint = hint;
    loss.exampleBest = best;
    loss.exampleCost = cost;
  }
}

void TallyDeal(const CardCode cards[CardPlaceCount], const HoldCounts& counts, int deals, int coins,
               Tally* tally) {
  int64_t payouts[HoldCount];
  HoldPayouts(counts, coins, payouts);
  const int best = BestHold(payouts);
  const HintHold hint = ChooseHintHold(cards);
  AddHands(tally->optimal, best, counts.hands[best], deals);
  AddHands(tally->hint, hint.mask, counts.hands[hint.mask], deals);
  tally->deals += deals;
  ++tally->classes;
  if (HoldsPayAlike(best, payouts[best], hint.mask, payouts[hint.mask])) return;
  const double cost = HoldValue(payouts[best], HeldCards(best), coins) -
                      HoldValue(payouts[hint.mask], HeldCards(hint.mask), coins);
  AddLoss(cards, best, hint.mask, hint.row, cost, deals, tally);
}

// The deals of one multiset of faces share their counts without flushes.
void TallyFaces(int multiset, int coins, Tally* tally) {
  int faces[CardPlaceCount];
  FaceMultisetAt(multiset, faces);
  CardCode cards[CardPlaceCount];
  for (int i = 0; i < CardPlaceCount; ++i) cards[i] = faces[i];
  HoldCounts byFaces;
  CountHoldsByFaces(cards, &byFaces);
  const SuitPattern* patterns;
  const int patternCount = SuitPatternsOf(faces, &patterns);
  for (int p = 0; p < patternCount; ++p) {
    for (int i = 0; i < CardPlaceCount; ++i) cards[i] = patterns[p].suits[i] * FaceCount + faces[i];
    HoldCounts counts = byFaces;
    AddFlushes(cards, &counts);
    TallyDeal(cards, counts, patterns[p].deals, coins, tally);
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
    for (int slot = 0; slot < HoldPatternCount; ++slot) {
      const HintLoss& from = part.losses[row][slot];
      HintLoss& into = total->losses[row][slot];
      if (from.deals == 0) continue;
      const bool newExample = IsBetterExample(from.exampleCost, from.example, into);
      into.hintRow = from.hintRow;
      into.bestPattern = from.bestPattern;
      into.deals += from.deals;
      into.cost += from.cost;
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
      share += static_cast<long double>(sums[held][rank]) / DrawCount(held);
    }
    hands[rank] = static_cast<double>(share / deals);
  }
}

double ReturnOf(const double hands[HandRankCount], int coins) {
  double credits = 0;
  for (int rank = 0; rank < HandRankCount; ++rank) {
    credits += hands[rank] * PayTable[rank * (MaxCoins + 1) + coins];
  }
  return credits / coins;
}

void CollectLosses(const Tally& tally, ReturnTable* table) {
  table->lossCount = 0;
  for (int row = 0; row < HintCardRowCount; ++row) {
    for (int slot = 0; slot < HoldPatternCount; ++slot) {
      const HintLoss& loss = tally.losses[row][slot];
      if (loss.deals == 0) continue;
      HintLoss& out = table->losses[table->lossCount++];
      out = loss;
      out.cost = loss.cost / static_cast<double>(tally.deals);
    }
  }
  std::sort(table->losses, table->losses + table->lossCount,
            [](const HintLoss& a, const HintLoss& b) {
              if (a.cost != b.cost) return a.cost > b.cost;
              return a.hintRow * HoldPatternCount + a.bestPattern <
                     b.hintRow * HoldPatternCount + b.bestPattern;
            });
}

}  // namespace

void ComputeReturnTable(int coins, int threads, ReturnTable* table) {
  threads = std::max(1, threads);
  std::vector<Tally> tallies(static_cast<size_t>(threads));
  std::atomic<int> next{0};
  constexpr int Chunk = 16;
  auto work = [&next, coins](Tally* tally) {
    for (int start = next.fetch_add(Chunk); start < FaceMultisetCount;
         start = next.fetch_add(Chunk)) {
      const int end = std::min(start + Chunk, FaceMultisetCount);
      for (int multiset = start; multiset < end; ++multiset) TallyFaces(multiset, coins, tally);
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work, &tallies[t]);
  work(&tallies[0]);
  for (std::thread& worker : workers) worker.join();
  for (int t = 1; t < threads; ++t) MergeTally(tallies[t], &tallies[0]);

  const Tally& total = tallies[0];
  table->coins = coins;
  table->deals = total.deals;
  table->classes = total.classes;
  FinalHands(total.optimal, total.deals, table->optimalHands);
  FinalHands(total.hint, total.deals, table->hintHands);
  table->optimalReturn = ReturnOf(table->optimalHands, coins);
  table->hintReturn = ReturnOf(table->hintHands, coins);
  CollectLosses(total, table);
}
