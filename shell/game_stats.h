// The statistics screen's text: the current file name and the hand counters,
// drawn onto the statistics picture during each paint of the screen.
#pragma once

#include "toolkit/bitmap_table.h"

// The bitmap the statistics are drawn into: the statistics picture, only
// during a paint of the statistics screen; -1 otherwise.
extern BitmapId StatsBitmap;

// Called by the statistics screen's paint: in bold 12-pixel Arial, black,
// each row's label from x = 17 and its value ending at x = 450: the file name
// as stored, in full, and the counters right-justified in 12 characters.
void PaintGameStats();

// Draws text onto StatsBitmap with its top at top: from x = left for
// alignment 0, ending at x = right for alignment 1, nothing for another
// alignment. bottom is not used and nothing is clipped.
void DrawStatsText(const char* text, int left, int top, int right, int bottom, int alignment);
