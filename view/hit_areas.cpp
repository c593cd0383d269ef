/*
 * Tests a point against the layout's rectangles; button and place index the arrays unchecked, so
 * callers must pass valid ones.
 */
#include "view/hit_areas.h"

#include "view/table_layout.h"

int PointOnButton(int button, int32_t x, int32_t y) {
  return tb_PointInRect(x, y, &ButtonRects[button]);
}

int PointOnCardPlace(int place, int32_t x, int32_t y) {
  return tb_PointInRect(x, y, &CardPlaceRects[place]);
}
