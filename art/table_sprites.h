// The small pictures of a set that the painter pastes through masks: the
// button faces and their mask, the hold marker, the pay-table lamp and the
// bet-panel strips, each drawn over its own place of the background.
#pragma once

#include <cairo.h>

#include "art/art_geometry.h"

// Writes pictures 129..137, 140, 141, 143..152 (plus the set's offset);
// `background` is the set's table background.
bool WriteTableSprites(const ArtGeometry& g, cairo_surface_t* background);
