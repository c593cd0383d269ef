// Rounding as the game's arithmetic does it.
#pragma once

#include <cstdint>

// x truncated toward zero, plus one when the fraction is at least one half:
// 2.5 gives 3, -2.5 gives -2.
int32_t RoundToInt(double x);
