#include "resources/art/digit_sheet.h"

#include <cairo.h>

#include "resources/art/art_canvas.h"
#include "resources/art/art_output.h"

// Segments a to g of each digit, bit 0 = a (top) .. bit 6 = g (middle).
static const int kSegments[DigitCount] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Fills the lit segments of `digit` as pixel-aligned bars in the box
// (x0, y0) .. (x1, y1), exclusive, with bars `t` pixels thick; the corners
// stay dark, as between the segments of an LED.
static void FillDigit(cairo_t* cr, int digit, int x0, int y0, int x1, int y1, int t) {
  const int on = kSegments[digit];
  const int w = x1 - x0, mid = (y0 + y1 - t) / 2;
  const int upper = mid + t / 2 - y0 - 1;  // height of the upper vertical bars
  const int lower = y1 - 1 - (mid + t / 2);
  if (digit == 1) {  // the narrow cell holds one centred bar
    cairo_rectangle(cr, x0 + (w - t + 1) / 2, y0, t, y1 - y0);
    return;
  }
  if (on & 0x01) cairo_rectangle(cr, x0 + 1, y0, w - 2, t);
  if (on & 0x02) cairo_rectangle(cr, x1 - t, y0 + 1, t, upper);
  if (on & 0x04) cairo_rectangle(cr, x1 - t, mid + t / 2, t, lower);
  if (on & 0x08) cairo_rectangle(cr, x0 + 1, y1 - t, w - 2, t);
  if (on & 0x10) cairo_rectangle(cr, x0, mid + t / 2, t, lower);
  if (on & 0x20) cairo_rectangle(cr, x0, y0 + 1, t, upper);
  if (on & 0x40) cairo_rectangle(cr, x0 + 1, mid, w - 2, t);
}

bool WriteDigitSheet(const ArtGeometry& g) {
  cairo_surface_t* sheet = NewCanvas(g.digitSheetWidth, g.digitSheetHeight, {0, 0, 0});
  cairo_t* cr = cairo_create(sheet);
  const int t = g.scale > 1 ? 3 : 2;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int d = 0; d < DigitCount; ++d) {
    const Rect r = g.digitRects[d];
    FillDigit(cr, d, r.left, r.top + 1, r.right - 1, r.bottom - 1, t);
    SetColour(cr, {255, 48, 28});
    cairo_fill(cr);
    if (d + 1 < DigitCount) {
      cairo_rectangle(cr, g.digitRects[d + 1].left - 1, 0, 1, g.digitSheetHeight);
      SetColour(cr, {200, 200, 200});
      cairo_fill(cr);
    }
  }
  cairo_destroy(cr);
  const bool ok = WriteCanvas(142 + g.idOffset, sheet);
  cairo_surface_destroy(sheet);
  return ok;
}
