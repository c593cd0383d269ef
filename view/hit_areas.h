// Whether a point of the main window lies on a button or a card place, for
// the controller's clicks and its tracking of a pressed button.
#pragma once

#include <cstdint>

// 1 when (x, y), window coordinates, lies in the button's hit area
// (ButtonRects) or the card place's (CardPlaceRects), else 0; the right and
// bottom edges lie outside.
int PointOnButton(int button, int32_t x, int32_t y);
int PointOnCardPlace(int place, int32_t x, int32_t y);
