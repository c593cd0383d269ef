// The pieces the court figures are built of, drawn in the units of one half
// of a court card's frame: 51 wide and 44 high, the waist along the bottom
// edge. A figure is drawn looking to the right (+x); a caller mirrors it.
#pragma once

#include <cairo.h>

#include "art/art_canvas.h"

constexpr double CourtHalfWide = 51;
constexpr double CourtHalfHigh = 44;

extern const Colour CourtRed;
extern const Colour CourtBlue;
extern const Colour CourtYellow;
extern const Colour CourtBlack;
extern const Colour CourtWhite;
extern const Colour CourtSkin;

enum CourtPattern { PatternLattice, PatternStripes, PatternDots, PatternChevrons };

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path and outlines it in ink, as printed cards do.
void InkedFill(cairo_t* cr, Colour fill);
// Fills the current path with `pattern` in `ink` on `ground`, then outlines it.
void PatternFill(cairo_t* cr, CourtPattern pattern, Colour ground, Colour ink);
void InkLine(cairo_t* cr, double width);  // strokes the current path in ink

// Heads, their chin at y 24 and the top of the forehead at y 9, centred on cx.
void DrawFrontHead(cairo_t* cr, double cx, Colour hair, bool beard);
void DrawProfileHead(cairo_t* cr, double cx, Colour hair, bool beard);
// Hair that falls behind the head and the shoulders: long for a queen, to
// the jaw for a jack.
void DrawHairBehind(cairo_t* cr, double cx, Colour hair, bool longHair);
void DrawKingCrown(cairo_t* cr, double cx);
void DrawQueenCrown(cairo_t* cr, double cx, Colour veil);
void DrawJackCap(cairo_t* cr, double cx, Colour cap, Colour feather);
void DrawHand(cairo_t* cr, double x, double y);
