// The digit sheet of a set (picture 142): LED digits 0 to 9 on black in the
// cells of the set's digit rectangles. Each cell is followed by one black
// column it does not copy and, between cells, one light separator column.
#pragma once

#include "art/art_geometry.h"

bool WriteDigitSheet(const ArtGeometry& g);
