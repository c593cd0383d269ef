// One hand's advice as the advisor prints it for a player.
#pragma once

#include <cstdio>

#include "advisor/hand_advice.h"

// A screen: the best hold, the hint card's and what it costs, the next best
// holds; with `everyHold`, all 32 with the probability of every final hand.
void PrintHandAdvice(std::FILE* out, const HandAdvice& advice, bool everyHold);
