// Where a line of text starts for an alignment, shared by the two sides of
// the fonts (font_posix.cpp, font_win32.cpp).
#pragma once

#include "platform/font.h"

// The offset (*dx, *dy) of the start of the text's baseline from the
// reference point, in the text's own frame, for align (TextAlign* flags)
// and a line width pixels wide with the metrics m.
void FontAlignOffset(int align, int width, const FontMetrics& m, int* dx, int* dy);
