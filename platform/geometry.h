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
