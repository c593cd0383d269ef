// The whole program from WinMain to its exit on the headless desktop: the
// start-up (splash screen closed by Escape, preferences, table, new game,
// first paint) and the quit by Escape answered Yes, with and without a
// played hand between them. The virtual clock makes the splash, the new
// game's pause and the deal's waits cost no real time, so what is measured
// is the program's own work.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/game_state.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "shell/game_menu.h"
#include "shell/main_window_proc.h"
#include "shell/win_main.h"
#include "tests/shell/program_load.h"
#include "toolkit/bitmap_table.h"
#include "view/table_geometry.h"
#include "view/table_layout.h"

namespace {

// A settings folder of the benchmark's own, so that no user's preferences
// are read or written; removed when the benchmark ends.
std::filesystem::path UseOwnSettingsFolder() {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("win_main_bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(path);
  setenv("XDG_CONFIG_HOME", path.c_str(), 1);
  return path;
}

void Settle() {
  HeadlessQueueCall(HeadlessNext, [] {});
}

void PressButton(int button) {
  const Point at = TableGeometries[1].buttons[button];
  HeadlessQueueClick(HeadlessNext, at.x + 20, at.y + 20);
  Settle();
}

void BM_StartUpToQuit(benchmark::State& state) {
  const std::filesystem::path settings = UseOwnSettingsFolder();
  const int hands = static_cast<int>(state.range(0));
  for (auto _ : state) {
    HeadlessStart(800, 600, 24);
    ResetToProgramLoad();
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    Settle();
    for (int hand = 0; hand < hands; ++hand) {
      PressButton(BetMaxButton);
      PressButton(DealDrawButton);
    }
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    HeadlessQueueKey(HeadlessNext, 'Y');
    benchmark::DoNotOptimize(WinMain(1, 0, "", 1));
  }
  HeadlessStop();
  std::filesystem::remove_all(settings);
}
BENCHMARK(BM_StartUpToQuit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
