// The advisor's answers as JSON, for other programs: the same answers as
// the text, with every value as a decimal that reads back to the same
// double and every count of final hands exact. docs/advisor.md lists the
// fields.
#pragma once

#include <cstdio>

#include "advisor/hand_advice.h"
#include "advisor/return_table.h"

// The holds the text shows: the best and the next ten, or with `everyHold`
// all 32.
void PrintHandJson(std::FILE* out, const HandAdvice& advice, bool everyHold);

// With `losses` more than 0, that many kinds of deal where the card loses.
void PrintReturnJson(std::FILE* out, const ReturnTable& table, int losses);
