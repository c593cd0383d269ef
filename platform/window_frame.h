// The non-client parts that the core draws around a window's client area:
// the dialog frame and the caption bar with the title.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/surface.h"

// The font of captions (bold) and of the core's own text.
FontSpec SystemFont(int bold);

// A surface that shows rect of s (clipped to s) and shares its rows, so
// that drawing into it is clipped to rect; all zero when nothing is left.
Surface SubSurface(const Surface& s, const Rect& rect);

// Distances from the outer edges to the client area for a WindowStyle.
Rect WindowFrameInsets(int style);

// The close box of a window of that style whose outer width is outerWidth,
// in its outer coordinates; empty when the style has none.
Rect WindowCloseBoxRect(int style, int outerWidth);

// A one-pixel edge just inside r: light on the top and left, dark on the
// bottom and right (swap them for a sunken edge).
void DrawEdgeLines(Surface& s, const Rect& r, uint32_t light, uint32_t dark);

// Draws the frame and caption of a window of that style over the whole of
// outer (the window's full surface); the client area is left alone.
void DrawWindowFrame(Surface& outer, int style, const char* title);
