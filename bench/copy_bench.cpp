// The raster operations under the table's copies, each beside a plain memcpy
// of the same number of bytes: a full 800x600 24-bit copy (a repaint of the
// whole table) and a 73x75 button pasted through its 8-bit mask.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/raster.h"

namespace {

constexpr int TableWidth = 800;
constexpr int TableHeight = 600;
constexpr int ButtonWidth = 73;
constexpr int ButtonHeight = 75;

struct OwnedSurface {
  Surface s{};
  OwnedSurface(int width, int height, int bitCount) {
    SurfaceCreate(&s, width, height, bitCount);
    for (int i = 0; i < s.stride * height; ++i) s.pixels[i] = static_cast<unsigned char>(i * 31);
  }
  ~OwnedSurface() { SurfaceFree(&s); }
  OwnedSurface(const OwnedSurface&) = delete;
  OwnedSurface& operator=(const OwnedSurface&) = delete;
};

std::array<PaletteEntry, 256> GreyPalette() {
  std::array<PaletteEntry, 256> p;
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<uint8_t>(i);
    p[i] = {v, v, v, 0};
  }
  return p;
}

void BM_FullCopy24(benchmark::State& state) {
  OwnedSurface src(TableWidth, TableHeight, 24);
  OwnedSurface dst(TableWidth, TableHeight, 24);
  for (auto _ : state) {
    RasterBlit(src.s, 0, 0, TableWidth, TableHeight, dst.s, 0, 0, RasterCopy, {});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * src.s.stride * TableHeight);
}
BENCHMARK(BM_FullCopy24);

// The mask (8 bits, resolved through the palette) ORed in, then the button's
// picture ANDed, as a press of a button paints it.
void BM_MaskedPaste(benchmark::State& state) {
  OwnedSurface table(TableWidth, TableHeight, 24);
  OwnedSurface sprite(ButtonWidth, ButtonHeight, 24);
  OwnedSurface mask(ButtonWidth, ButtonHeight, 8);
  const auto palette = GreyPalette();
  const Rect from = {0, 0, ButtonWidth, ButtonHeight};
  const Rect to = {500, 400, 500 + ButtonWidth, 400 + ButtonHeight};
  for (auto _ : state) {
    RasterStretch(mask.s, from, table.s, to, RasterOr, {palette.data(), nullptr});
    RasterStretch(sprite.s, from, table.s, to, RasterAnd, {palette.data(), nullptr});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 3 * ButtonWidth * ButtonHeight);
}
BENCHMARK(BM_MaskedPaste);

// A plain memcpy of bytes: the yardstick of each copy above.
void BM_Memcpy(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  std::vector<unsigned char> src(bytes, 1);
  std::vector<unsigned char> dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
// The full table's bytes, and the button's.
BENCHMARK(BM_Memcpy)->Arg(2400 * TableHeight)->Arg(3 * ButtonWidth * ButtonHeight);

}  // namespace

BENCHMARK_MAIN();
