// Layout and drawing of a message box's client area, for message_box.cpp.
#pragma once

#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/surface.h"

constexpr int BoxMaxLines = 48;

struct BoxLayout {
  int clientWidth;
  int clientHeight;
  Rect iconRect;  // client coordinates, like every rectangle here
  int textLeft;
  int textTop;
  int lineHeight;
  int lineCount;
  int lineStart[BoxMaxLines];  // offsets into the box's text
  int lineLength[BoxMaxLines];
  Rect buttonRects[BoxMaxButtons];
};

// Wraps the text of box into lines at most maxTextWidth wide (at spaces
// where it can, inside a word where it must; line breaks are kept) and
// places the icon, the text and the button row. Lines past BoxMaxLines are
// left out.
void LayOutBox(const BoxRecord& box, int maxTextWidth, BoxLayout* out);

// Draws the whole client area: background, icon, text and buttons. focused
// is the index of the button with the keyboard focus, pressed the one held
// down (-1 for none).
void DrawBox(Surface& client, const BoxRecord& box, const BoxLayout& layout, int focused,
             int pressed);
