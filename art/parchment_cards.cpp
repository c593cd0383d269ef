/*
 * Paints two cards on an aged-paper ground and passes them to WriteCanvas as pictures 153 and 155.
 * Both writers take the same path: DrawParchment makes the canvas, a cairo context adds heading,
 * body and foot line, and the context is destroyed before the canvas is written and released. The
 * hint card prints its rows from HintCardRows; the statistics card gets bands and rules with no
 * figures.
 */
#include "art/parchment_cards.h"

#include <algorithm>
#include <cmath>

#include "engine/hint_card.h"
#include "art/art_canvas.h"
#include "art/art_output.h"
#include "art/suit_shapes.h"

static const Colour kInkBrown = {62, 34, 14};
static const Colour kBandTan = {214, 190, 140};

// Aged paper: mottled, darker towards the edges, with a double rule inside
// the border.
static cairo_surface_t* DrawParchment(int w, int h) {
  cairo_surface_t* canvas = NewCanvas(w, h, {0, 0, 0});
  const Colour light = {246, 234, 200}, dark = {205, 178, 128};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = std::abs(x - w / 2.0) / (w / 2.0), dy = std::abs(y - h / 2.0) / (h / 2.0);
      // The larger of the two distances makes the shading follow the rectangle, and the sixth
      // power keeps it near the border: halfway out gives about 0.02, nine tenths out about 0.53.
      const double edge = std::pow(std::max(dx, dy), 6.0);
      const double mottle = SmoothNoise(x * 0.03, y * 0.03, 41);
      // At the border with a mottle of 1 the sum would be 1.1, past the dark end of the mix, hence
      // the clamp.
      const double t = std::clamp(0.15 + 0.35 * mottle + 0.6 * edge, 0.0, 1.0);
      SetCanvasPixel(canvas, x, y, MixColour(light, dark, t));
    }
  }
  // Pixels were set without cairo's knowledge, so it must be told before it draws here.
  cairo_surface_mark_dirty(canvas);
  AddGrain(canvas, 0, 0, w, h, 4, 43);
  cairo_t* cr = cairo_create(canvas);
  SetColour(cr, {120, 80, 40});
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 5, 5, w - 10, h - 10);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  // A 1-pixel line centred on a half coordinate fills one pixel row; the 2-pixel line above does
  // so on whole ones.
  cairo_rectangle(cr, 9.5, 9.5, w - 19, h - 19);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return canvas;
}

static void DrawHeading(cairo_t* cr, const char* text, double cx, double cy, double size,
                        double w) {
  FitFont(cr, SerifBold, size, text, w);
  SetColour(cr, {128, 20, 16});
  ShowTextCentred(cr, text, cx, cy);
  // Measured in the font FitFont has just chosen, so the rule and the two suits follow the text's
  // real width.
  const double half = TextWidth(cr, text) / 2;
  SetColour(cr, {120, 80, 40});
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, cx - half, std::round(cy + size * 0.62) + 0.5);
  cairo_line_to(cr, cx + half, std::round(cy + size * 0.62) + 0.5);
  cairo_stroke(cr);
  FillSuit(cr, Spades, cx - half - 12, cy, 11);
  FillSuit(cr, Hearts, cx + half + 12, cy, 11);
}

static void DrawFoot(cairo_t* cr, const char* text, double cx, double cy) {
  SetFont(cr, SansItalic, 11);
  SetColour(cr, kInkBrown);
  ShowTextCentred(cr, text, cx, cy);
}

static bool WriteHintCard() {
  const int w = 298, h = 373;
  cairo_surface_t* canvas = DrawParchment(w, h);
  cairo_t* cr = cairo_create(canvas);
  DrawHeading(cr, "Jacks or Better Hint Card", w / 2.0, 27, 17, w - 70);
  const double left = 17, right = w - 17, top = 50, step = 14.5;
  double size = 10.5;
  // The first pass finds one size at which every label fits, keeping 46 pixels free for the
  // right-hand column. The size can shrink but not grow.
  for (const auto& row : HintCardRows) {
    size = std::min(size, FitFont(cr, SansRegular, size, row[0], right - left - 46));
  }
  for (int i = 0; i < HintCardRowCount; ++i) {
    const double y = top + i * step;
    if (i % 2 == 0) {
      cairo_rectangle(cr, left - 4, y, right - left + 8, step);
      SetColourAlpha(cr, kBandTan, 0.55);
      cairo_fill(cr);
    }
    SetColour(cr, kInkBrown);
    SetFont(cr, SansRegular, size);
    ShowTextAt(cr, HintCardRows[i][0], left, y + step * 0.5 + size * 0.36, 0);
    SetFont(cr, SansBold, size);
    SetColour(cr, {128, 20, 16});
    ShowTextAt(cr, HintCardRows[i][1], right, y + step * 0.5 + size * 0.36, 2);
  }
  DrawFoot(cr, "-- click here to continue --", w / 2.0, h - 22);
  cairo_destroy(cr);
  const bool ok = WriteCanvas(153, canvas);
  cairo_surface_destroy(canvas);
  return ok;
}

static bool WriteStatsCard() {
  const int w = 474, h = 297;
  // Five bands 30 pixels apart, then one below the lower rule at 237.5.
  static const int kBandTops[] = {80, 110, 140, 170, 200, 245};
  cairo_surface_t* canvas = DrawParchment(w, h);
  cairo_t* cr = cairo_create(canvas);
  DrawHeading(cr, "Statistics", w / 2.0, 27, 21, w - 80);
  for (int top : kBandTops) {
    cairo_rectangle(cr, 13, top, w - 26, 15);
    SetColourAlpha(cr, kBandTan, 0.8);
    cairo_fill(cr);
  }
  SetColour(cr, {120, 80, 40});
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 17, 72.5);
  cairo_line_to(cr, w - 17, 72.5);
  cairo_move_to(cr, 17, 237.5);
  cairo_line_to(cr, w - 17, 237.5);
  cairo_stroke(cr);
  DrawFoot(cr, "- Click here to continue -", w / 2.0, h - 22);
  cairo_destroy(cr);
  const bool ok = WriteCanvas(155, canvas);
  cairo_surface_destroy(canvas);
  return ok;
}

// If the hint card fails, the statistics card is not attempted.
bool WriteParchmentCards() { return WriteHintCard() && WriteStatsCard(); }
