// Timed waits.
#pragma once

#include <cstdint>

// Called by NewGame and the deal and draw animation. Returns after at least
// count milliseconds of the clock, also across its wrap; sleeps rather than
// spins and dispatches no messages, so input stays queued.
void WaitMilliseconds(uint32_t count);
