// The pointer and button state, read from the device.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

// Coordinate space of GetPointerPosition: 1 screen, 2 client coordinates of
// the main window. 1 at program load; start-up sets 2.
extern int16_t PointerCoordinateMode;

// Called by the button tracking and the popup menu: the pointer read from the
// device, in the space of PointerCoordinateMode (any other mode leaves out
// untouched).
void GetPointerPosition(Point* out);

// 1 while the primary button (the right one when buttons are swapped) is
// down on the device at this moment, else 0.
int IsMouseButtonDown();
