// The return table as the advisor prints it.
#pragma once

#include <cstdio>

#include "advisor/return_table.h"

// The final hands and the returns, said once to hold at every bet; then,
// when `losses` is more than 0, that many of the kinds of deal where the
// hint card loses most.
void PrintReturnTable(std::FILE* out, const ReturnTable& table, int losses);
