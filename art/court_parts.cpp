/*
 * Draws the heads, hair, headgear and hands of court figures as cairo paths, filled flat and edged
 * in dark ink. Shapes go down back to front, so a later one hides the raw edges of those before
 * it, and the order of calls is part of the drawing. A drawing function builds the context's
 * current path, then a fill or stroke helper paints it and leaves it empty for the next shape.
 * Colour, width, caps and joins stay set on the context, and some later strokes rely on that.
 */
#include "art/court_parts.h"

#include <cmath>

// A const at namespace scope is private to its file unless it was first declared extern, so the
// header's declarations must come before these definitions.
const Colour CourtRed = {204, 30, 36};
const Colour CourtBlue = {30, 60, 170};
const Colour CourtYellow = {246, 196, 46};
const Colour CourtBlack = {22, 22, 26};
const Colour CourtWhite = {255, 253, 246};
const Colour CourtSkin = {250, 216, 178};

static const Colour kInk = {18, 16, 20};
static const Colour kLips = {200, 40, 44};

// Appends an ellipse to the current path as a unit circle under a scaled matrix. The matrix is
// restored before any stroke, so the pen keeps an even width; the path itself outlives the
// restore. Both radii must be non-zero, or cairo puts the context into an error state.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without this, cairo_arc would draw a line from the previous point to the circle, stringing the
  // dots of a pattern together.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void InkLine(cairo_t* cr, double width) {
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The fill keeps the path so that the stroke can follow it. The line is centred on the edge, so
// about 0.275 units of ink fall outside the shape.
void InkedFill(cairo_t* cr, Colour fill) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  InkLine(cr, 0.55);
}

// The pattern over the whole half; the caller has clipped it to a region.
static void DrawPattern(cairo_t* cr, CourtPattern pattern, Colour ink) {
  SetColour(cr, ink);
  cairo_set_line_width(cr, 0.9);
  switch (pattern) {
    case PatternLattice:
      // Lines lean both ways from the top edge, so the starts run past both sides: from -44 the
      // right-leaning line just reaches x 0 at the bottom, and starts up to 92 supply the
      // left-leaning lines that enter over the right edge.
      for (double d = -CourtHalfHigh; d < CourtHalfWide + CourtHalfHigh; d += 4) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + CourtHalfHigh, CourtHalfHigh);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - CourtHalfHigh, CourtHalfHigh);
      }
      cairo_stroke(cr);
      break;
    case PatternStripes:
      cairo_set_line_width(cr, 1.4);
      for (double x = 1; x < CourtHalfWide; x += 3.6) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, CourtHalfHigh);
      }
      cairo_stroke(cr);
      break;
    case PatternDots:
      for (double y = 1; y < CourtHalfHigh; y += 3.2) {
        // Staggers alternate rows by half the 3.2 spacing. Rows at y 1, 4.2, 7.4 and so on leave
        // remainders of about 1 and 4.2 in turn, so the threshold of 3 stays clear of rounding
        // error.
        const double shift = std::fmod(y, 6.4) < 3 ? 0 : 1.6;
        for (double x = 1 + shift; x < CourtHalfWide; x += 3.2) EllipsePath(cr, x, y, 0.75, 0.75);
      }
      cairo_fill(cr);
      break;
    case PatternChevrons:
      // Rows start past the bottom edge too, because the peaks rise 1.6 above y: the row at 44.2
      // still shows its tips from 42.6 down.
      for (double y = 0; y < CourtHalfHigh + 4; y += 3.4) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x < CourtHalfWide; x += 3.4) {
          cairo_line_to(cr, x + 1.7, y - 1.6);
          cairo_line_to(cr, x + 3.4, y);
        }
      }
      cairo_stroke(cr);
      break;
  }
}

// Clipping consumes the path and the pattern builds paths of its own, and cairo_save does not keep
// the path, hence the copy, which is freed here. The restore drops the clip before outlining, so
// the ink keeps its full width and covers the cut ends of the pattern.
void PatternFill(cairo_t* cr, CourtPattern pattern, Colour ground, Colour ink) {
  cairo_path_t* path = cairo_copy_path(cr);
  SetColour(cr, ground);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  DrawPattern(cr, pattern, ink);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  InkLine(cr, 0.55);
}

// `look` shifts the iris sideways from the middle of the eye. The upper lid is stroked last and
// thicker, so that it overlaps the top of the iris.
static void DrawEye(cairo_t* cr, double x, double y, double look) {
  cairo_move_to(cr, x - 1.35, y);
  cairo_curve_to(cr, x - 0.6, y - 0.95, x + 0.6, y - 0.95, x + 1.35, y);
  cairo_curve_to(cr, x + 0.6, y + 0.7, x - 0.6, y + 0.7, x - 1.35, y);
  cairo_close_path(cr);
  SetColour(cr, CourtWhite);
  cairo_fill_preserve(cr);
  InkLine(cr, 0.35);
  EllipsePath(cr, x + look, y - 0.05, 0.55, 0.6);
  SetColour(cr, {24, 40, 96});
  cairo_fill(cr);
  cairo_move_to(cr, x - 1.4, y - 0.05);
  cairo_curve_to(cr, x - 0.6, y - 1.05, x + 0.6, y - 1.05, x + 1.4, y - 0.05);
  InkLine(cr, 0.55);
}

// Control points one unit above the ends lift the middle of the brow by about 0.75. The cap style
// is not set here: the round ends come from the InkLine call that both heads make before their
// brows.
static void DrawBrow(cairo_t* cr, double x0, double y0, double x1, double y1, Colour hair) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y0 - 1, x1 - (x1 - x0) * 0.3, y1 - 1, x1, y1);
  SetColour(cr, ScaleColour(hair, 0.55));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

static void DrawFrontBeard(cairo_t* cr, double cx, Colour hair) {
  cairo_move_to(cr, cx - 5.7, 16.5);
  cairo_curve_to(cr, cx - 6.4, 24, cx - 3.4, 29.5, cx, 29.8);
  cairo_curve_to(cr, cx + 3.4, 29.5, cx + 6.4, 24, cx + 5.7, 16.5);
  cairo_curve_to(cr, cx + 4.8, 20.5, cx + 3, 22.4, cx, 22.4);
  cairo_curve_to(cr, cx - 3, 22.4, cx - 4.8, 20.5, cx - 5.7, 16.5);
  cairo_close_path(cr);
  InkedFill(cr, hair);
  SetColour(cr, ScaleColour(hair, 0.65));
  cairo_set_line_width(cr, 0.4);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * 1.7, 23.5);
    cairo_curve_to(cr, cx + i * 1.9, 25.5, cx + i * 1.3, 27, cx + i * 1.1, 28.6);
  }
  cairo_stroke(cr);
  // the moustache, curled at both ends
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx, 19.4);
    cairo_curve_to(cr, cx + side * 1.8, 18.7, cx + side * 3.6, 19.2, cx + side * 4.4, 20.6);
    cairo_curve_to(cr, cx + side * 3.2, 20.6, cx + side * 1.6, 20.6, cx, 20.3);
    cairo_close_path(cr);
    InkedFill(cr, hair);
  }
}

// The face oval spans y 9.2 to 24 and is opaque, so DrawHairBehind has to be called first. With a
// beard the mouth is a single stroke painted over it, and the function returns before the fuller
// lips.
void DrawFrontHead(cairo_t* cr, double cx, Colour hair, bool beard) {
  EllipsePath(cr, cx, 16.6, 5.9, 7.4);
  InkedFill(cr, CourtSkin);
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, cx + side * 3.4, 19, 1.3, 0.9);
    SetColourAlpha(cr, {236, 96, 90}, 0.35);
    cairo_fill(cr);
    DrawEye(cr, cx + side * 2.45, 15.4, 0.05);
  }
  DrawBrow(cr, cx - 3.9, 13.6, cx - 1.1, 13.2, hair);
  DrawBrow(cr, cx + 1.1, 13.2, cx + 3.9, 13.6, hair);
  cairo_move_to(cr, cx + 0.2, 15.6);
  cairo_curve_to(cr, cx - 0.2, 16.8, cx - 0.9, 18, cx - 0.7, 18.6);
  cairo_curve_to(cr, cx - 0.2, 19.1, cx + 0.5, 19, cx + 1, 18.6);
  InkLine(cr, 0.4);
  if (beard) {
    DrawFrontBeard(cr, cx, hair);
    cairo_move_to(cr, cx - 1.3, 21.2);
    cairo_curve_to(cr, cx - 0.5, 21.8, cx + 0.5, 21.8, cx + 1.3, 21.2);
    SetColour(cr, kLips);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    return;
  }
  cairo_move_to(cr, cx - 1.6, 20.9);
  cairo_curve_to(cr, cx - 0.6, 20.3, cx + 0.6, 20.3, cx + 1.6, 20.9);
  cairo_curve_to(cr, cx + 0.6, 21.9, cx - 0.6, 21.9, cx - 1.6, 20.9);
  cairo_close_path(cr);
  SetColour(cr, kLips);
  cairo_fill(cr);
}

// Leaves the outline as the current path, from the forehead down over nose, lips and chin. The
// back is closed with straight edges, which DrawProfileHead later covers with hair.
static void ProfileFacePath(cairo_t* cr, double cx) {
  cairo_move_to(cr, cx - 4.5, 9.6);
  cairo_curve_to(cr, cx - 0.5, 8.2, cx + 4.4, 9.4, cx + 5.2, 12.8);
  cairo_line_to(cr, cx + 5.3, 14.3);
  cairo_curve_to(cr, cx + 6.3, 15.8, cx + 7.3, 17.3, cx + 7.0, 18.0);
  cairo_curve_to(cr, cx + 6.5, 18.5, cx + 5.9, 18.4, cx + 5.5, 18.7);
  cairo_curve_to(cr, cx + 6.0, 19.3, cx + 5.9, 19.7, cx + 5.5, 20.0);
  cairo_curve_to(cr, cx + 5.9, 20.5, cx + 5.8, 21.0, cx + 5.3, 21.4);
  cairo_curve_to(cr, cx + 5.6, 22.5, cx + 5.3, 23.7, cx + 4.0, 24.1);
  cairo_curve_to(cr, cx + 2.0, 24.7, cx + 0.2, 24.3, cx - 1.0, 23.2);
  cairo_line_to(cr, cx - 5.6, 18);
  cairo_close_path(cr);
}

// The mouth follows the beard, since the moustache would paint over it. The hair comes after both
// to hide the back edges of face and beard, and the ear goes last because it straddles the
// hairline.
void DrawProfileHead(cairo_t* cr, double cx, Colour hair, bool beard) {
  ProfileFacePath(cr, cx);
  InkedFill(cr, CourtSkin);
  EllipsePath(cr, cx + 4.3, 19.2, 1.1, 0.8);
  SetColourAlpha(cr, {236, 96, 90}, 0.35);
  cairo_fill(cr);
  // the one eye, open towards the nose
  cairo_move_to(cr, cx + 2.4, 15.3);
  cairo_curve_to(cr, cx + 3.1, 14.5, cx + 4.0, 14.4, cx + 4.6, 15.1);
  cairo_curve_to(cr, cx + 4.0, 15.8, cx + 3.1, 15.9, cx + 2.4, 15.3);
  cairo_close_path(cr);
  SetColour(cr, CourtWhite);
  cairo_fill_preserve(cr);
  InkLine(cr, 0.35);
  EllipsePath(cr, cx + 3.85, 15.2, 0.5, 0.55);
  SetColour(cr, {24, 40, 96});
  cairo_fill(cr);
  cairo_move_to(cr, cx + 2.3, 15.2);
  cairo_curve_to(cr, cx + 3.1, 14.3, cx + 4.0, 14.3, cx + 4.7, 15.0);
  InkLine(cr, 0.55);
  DrawBrow(cr, cx + 2.0, 13.7, cx + 5.0, 13.5, hair);
  cairo_move_to(cr, cx + 6.0, 18.1);
  cairo_curve_to(cr, cx + 5.6, 17.6, cx + 5.2, 17.8, cx + 5.3, 18.3);
  InkLine(cr, 0.35);
  if (beard) {
    cairo_move_to(cr, cx + 5.3, 21.0);
    cairo_curve_to(cr, cx + 6.4, 23.6, cx + 5.5, 28.2, cx + 2.2, 29.0);
    cairo_curve_to(cr, cx - 0.6, 29.3, cx - 2.2, 25.5, cx - 2.0, 19.5);
    cairo_curve_to(cr, cx - 0.2, 21.6, cx + 2.6, 22.2, cx + 5.3, 21.0);
    cairo_close_path(cr);
    InkedFill(cr, hair);
    cairo_move_to(cr, cx + 5.6, 18.8);
    cairo_curve_to(cr, cx + 4.6, 19.8, cx + 3.2, 20.2, cx + 1.6, 19.6);
    cairo_curve_to(cr, cx + 3, 20.9, cx + 4.8, 20.8, cx + 5.6, 19.9);
    cairo_close_path(cr);
    InkedFill(cr, hair);
  }
  cairo_move_to(cr, cx + 5.5, 20.0);
  cairo_line_to(cr, cx + 4.5, 20.2);
  SetColour(cr, kLips);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // the hair over the back of the head, past the ear
  cairo_move_to(cr, cx - 6.6, 25.5);
  cairo_curve_to(cr, cx - 8.8, 18, cx - 7.6, 8.8, cx - 1, 8.4);
  cairo_curve_to(cr, cx + 2.2, 8.4, cx + 3.4, 9.8, cx + 3.0, 11.8);
  cairo_curve_to(cr, cx + 0.4, 12.2, cx - 1.2, 13.6, cx - 1.2, 16.6);
  cairo_curve_to(cr, cx - 1.4, 20, cx - 2.2, 22.6, cx - 3.6, 25.5);
  cairo_close_path(cr);
  InkedFill(cr, hair);
  EllipsePath(cr, cx - 0.4, 17.4, 1.1, 1.6);
  InkedFill(cr, CourtSkin);
}

// The lower outline and the ends of the strands are measured from `bottom`, so that one value sets
// the length; the top of the hair is the same for both lengths.
void DrawHairBehind(cairo_t* cr, double cx, Colour hair, bool longHair) {
  const double bottom = longHair ? 31 : 24.5;
  cairo_move_to(cr, cx - 7.2, bottom);
  cairo_curve_to(cr, cx - 9.8, 20, cx - 8.4, 8.2, cx, 8.0);
  cairo_curve_to(cr, cx + 8.4, 8.2, cx + 9.8, 20, cx + 7.2, bottom);
  cairo_curve_to(cr, cx + 5.4, bottom + 1.2, cx + 4.4, bottom - 1, cx + 5.2, bottom - 2.4);
  cairo_line_to(cr, cx - 5.2, bottom - 2.4);
  cairo_curve_to(cr, cx - 4.4, bottom - 1, cx - 5.4, bottom + 1.2, cx - 7.2, bottom);
  cairo_close_path(cr);
  InkedFill(cr, hair);
  SetColour(cr, ScaleColour(hair, 0.7));
  cairo_set_line_width(cr, 0.4);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, cx + side * (6.4 + i * 0.7), 12 + i);
      cairo_curve_to(cr, cx + side * (7.6 + i * 0.5), 17, cx + side * (7.4 + i * 0.4), 22,
                     cx + side * (6.4 + i * 0.3), bottom - 1.5);
    }
  }
  cairo_stroke(cr);
}

void DrawKingCrown(cairo_t* cr, double cx) {
  EllipsePath(cr, cx, 7, 6.4, 4.6);  // the velvet cap inside
  InkedFill(cr, CourtRed);
  cairo_move_to(cr, cx - 7.2, 10.6);
  cairo_line_to(cr, cx - 8.0, 3.0);
  cairo_line_to(cr, cx - 4.2, 6.2);
  cairo_line_to(cr, cx, 1.2);
  cairo_line_to(cr, cx + 4.2, 6.2);
  cairo_line_to(cr, cx + 8.0, 3.0);
  cairo_line_to(cr, cx + 7.2, 10.6);
  cairo_close_path(cr);
  InkedFill(cr, CourtYellow);
  cairo_rectangle(cr, cx - 7.4, 8.6, 14.8, 2.6);
  InkedFill(cr, CourtYellow);
  for (int i = -2; i <= 2; ++i) {
    EllipsePath(cr, cx + i * 2.9, 9.9, 0.8, 0.8);
    // An odd negative number leaves a remainder of -1, which still counts as true, so the jewels
    // run red, blue, red, blue, red.
    SetColour(cr, i % 2 ? CourtBlue : CourtRed);
    cairo_fill(cr);
  }
  const double tops[3][2] = {{cx - 8.0, 2.6}, {cx, 0.9}, {cx + 8.0, 2.6}};
  for (const auto& t : tops) {
    EllipsePath(cr, t[0], t[1], 1.0, 1.0);
    InkedFill(cr, CourtYellow);
  }
  cairo_move_to(cr, cx, 3.4);
  cairo_line_to(cr, cx, 7.4);
  cairo_move_to(cr, cx - 1.5, 5);
  cairo_line_to(cr, cx + 1.5, 5);
  SetColour(cr, CourtRed);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void DrawQueenCrown(cairo_t* cr, double cx, Colour veil) {
  cairo_move_to(cr, cx - 6, 10.4);
  // Each step adds a tip and the notch to its right, with tips from cx - 4.8 to cx + 4.8 and the
  // middle one taller. The loop below repeats these positions to seat a ball 0.4 above each tip,
  // so the two must change together.
  for (int i = 0; i < 5; ++i) {
    const double x = cx - 6 + 2.4 * i;
    cairo_line_to(cr, x + 1.2, i == 2 ? 3.2 : 5.2);
    cairo_line_to(cr, x + 2.4, 7.6);
  }
  cairo_line_to(cr, cx + 6, 10.4);
  cairo_close_path(cr);
  InkedFill(cr, CourtYellow);
  for (int i = 0; i < 5; ++i) {
    EllipsePath(cr, cx - 4.8 + 2.4 * i, i == 2 ? 2.8 : 4.8, 0.75, 0.75);
    InkedFill(cr, i == 2 ? CourtRed : CourtWhite);
  }
  cairo_rectangle(cr, cx - 6.2, 8.8, 12.4, 1.8);
  InkedFill(cr, veil);
}

// The feather is drawn first so that the cap hides its root, and the band goes over the cap's
// lower edge.
void DrawJackCap(cairo_t* cr, double cx, Colour cap, Colour feather) {
  // the feather sweeps back from the band over the top of the cap
  cairo_move_to(cr, cx - 3, 6.5);
  cairo_curve_to(cr, cx - 7, 1.6, cx - 11, 1.2, cx - 13.5, 4.2);
  cairo_curve_to(cr, cx - 10.5, 3.4, cx - 8, 4.6, cx - 4, 8.5);
  cairo_close_path(cr);
  InkedFill(cr, feather);
  cairo_move_to(cr, cx - 6.8, 10.8);
  cairo_curve_to(cr, cx - 7.4, 6, cx - 5.6, 3.2, cx + 0.4, 3.0);
  cairo_curve_to(cr, cx + 6, 3.0, cx + 7.6, 6, cx + 7.2, 10.8);
  cairo_close_path(cr);
  InkedFill(cr, cap);
  cairo_move_to(cr, cx - 8.2, 10.0);
  cairo_curve_to(cr, cx - 3, 8.6, cx + 3, 8.6, cx + 8.6, 10.0);
  cairo_line_to(cr, cx + 8.4, 11.8);
  cairo_curve_to(cr, cx + 3, 10.6, cx - 3, 10.6, cx - 8.0, 11.8);
  cairo_close_path(cr);
  InkedFill(cr, CourtYellow);
  EllipsePath(cr, cx - 3.4, 9.9, 0.75, 0.6);
  SetColour(cr, CourtRed);
  cairo_fill(cr);
}

void DrawHand(cairo_t* cr, double x, double y) {
  EllipsePath(cr, x, y, 2.1, 1.8);
  InkedFill(cr, CourtSkin);
  cairo_move_to(cr, x - 0.9, y - 0.9);
  cairo_line_to(cr, x - 0.9, y + 0.6);
  cairo_move_to(cr, x + 0.4, y - 1.1);
  cairo_line_to(cr, x + 0.4, y + 0.7);
  InkLine(cr, 0.3);
}
