// The three number meters of the bottom bar (Bankroll, Paid, Bet), drawn
// with cells of the digit sheet.
#pragma once

#include <cstdint>

#include "toolkit/bitmap_table.h"

// Largest value the Bankroll field has room for.
constexpr int32_t MaxCredits = 999999999;

// Copies the digit cell of each leading character 0..9 of text side by side
// from (x, y) into bitmap; stops at the first other character. Clears nothing.
void PaintDigits(const char* text, int x, int y, BitmapId bitmap);

// Called by the controller after each change of credits, lastWin or bet, and
// by RepaintTable: first keeps Game.credits within 0..MaxCredits (the stored
// value changes), then clears each field to black and writes its value; with
// update non-zero each field is shown in the window at once.
// Stores the clamped Game.credits; read by the controller's bets and payout,
// RefreshButtons and the saved game.
void PaintMeters(int update);
