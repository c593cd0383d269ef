// The advisor's counting against dealing out every draw: all 32 holds of one
// hand, and the return table on one thread and on all of them, for the
// game's pay table and for tables a player names.
#include <benchmark/benchmark.h>

#include <thread>

#include "advisor/draw_counts.h"
#include "advisor/hand_advice.h"
#include "advisor/return_table.h"
#include "tests/advisor/brute_force.h"

namespace {

// A spread of deals: a pat hand, draws to a royal, pairs, nothing.
constexpr Hand Hands[] = {
    {26, 38, 37, 36, 35}, {0, 12, 11, 10, 34},  {4, 17, 37, 38, 26}, {1, 19, 47, 29, 2},
    {9, 8, 7, 6, 14},     {48, 30, 50, 41, 47}, {11, 15, 24, 33, 7}, {3, 29, 42, 18, 10},
};
constexpr int HandCount = sizeof Hands / sizeof Hands[0];

void BM_AdviseOneHand(benchmark::State& state) {
  static HandAdvice advice;
  int next = 0;
  for (auto _ : state) {
    AdviseHand(Hands[next].data(), 5, GamePays(), &advice);
    benchmark::DoNotOptimize(advice.order[0]);
    next = (next + 1) % HandCount;
  }
}
BENCHMARK(BM_AdviseOneHand)->Unit(benchmark::kMicrosecond);

// What a first question costs the program: the face table, then the hand.
void BM_AdviseOneHandFromCold(benchmark::State& state) {
  static FaceTable table;
  static HandAdvice advice;
  for (auto _ : state) {
    FillFaceTable(&table);
    AdviseHand(Hands[1].data(), 5, GamePays(), &advice);
    benchmark::DoNotOptimize(table.hands[0][0]);
    benchmark::DoNotOptimize(advice.order[0]);
  }
}
BENCHMARK(BM_AdviseOneHandFromCold)->Unit(benchmark::kMicrosecond);

void BM_BruteForceOneHand(benchmark::State& state) {
  FillPayTable();
  int next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BruteForceHolds(Hands[next], 5)[0].value);
    next = (next + 1) % HandCount;
  }
}
BENCHMARK(BM_BruteForceOneHand)->Unit(benchmark::kMillisecond);

void BM_ReturnTable(benchmark::State& state) {
  static ReturnTable table;
  for (auto _ : state) {
    ComputeReturnTable(GamePays(), static_cast<int>(state.range(0)), &table);
    benchmark::DoNotOptimize(table.optimalReturn);
  }
}
BENCHMARK(BM_ReturnTable)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole return for a table a player names with --pays, on one core:
// read, every deal counted, the best play and the card valued under it.
void BM_ReturnTableNewPays(benchmark::State& state) {
  constexpr const char* Tables[] = {"4000,50,25,9,5,4,3,2,1", "4000,50,25,8,6,4,3,2,1",
                                    "4000,50,25,8,5,4,3,2,1", "4000,50,25,7,5,4,3,2,1",
                                    "4000,50,25,6,5,4,3,2,1"};
  static ReturnTable table;
  int next = 0;
  for (auto _ : state) {
    Pays pays;
    char problem[PaysProblemSize];
    if (ReadPays(Tables[next], &pays, problem)) state.SkipWithError(problem);
    ComputeReturnTable(pays, 1, &table);
    benchmark::DoNotOptimize(table.optimalReturn);
    next = (next + 1) % 5;
  }
}
BENCHMARK(BM_ReturnTableNewPays)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
