// A vertical scroll bar drawn by the core: an arrow button at each end, the
// track between them and a thumb whose size shows how much of the content
// is in view. Positions are in the content's own unit (pixels, rows).
#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

constexpr int ScrollBarWidth = 16;

struct ScrollBar {
  Rect rect;     // where the bar is drawn, ScrollBarWidth wide
  int total;     // size of the content
  int visible;   // how much of it is in view
  int position;  // first unit in view, 0..ScrollBarMax
};

enum ScrollPart : int {
  ScrollNowhere,
  ScrollLineUp,    // the top arrow
  ScrollLineDown,  // the bottom arrow
  ScrollPageUp,    // the track above the thumb
  ScrollPageDown,  // the track below the thumb
  ScrollThumb,
};

// The largest position: 0 when everything is in view.
int ScrollBarMax(const ScrollBar& bar);

// position kept within 0..ScrollBarMax.
int ScrollBarClamp(const ScrollBar& bar, int position);

// The thumb; empty when everything is in view or there is no room for it.
Rect ScrollBarThumb(const ScrollBar& bar);

// The part under p, ScrollNowhere outside the bar or, with everything in
// view, anywhere.
int ScrollBarPartAt(const ScrollBar& bar, Point p);

// The position that puts the thumb's top at thumbTop, clamped.
int ScrollBarPositionForThumb(const ScrollBar& bar, int thumbTop);

// Draws the bar; with everything in view the arrows are greyed and there is
// no thumb.
void DrawScrollBar(Surface& s, const ScrollBar& bar);
