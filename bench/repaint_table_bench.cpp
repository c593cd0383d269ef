// The full repaint of the table in both picture sets, beside a plain memcpy
// of the table's bytes (width x height x 3), on the headless desktop at true
// colour. The repaint copies the background, pastes about a dozen elements
// (each loading its picture and mask) and shows the whole table.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/game_state.h"
#include "play/new_game.h"
#include "tests/view/table_desktop.h"
#include "view/table_painter.h"

namespace {

// A new game's table with two cards held and a lamp lit, as in play.
void OpenTable(int width, int height) {
  OpenHeadlessTable(width, height);
  NewGame();
  Game.held[1] = 1;
  Game.held[3] = 1;
  Game.lastRank = FullHouse;
}

void BM_RepaintTable(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  OpenTable(width, width * 3 / 4);
  for (auto _ : state) RepaintTable();
  CloseHeadlessTable();
}
BENCHMARK(BM_RepaintTable)->Arg(640)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_MemcpyTableBytes(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const size_t bytes = static_cast<size_t>(width) * (width * 3 / 4) * 3;
  std::vector<unsigned char> source(bytes, 0x5A);
  std::vector<unsigned char> target(bytes);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyTableBytes)->Arg(640)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
