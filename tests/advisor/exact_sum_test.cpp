/*
 * Tests signed 128-bit arithmetic held in two 64-bit halves, where the value is high * 2^64 + low.
 * Each product is compared alone and then within a running sum, so a carry lost between the halves
 * shows at the step that loses it. Fixed expectations follow that also work on compilers without
 * 128-bit integers.
 */
#include "advisor/exact_sum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Min = std::numeric_limits<int64_t>::min();

// Products and sums that pass 64 bits, of either sign, against the
// compiler's own 128-bit integers where there are some.
TEST(ExactSum, WideSumsAddProductsExactly) {
  struct Product {
    int64_t a, b;
  };
  // Min * -1 is 2^63, one more than an int64_t holds, and -4294967295 * 4294967297 is 1 - 2^64,
  // which needs high -1 and low 1.
  const std::vector<Product> products = {
      {0, 0},         {1, 1},          {-1, 1},     {Max, Max}, {Max, -Max},
      {Min, 1},       {Min, -1},       {Min, Max},  {4294967296, 4294967296},
      {-4294967295, 4294967297},        {123456789012345, 98765}, {Max, 2}};
  WideSum wide;
#if defined(__SIZEOF_INT128__)
  __extension__ __int128 exact = 0;
#endif
  for (const Product& p : products) {
    const WideSum product = WideProduct(p.a, p.b);
    wide += product;
#if defined(__SIZEOF_INT128__)
    __extension__ const __int128 expected = static_cast<__int128>(p.a) * p.b;
    EXPECT_EQ(product.low, static_cast<uint64_t>(expected)) << p.a << " * " << p.b;
    EXPECT_EQ(product.high, static_cast<int64_t>(expected >> 64)) << p.a << " * " << p.b;
    exact += expected;
    EXPECT_EQ(wide.low, static_cast<uint64_t>(exact));
    EXPECT_EQ(wide.high, static_cast<int64_t>(exact >> 64));
#endif
  }
  // Values that need no 128-bit reference.
  EXPECT_EQ(WideProduct(4294967296, 4294967296).high, 1);
  EXPECT_EQ(WideProduct(4294967296, 4294967296).low, 0u);
  // The low half is unsigned, so -1 is written as -1 * 2^64 + (2^64 - 1).
  EXPECT_EQ(WideProduct(-1, 1).high, -1);
  EXPECT_EQ(WideProduct(-1, 1).low, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(WideValue(WideProduct(-3, 7)), -21.0L);
  EXPECT_EQ(WideValue(WideProduct(4294967296, 4294967296)), 18446744073709551616.0L);
}

}  // namespace
