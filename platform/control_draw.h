// The core's own controls, drawn alike by the message boxes and the file
// chooser: push buttons, sunken fields and the dotted focus mark. Every
// operation clips to the surface.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

// Fills r with color (0x00BBGGRR).
void FillArea(Surface& s, const Rect& r, uint32_t color);

// A one-pixel edge just inside r: light on the top and left, dark on the
// bottom and right.
void DrawEdge(Surface& s, const Rect& r, uint32_t light, uint32_t dark);

// The two-pixel sunken edge of an input field or a list just inside r.
void DrawSunkenEdge(Surface& s, const Rect& r);

// Every other pixel of r's outline, in black.
void DrawFocusOutline(Surface& s, const Rect& r);

// A push button over r with its label centred: a black outline when it is
// the default or focused, sunk while pressed, the focus mark inside when
// focused; accessFirst underlines the label's first letter.
void DrawPushButton(Surface& s, const char* label, const Rect& r, int isDefault, int focused,
                    int pressed, int accessFirst);
