// What showing drawing at once costs: composing the windows over a rectangle
// and presenting it, for a card-sized rectangle and for the whole table, at
// both depths; and a message's round trip through the queue.
#include <benchmark/benchmark.h>

#include "platform/backends/headless/headless.h"
#include "platform/messages.h"
#include "platform/window.h"

static intptr_t Ignore(PlatformWindow, int, intptr_t, intptr_t) { return 0; }

static PlatformWindow OpenTable(int depth) {
  HeadlessStart(800, 600, depth);
  const PlatformWindow w =
      WindowCreate(WindowSpec{"bench", "", Rect{0, 0, 800, 600}, Ignore, WindowPlain, 0, 0});
  ShowWindowState(w, ShowNormal);
  // A box above, so that composing has two windows to lay down.
  const PlatformWindow box = WindowCreate(
      WindowSpec{"box", "Box", Rect{250, 200, 550, 350}, Ignore, WindowCaptioned, 0, 0xc0c0c0});
  ShowWindowState(box, ShowNormal);
  return w;
}

static void BM_PresentRect(benchmark::State& state) {
  const PlatformWindow w = OpenTable(static_cast<int>(state.range(0)));
  const int side = static_cast<int>(state.range(1));
  const Rect r{100, 100, 100 + side * 82 / 100, 100 + side};
  for (auto _ : state) PresentWindowRect(w, r);
  HeadlessStop();
}
BENCHMARK(BM_PresentRect)->ArgsProduct({{24, 8}, {99, 600}});

static void BM_PostAndDispatch(benchmark::State& state) {
  const PlatformWindow w = OpenTable(24);
  Message m;
  PeekMessageNow(&m);  // the first paints
  PeekMessageNow(&m);
  for (auto _ : state) {
    PostWindowMessage(w, MsgCommand, 40001, 0);
    PeekMessageNow(&m);
    benchmark::DoNotOptimize(DispatchWindowMessage(m));
  }
  HeadlessStop();
}
BENCHMARK(BM_PostAndDispatch);

BENCHMARK_MAIN();
