// Solid fills and text, with the fore colour and font kept per target.
#pragma once

#include "platform/geometry.h"

// 0x00BBGGRR.
using PackedColor = uint32_t;

// Fills every pixel with left <= x < right and top <= y < bottom in the
// target's fore colour.
void tb_PaintRect(int id, const Rect* r);

// Components on the 16-bit scale 0..65535.
void tb_SetForeColor(int id, unsigned red, unsigned green, unsigned blue);

void tb_SetFont(int id, int face);
void tb_SetFontSize(int id, int size);
void tb_SetFontStyle(int id, int style);

// Draws (when draw is non-zero) the first count characters of text at (x, y)
// with the alignments (horizontal 0 start, 1 end, 2 centre at x; vertical 0
// top, 1 bottom at y) and returns the text's width in pixels.
int tb_DrawStyledText(int id, int x, int y, const char* text, int count, double angle, int draw,
                      int hAlign, int vAlign);
