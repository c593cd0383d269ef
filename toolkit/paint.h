// Solid fills and text, with the fore colour and font kept per target.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

// 0x00BBGGRR.
using PackedColor = uint32_t;

// Fills every pixel with left <= x < right and top <= y < bottom in the
// target's fore colour (on an 8-bit target its nearest palette entry); a
// window shows the change at once. Reported for a free bitmap slot and for a
// target without a drawing context; window ids are not validated.
void tb_PaintRect(int id, const Rect* r);

// Stores the target's fore colour from components on the 16-bit scale
// 0..65535: up to 65025 (255 x 255) scaled by 255 / 65025, above by
// 255 / 65535, rounded halves up. Reported for a free slot.
void tb_SetForeColor(int id, unsigned red, unsigned green, unsigned blue);

// Store the target's font face number (0 and numbers outside 1..5 Arial, 1
// Courier New, 2 MS San Serif, 3 MS Serif, 4 Brush Script MT, 5 Times New
// Roman), character height in pixels, or style number (1 bold, 2 italic, 3
// underline, 4 strikeout, any other plain), each as a 16-bit value. Reported
// for a free slot.
void tb_SetFont(int id, int face);
void tb_SetFontSize(int id, int size);
void tb_SetFontStyle(int id, int style);

// Draws (when draw is non-zero) the first count characters of text at (x, y)
// with the alignments (horizontal 0 start, 1 end, 2 centre at x; vertical 0
// top, 1 bottom at y), rotated by angle degrees, in the target's colour and
// font on a transparent background, and returns the text's width in pixels
// as one line (an '&' marks an access letter and is not counted, "&&" counts
// as one). The id is not validated: 0 for a target without a context.
int tb_DrawStyledText(int id, int x, int y, const char* text, int count, double angle, int draw,
                      int hAlign, int vAlign);
