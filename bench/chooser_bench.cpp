// What the file chooser costs a player on a large folder: opening it on
// 20,000 saved games and 200 folders (listed, sorted and drawn), pressing
// End and closing it with Escape.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/rooms/chooser/file_chooser.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"

namespace {

constexpr int Files = 20000;
constexpr int Folders = 200;

// A fresh folder of Files saved games and Folders folders, made in an order
// unlike their names' so that the listing must sort.
std::string MakeLargeFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "chooser-bench-XXXXXX").string();
  if (mkdtemp(path.data()) == nullptr) return "";
  char name[64];
  for (int i = 0; i < Files; ++i) {
    std::snprintf(name, sizeof name, "/game%05d.dmr", (i * 7919) % Files);
    const int fd = open((path + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
  }
  for (int i = 0; i < Folders; ++i) {
    std::snprintf(name, sizeof name, "/folder%03d", (i * 37) % Folders);
    mkdir((path + name).c_str(), 0755);
  }
  return path;
}

int itemsListed = 0;

void PressEndThenEscape(const ChooserView& view) {
  itemsListed = view.itemCount;
  HeadlessQueueKey(HeadlessNext, KeyEnd);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
}

void BM_OpenLargeFolderPressEndAndClose(benchmark::State& state) {
  const std::string folder = MakeLargeFolder();
  if (folder.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  HeadlessStart(800, 600, 24);
  SetFileChooserObserver(PressEndThenEscape);
  const ChooserRequest request{
      ChooserOpen, "Open", "Dustmoor Poker (*.dmr)", "*.dmr", "dmr", folder.c_str(), "*.dmr", 0};
  char chosen[256];
  for (auto _ : state) benchmark::DoNotOptimize(RunFileChooser(request, chosen, sizeof chosen));
  state.counters["listed"] = itemsListed;
  SetFileChooserObserver(nullptr);
  HeadlessStop();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_OpenLargeFolderPressEndAndClose)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
