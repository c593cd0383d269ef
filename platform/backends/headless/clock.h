// The headless backend's virtual clock, for tests and the scripted driver.
// ClockNowMs reads it; ClockSleepMs and these calls are all that move it.
#pragma once

#include <cstdint>

// Sets the virtual time to ms (wrapping values such as 0xFFFFFF00 are fine).
void HeadlessClockSet(uint32_t ms);

// Moves the virtual time forward by ms, wrapping at 2^32.
void HeadlessClockAdvance(uint32_t ms);

// Called with the length of every ClockSleepMs before the clock moves, so a
// test can look at the screen during a wait; null removes the observer.
void HeadlessSetSleepObserver(void (*observer)(uint32_t ms));
