// EvaluateHand over every one of the 2,598,960 five-card hands.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/hand_evaluator.h"

namespace {

using Hand = std::array<CardCode, CardPlaceCount>;

std::vector<Hand> AllHands() {
  std::vector<Hand> hands;
  hands.reserve(2598960);
  Hand h;
  // Each index starts one above the index before it, so a hand's codes ascend and no hand comes up
  // twice in another order: 52 * 51 * 50 * 49 * 48 / 120 = 2,598,960, the size reserved.
  for (h[0] = 0; h[0] < DeckSize; ++h[0])
    for (h[1] = h[0] + 1; h[1] < DeckSize; ++h[1])
      for (h[2] = h[1] + 1; h[2] < DeckSize; ++h[2])
        for (h[3] = h[2] + 1; h[3] < DeckSize; ++h[3])
          for (h[4] = h[3] + 1; h[4] < DeckSize; ++h[4]) hands.push_back(h);
  return hands;
}

void BM_EvaluateAllHands(benchmark::State& state) {
  const std::vector<Hand> hands = AllHands();
  for (auto _ : state) {
    int32_t paying = 0;
    for (const Hand& h : hands) {
      // EvaluateHand reads its cards from Game, so this copy is part of the measured time.
      for (int place = 0; place < CardPlaceCount; ++place) Game.cards[place] = h[place];
      paying += EvaluateHand() != LosingHand;
    }
    benchmark::DoNotOptimize(paying);
  }
  // Items are hands, so the reported rate is hands per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}
BENCHMARK(BM_EvaluateAllHands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
