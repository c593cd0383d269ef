// The present's conversion of the whole 1024x768 screen from 24-bit rows to
// a 32-bit window surface, beside a plain loop over the same pixels with the
// layout's shifts read at run time, and a memcpy of the 32-bit bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/pixel_rows.h"
#include "platform/surface.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

struct Screen {
  Surface s{};
  std::vector<uint32_t> target = std::vector<uint32_t>(static_cast<size_t>(Width) * Height);
  Screen() {
    SurfaceCreate(&s, Width, Height, 24);
    for (int i = 0; i < s.stride * Height; ++i) s.pixels[i] = static_cast<unsigned char>(i * 31);
  }
  ~Screen() { SurfaceFree(&s); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  uint32_t* Row(int y) { return target.data() + static_cast<size_t>(y) * Width; }
};

// The layout of an X shared-memory surface; read through a volatile so that
// the plain loop cannot know its shifts.
volatile int redShift = 16;

void BM_Convert(benchmark::State& state) {
  Screen screen;
  const PixelLayout32 layout{redShift, 8, 0, 0};
  for (auto _ : state) {
    for (int y = 0; y < Height; ++y)
      ConvertRow24To32(SurfacePixelAddress(screen.s, 0, y), Width, screen.Row(y), layout);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Width * Height * 4);
}
BENCHMARK(BM_Convert);

void BM_PlainLoop(benchmark::State& state) {
  Screen screen;
  const int r = redShift;
  for (auto _ : state) {
    for (int y = 0; y < Height; ++y) {
      const unsigned char* p = SurfacePixelAddress(screen.s, 0, y);
      uint32_t* out = screen.Row(y);
      for (int x = 0; x < Width; ++x, p += 3)
        out[x] = static_cast<uint32_t>(p[2]) << r | static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Width * Height * 4);
}
BENCHMARK(BM_PlainLoop);

void BM_Memcpy(benchmark::State& state) {
  Screen screen;
  std::vector<uint32_t> source(screen.target.size(), 0x00808080u);
  for (auto _ : state) {
    std::memcpy(screen.target.data(), source.data(), source.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Width * Height * 4);
}
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
