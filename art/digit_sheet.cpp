#include "art/digit_sheet.h"

#include <cairo.h>

#include <vector>

#include "art/art_canvas.h"
#include "art/art_output.h"

// Segments a to g of each digit, bit 0 = a (top) .. bit 6 = g (middle).
static const int kSegments[DigitCount] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
static const Colour kLit = {255, 52, 30};
static const Colour kUnlit = {34, 7, 6};

// One segment as an LED bar with pointed ends, from (x0, y0) to (x1, y1)
// along one axis, `half` its half thickness.
static void SegmentPath(cairo_t* cr, double x0, double y0, double x1, double y1, double half) {
  if (y0 == y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + half, y0 - half);
    cairo_line_to(cr, x1 - half, y0 - half);
    cairo_line_to(cr, x1, y0);
    cairo_line_to(cr, x1 - half, y0 + half);
    cairo_line_to(cr, x0 + half, y0 + half);
  } else {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + half, y0 + half);
    cairo_line_to(cr, x0 + half, y1 - half);
    cairo_line_to(cr, x0, y1);
    cairo_line_to(cr, x0 - half, y1 - half);
    cairo_line_to(cr, x0 - half, y0 + half);
  }
  cairo_close_path(cr);
}

// Adds the segments of `mask` (bit 0 = a .. bit 6 = g) for a digit whose
// strokes fill the box (left, top) .. (right, bottom), `t` thick.
static void DigitPath(cairo_t* cr, int mask, double left, double top, double right, double bottom,
                      double t) {
  const double h = t / 2, gap = 0.35;
  const double xl = left + h, xr = right - h, yt = top + h, yb = bottom - h;
  const double ym = (yt + yb) / 2;
  const double ends[7][4] = {
      {xl + gap, yt, xr - gap, yt}, {xr, yt + gap, xr, ym - gap}, {xr, ym + gap, xr, yb - gap},
      {xl + gap, yb, xr - gap, yb}, {xl, ym + gap, xl, yb - gap}, {xl, yt + gap, xl, ym - gap},
      {xl + gap, ym, xr - gap, ym},
  };
  for (int k = 0; k < 7; ++k) {
    if (mask & (1 << k)) SegmentPath(cr, ends[k][0], ends[k][1], ends[k][2], ends[k][3], h);
  }
}

// Spreads an A8 coverage map a little: one pass of a 3 x 3 box.
static void Soften(cairo_surface_t* a8) {
  cairo_surface_flush(a8);
  const int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
  const int stride = cairo_image_surface_get_stride(a8);
  unsigned char* data = cairo_image_surface_get_data(a8);
  std::vector<int> copy(static_cast<size_t>(w) * h);
  for (int pass = 0; pass < 1; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) copy[static_cast<size_t>(y) * w + x] = data[y * stride + x];
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && px < w && py >= 0 && py < h)
              sum += copy[static_cast<size_t>(py) * w + px];
          }
        }
        data[y * stride + x] = static_cast<unsigned char>(sum / 9);
      }
    }
  }
  cairo_surface_mark_dirty(a8);
}

// One cell: the unlit segments faint behind, the glow of the lit ones, then
// the lit segments. The cell's first row and the column after it stay black.
static void DrawDigitCell(cairo_t* cr, const ArtGeometry& g, int digit) {
  const Rect r = g.digitRects[digit];
  const int w = r.right - r.left, h = r.bottom;
  const double t = g.scale > 1 ? 2.6 : 2.0;
  // the last column is the gap to the next digit
  const double left = r.left, right = r.right - 1, top = 1, bottom = h;
  cairo_save(cr);
  cairo_rectangle(cr, r.left, 1, w, h - 1);
  cairo_clip(cr);
  DigitPath(cr, 0x7F, left, top, right, bottom, t);
  SetColour(cr, kUnlit);
  cairo_fill(cr);

  cairo_surface_t* glow = cairo_image_surface_create(CAIRO_FORMAT_A8, g.digitSheetWidth, h);
  cairo_t* gcr = cairo_create(glow);
  DigitPath(gcr, kSegments[digit], left, top, right, bottom, t + 0.6);
  cairo_fill(gcr);
  cairo_destroy(gcr);
  Soften(glow);
  SetColourAlpha(cr, kLit, 0.4);
  cairo_mask_surface(cr, glow, 0, 0);
  cairo_surface_destroy(glow);

  DigitPath(cr, kSegments[digit], left, top, right, bottom, t);
  SetColour(cr, kLit);
  cairo_fill(cr);
  cairo_restore(cr);
}

bool WriteDigitSheet(const ArtGeometry& g) {
  cairo_surface_t* sheet = NewCanvas(g.digitSheetWidth, g.digitSheetHeight, {0, 0, 0});
  cairo_t* cr = cairo_create(sheet);
  for (int d = 0; d < DigitCount; ++d) {
    DrawDigitCell(cr, g, d);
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
