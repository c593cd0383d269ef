// A surface for the graphics tests that frees itself, with pixel access by
// value: 0xRRGGBB at 24 bits, the index at 8 bits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/surface.h"

struct TestSurface {
  Surface s{};
  TestSurface(int width, int height, int bitCount) {
    EXPECT_EQ(SurfaceCreate(&s, width, height, bitCount), 1);
  }
  ~TestSurface() { SurfaceFree(&s); }
  TestSurface(const TestSurface&) = delete;
  TestSurface& operator=(const TestSurface&) = delete;

  uint32_t At(int x, int y) const {
    const unsigned char* p = SurfacePixelAddress(s, x, y);
    if (s.bitCount == 8) return *p;
    return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
  }

  void Set(int x, int y, uint32_t v) {
    unsigned char* p = SurfacePixelAddress(s, x, y);
    if (s.bitCount == 8) {
      *p = static_cast<unsigned char>(v);
      return;
    }
    p[0] = v & 0xff;
    p[1] = (v >> 8) & 0xff;
    p[2] = (v >> 16) & 0xff;
  }

  void Fill(uint32_t (*f)(int, int)) {
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) Set(x, y, f(x, y));
    }
  }
};
