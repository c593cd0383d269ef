// The four suit symbols as cairo paths, for the cards, the table's badge, the
// dialog pictures and the icon.
#pragma once

#include <cairo.h>

#include "art/art_canvas.h"

enum Suit { Hearts, Diamonds, Spades, Clubs };

// Adds the path of `suit`, `size` high, centred on (cx, cy); the caller fills.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size);
// Fills the suit in its card colour (red or black).
void FillSuit(cairo_t* cr, int suit, double cx, double cy, double size);
Colour SuitColour(int suit);
