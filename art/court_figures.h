// The twelve court figures: a double-headed figure for each jack, queen and
// king of each suit, mirrored at the waist, in the traditional red, blue and
// yellow, each with its own robe, head and held item.
#pragma once

#include <cairo.h>

// Draws the framed figure of `rank` (10 jack, 11 queen, 12 king) of `suit`
// in card units (81 x 98), between the corner indices.
void DrawCourtFigure(cairo_t* cr, int suit, int rank);
