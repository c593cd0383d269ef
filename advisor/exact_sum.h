// A signed integer sum wider than 64 bits, so that products of 64-bit values
// add up exactly in any order: the compiler's __int128 where the target has
// one, else WideSum, two 64-bit halves (32-bit targets such as 32-bit
// Windows). WideSum exists on every target, so that it is tested everywhere.
#pragma once

#include <cstdint>

// Two's complement over 128 bits: high * 2^64 + low.
struct WideSum {
  uint64_t low = 0;
  int64_t high = 0;

  WideSum& operator+=(const WideSum& other) {
    const uint64_t sum = low + other.low;
    high = static_cast<int64_t>(static_cast<uint64_t>(high) + static_cast<uint64_t>(other.high) +
                                (sum < low ? 1u : 0u));
    low = sum;
    return *this;
  }
};

inline WideSum WideProduct(int64_t a, int64_t b) {
  const bool negative = (a < 0) != (b < 0);
  const uint64_t x = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  const uint64_t y = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
  // Schoolbook multiplication in 32-bit digits.
  const uint64_t x0 = x & 0xffffffffu, x1 = x >> 32, y0 = y & 0xffffffffu, y1 = y >> 32;
  const uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
  const uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  WideSum product;
  product.low = (middle << 32) | (p00 & 0xffffffffu);
  product.high = static_cast<int64_t>(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32));
  if (negative) {
    product.low = ~product.low + 1;
    product.high = static_cast<int64_t>(~static_cast<uint64_t>(product.high) +
                                        (product.low == 0 ? 1u : 0u));
  }
  return product;
}

inline long double WideValue(const WideSum& sum) {
  return static_cast<long double>(sum.high) * 18446744073709551616.0L +
         static_cast<long double>(sum.low);
}

#if defined(__SIZEOF_INT128__)
__extension__ using ExactSum = __int128;
inline ExactSum ExactProduct(int64_t a, int64_t b) { return static_cast<ExactSum>(a) * b; }
inline long double ExactValue(ExactSum sum) { return static_cast<long double>(sum); }
#else
using ExactSum = WideSum;
inline ExactSum ExactProduct(int64_t a, int64_t b) { return WideProduct(a, b); }
inline long double ExactValue(const ExactSum& sum) { return WideValue(sum); }
#endif
