#include "services/round_to_int.h"

int32_t RoundToInt(double x) {
  // The low 32 bits of the 64-bit truncation. A value outside the 64-bit
  // range (or NaN) truncates to 0, as the processor's own conversion does,
  // instead of being undefined.
  const bool inRange = x > -9223372036854775808.0 && x < 9223372036854775808.0;
  const uint32_t low = inRange ? static_cast<uint32_t>(static_cast<int64_t>(x)) : 0u;
  const int32_t n = static_cast<int32_t>(low);
  if (x - n >= 0.5) return static_cast<int32_t>(low + 1u);
  return n;
}
