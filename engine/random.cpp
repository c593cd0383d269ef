#include "engine/random.h"

#include <cstdint>
#include <ctime>

uint32_t RandomState = 1;

static int32_t NextRandom() {
  RandomState = RandomState * 214013u + 2531011u;
  return static_cast<int32_t>((RandomState >> 16) & 0x7FFF);
}

int32_t RandomBetween(int32_t low, int32_t high, int32_t reseed) {
  if (reseed != 0) RandomState = static_cast<uint32_t>(std::time(nullptr));
  const int32_t r = NextRandom();
  // 64-bit, and never below 1, so that no pair of bounds divides by zero or
  // overflows.
  int64_t span = static_cast<int64_t>(high) - low + 1;
  if (span < 1) span = 1;
  int64_t v = low + r % span;
  if (v > high) v = high;
  if (v < low) v = low;
  return static_cast<int32_t>(v);
}
