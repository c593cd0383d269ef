// The pieces the core draws its own windows from (frames, message boxes,
// menus, the help viewer), in the colours of system_colors.h.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

// Every other pixel of r's outline in black: the mark of the keyboard focus.
void DrawFocusOutline(Surface& s, const Rect& r);

// The size of the push buttons of boxes, the chooser and the help viewer.
constexpr int PushButtonWidth = 75;
constexpr int PushButtonHeight = 23;

// A push button filling r with its label centred: raised, or sunken while
// pressed; a default or focused button has a black rim, a focused one the
// focus mark. underlineFirst underlines the label's first letter as its
// access letter.
void DrawPushButton(Surface& s, const char* label, const Rect& r, int isDefault, int focused,
                    int pressed, int underlineFirst);

// A white well with the two-pixel sunken edge of a list or text field.
void DrawSunkenWell(Surface& s, const Rect& r);
