/*
 * Sets, moves and tests rectangles; left and top count as inside, right and bottom as outside, so
 * an empty rectangle contains no point and neighbours share none.
 */
#include "toolkit/bitmap_table.h"

void tb_SetRect(Rect* r, int left, int top, int right, int bottom) {
  *r = Rect{left, top, right, bottom};
}

void tb_OffsetRect(Rect* r, int dx, int dy) {
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
}

int tb_PointInRect(int x, int y, const Rect* r) {
  return x >= r->left && x < r->right && y >= r->top && y < r->bottom;
}
