// Cards as a player writes them: rank then suit, in either case, T or 10 for
// the ten (AS, kd, Th, 10h, 9C).
#pragma once

#include "engine/game_state.h"

// The card `length` characters of text name, or -1 when they name none.
CardCode ParseCard(const char* text, int length);

// Writes the card as rank and suit, upper case, and a NUL: "AS", "TH".
void FormatCard(CardCode card, char text[3]);

// The cards a hold (a mask of places) keeps: in their places with "--" for
// each discard, "TH 9H -- -- --", or the kept ones alone, "TH 9H", and
// "nothing" for none.
enum HoldStyle { HoldInPlaces, HoldKeptOnly };
constexpr int HoldTextSize = 16;
void FormatHold(const CardCode cards[CardPlaceCount], int mask, HoldStyle style,
                char text[HoldTextSize]);
