// Plain geometry shared by the platform layer and the toolkit.
#pragma once

#include <cstdint>

// left, top, right, bottom in pixels; right and bottom are exclusive.
struct Rect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct Point {
  int32_t x;
  int32_t y;
};

// The overlap of a and b; empty (right <= left or bottom <= top) when they
// do not meet.
inline Rect IntersectRects(const Rect& a, const Rect& b) {
  return Rect{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

inline bool RectIsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The smallest rectangle that holds both a and b; an empty one adds nothing.
inline Rect UnionRects(const Rect& a, const Rect& b) {
  if (RectIsEmpty(a)) return b;
  if (RectIsEmpty(b)) return a;
  return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
              a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// The pixels a rectangle covers whichever way round its ends are given:
// left <= right and top <= bottom.
inline Rect NormalizedRect(const Rect& r) {
  return Rect{r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
              r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top};
}

inline bool RectContains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
