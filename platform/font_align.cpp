/*
 * Turns alignment flags into the offset from the reference point to the baseline's start.
 */
#include "platform/font_align.h"

void FontAlignOffset(int align, int width, const FontMetrics& m, int* dx, int* dy) {
  switch (align & TextAlignCenter) {
    case TextAlignRight:
      *dx = -width;
      break;
    case TextAlignCenter:
      *dx = -width / 2;
      break;
    default:
      *dx = 0;
  }
  // Baseline (24) contains the bottom bit (8), so it is tested first.
  if ((align & TextAlignBaseline) == TextAlignBaseline) {
    *dy = 0;
  } else if (align & TextAlignBottom) {
    *dy = -m.descent;
  } else {
    *dy = m.ascent;
  }
}
