// The card faces and the card back: one drawing, in card units of 81 x 98
// (the face without its dark edge), used for the card sheets, the backs, the
// palette picture and the splash picture's hand.
#pragma once

#include <cairo.h>

#include "art/art_canvas.h"
#include "art/art_geometry.h"

constexpr double CardUnitsWide = 81;
constexpr double CardUnitsHigh = 98;
constexpr int CardBackCode = 52;

// The dark edge of a card: its last column and row, and the table's empty
// card places, which show it beside a face that was painted on a back.
extern const Colour CardEdgeColour;

// Draws card `code` (0..51, or 52 for the back) in card units at the
// current transformation.
void DrawCard(cairo_t* cr, int code);
// A canvas of one card of the set, `g.cardWidth` x `g.cardHeight`, its last
// column and row the dark edge.
cairo_surface_t* CardCanvas(const ArtGeometry& g, int code);
// Writes the card sheet (138) and the card back (139) of the set.
bool WriteCardPictures(const ArtGeometry& g);
