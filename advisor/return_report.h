// The return table as the advisor prints it.
#pragma once

#include <cstdio>

#include "advisor/return_table.h"

// tables[i] is the table at a bet of i + 1 coins; the losses of the hint
// card are listed from the last one, `losses` of them.
void PrintReturnTables(std::FILE* out, const ReturnTable* tables, int count, int losses);
