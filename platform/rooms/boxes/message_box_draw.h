// Layout and drawing of a message box's client area, for message_box.cpp.
#pragma once

#include <vector>

#include "platform/rooms/boxes/message_box.h"
#include "platform/geometry.h"
#include "platform/surface.h"

// One line of the wrapped text: an offset into the box's text and a length.
struct BoxLine {
  int start;
  int length;
};

struct BoxLayout {
  int clientWidth;
  int clientHeight;
  Rect iconRect;  // client coordinates, like every rectangle here
  int textLeft;
  int textTop;
  int lineHeight;
  std::vector<BoxLine> lines;  // the lines shown, in order
  int truncated;               // 1 when the text is taller than the screen allows
  Rect buttonRects[BoxMaxButtons];
};

// Wraps the text of box (at spaces where it can, inside a word where it
// must; line breaks are kept) and places the icon, the text and the button
// row in a client area of at most maxWidth x maxHeight, the desktop less the
// box's frame. Lines are at most usualTextWidth wide, wider (up to maxWidth)
// when the text would not otherwise fit the height; the box grows with its
// lines up to maxHeight. Only a text taller than that even at the full width
// loses its last lines, and the last line shown then ends in "...".
void LayOutBox(const BoxRecord& box, int usualTextWidth, int maxWidth, int maxHeight,
               BoxLayout* out);

// Draws the whole client area: background, icon, text and buttons. focused
// is the index of the button with the keyboard focus, pressed the one held
// down (-1 for none).
void DrawBox(Surface& client, const BoxRecord& box, const BoxLayout& layout, int focused,
             int pressed);
