// What the core's menu and help viewer cost a player: opening the game's
// popup menu with a submenu and closing it, reading our help file, laying
// out its longest topic, and redrawing the viewer as the page scrolls.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/data_folder.h"
#include "platform/backends/headless/headless.h"
#include "platform/rooms/help/help_viewer.h"
#include "platform/rooms/help/help_viewer_state.h"
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "platform/messages.h"

// Reads the file in one go into a buffer of the largest size allowed, then shrinks it to the bytes
// that arrived; anything past that size is left unread. The result is empty when the file is not
// found or cannot be opened.
static std::vector<char> HelpBytes() {
  char path[PATH_MAX];
  std::vector<char> bytes(HelpMaxFileBytes);
  if (!FindDataFile("Dustmoor_se.HLP", path, sizeof path)) return {};
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return {};
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  return bytes;
}

static void BM_MenuOpenSubmenuAndClose(benchmark::State& state) {
  HeadlessStart(800, 600, 24);
  // The menu is built once, outside the timed loop, so only tracking it and queuing its keys are
  // measured.
  const PlatformMenu menu = MenuCreate();
  MenuAppendSubmenu(menu, MenuLoadResource(173), "File");
  MenuAppendSubmenu(menu, MenuLoadResource(174), "Options");
  MenuAppendItem(menu, MenuString, 40104, "Help...");
  for (auto _ : state) {
    // Down picks the first entry, Right opens its submenu, and the two Escapes close the submenu
    // and then the menu. They are queued beforehand because MenuTrack holds control until the menu
    // closes.
    for (int key : {KeyDown, KeyRight, KeyEscape, KeyEscape}) HeadlessQueueKey(HeadlessNext, key);
    benchmark::DoNotOptimize(MenuTrack(menu, 400, 300, 0));
  }
  MenuDestroy(menu);
  HeadlessStop();
}
BENCHMARK(BM_MenuOpenSubmenuAndClose)->Unit(benchmark::kMicrosecond);

// Shared by the parsing and layout benchmarks. Each parses the file for itself, so either can run
// alone or in any order.
static HelpDocument benchDocument;
static HelpPage benchPage;

static void BM_ParseHelpFile(benchmark::State& state) {
  // Read before the loop, so that disk time stays out of the parsing figure.
  const std::vector<char> bytes = HelpBytes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        HelpParse(bytes.data(), static_cast<int>(bytes.size()), &benchDocument));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseHelpFile)->Unit(benchmark::kMicrosecond);

static void BM_LayOutHintCardTopic(benchmark::State& state) {
  const std::vector<char> bytes = HelpBytes();
  HelpParse(bytes.data(), static_cast<int>(bytes.size()), &benchDocument);
  // The 8 is the length of "strategy".
  const int topic = HelpFindTopic(benchDocument, "strategy", 8);
  for (auto _ : state) LayOutHelpTopic(benchDocument, topic, 420, &benchPage);
}
BENCHMARK(BM_LayOutHintCardTopic)->Unit(benchmark::kMicrosecond);

static void DispatchAll() {
  Message m;
  // Waiting messages are taken first. The blocking wait is tried only while scripted events
  // remain, since with none left it could wait for ever. Any result but 1 from it ends the loop.
  while (PeekMessageNow(&m) || (HeadlessScriptPending() > 0 && GetMessageWait(&m) == 1)) {
    DispatchWindowMessage(m);
  }
}

static void BM_ScrollTheViewer(benchmark::State& state) {
  HeadlessStart(800, 600, 24);
  HelpShowContents(0, "Dustmoor_se.HLP");
  Rect client{};
  WindowGetClientRect(HelpWindow(), &client);
  HelpViewLayout layout{};
  LayOutHelpViewer(client.right, client.bottom, &layout);
  // The hint card's topic, the longest, chosen in the contents.
  const int row = HelpFindTopic(ViewerDocument, "strategy", 8);
  // Aims at the middle of the row: with rows 20 high, row 3 is clicked 70 below the list's top.
  // Queued events take screen positions, hence the conversion.
  const Point rowPoint = WindowClientToScreen(
      HelpWindow(), Point{layout.listRows.left + 20,
                          layout.listRows.top + row * layout.rowHeight + layout.rowHeight / 2});
  HeadlessQueueClick(HeadlessNext, rowPoint.x, rowPoint.y);
  DispatchAll();
  const Point page = WindowClientToScreen(HelpWindow(), Point{layout.pageView.left + 100, 200});
  int notches = -1;
  for (auto _ : state) {
    HeadlessQueue(HeadlessEvent{HeadlessWheel, HeadlessNext, page.x, page.y, notches});
    DispatchAll();
    // Turns the wheel round at either end, so that the passes keep moving the page instead of
    // pushing against a stop. From the top, -1 scrolls down to the maximum, then 1 scrolls back to
    // 0.
    if (Viewer.pageTop == 0 || Viewer.pageTop >= ScrollBarMax(HelpPageBar(layout))) {
      notches = -notches;
    }
  }
  // Reported so that a reader can check that the click chose the intended topic.
  state.counters["topic"] = Viewer.topic;
  // The viewer is closed while the headless backend that holds its window is still running.
  HelpQuit();
  HeadlessStop();
}
BENCHMARK(BM_ScrollTheViewer)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
