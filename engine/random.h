// The program's random numbers: a 15-bit linear congruential generator.
#pragma once

#include <cstdint>

// The generator's state; 1 at program load, set from the calendar time when
// RandomBetween is asked to reseed.
extern uint32_t RandomState;

// Called by DrawFromDeck with (0, 51, 0) and once at start-up with
// (0, 100, 1). Reseeds first when reseed is non-zero, then maps the next
// output (0..32767) onto low..high by a plain remainder.
int32_t RandomBetween(int32_t low, int32_t high, int32_t reseed);
