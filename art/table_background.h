// The table background of a set (picture 128): felt framed in wood, the
// badge and name plate, the pay-table poster, the card places, the meter bar
// and the button places.
#pragma once

#include <cairo.h>

#include "art/art_geometry.h"

// Draws the background of the set; the caller owns the canvas. The sprites
// crop their surroundings from it, so that they sit on it seamlessly.
cairo_surface_t* DrawTableBackground(const ArtGeometry& g);
// The poster's coin-column header (the bet panel strip) in table
// coordinates: the five circled coin numbers, `marked` (1..5) in red, none
// for 0. Shared with the bet-panel strips.
void DrawCoinHeader(cairo_t* cr, const ArtGeometry& g, int marked);
// The poster's flat ground under the header and the lamps.
void DrawPosterGround(cairo_t* cr, const ArtGeometry& g);
