/*
 * Builds each suit's outline in a unit box, which SuitPath moves and scales into place. FillSuit
 * adds the colour and fills; callers wanting another colour or an outline use SuitPath alone.
 */
#include "art/suit_shapes.h"

#include <cmath>

// Paths in a unit box centred on 0, 0; y grows downwards.
static void HeartPath(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.12, -0.5, -0.14);
  cairo_curve_to(cr, -0.5, -0.5, -0.06, -0.56, 0, -0.3);
  cairo_curve_to(cr, 0.06, -0.56, 0.5, -0.5, 0.5, -0.14);
  cairo_curve_to(cr, 0.5, 0.12, 0.12, 0.32, 0, 0.5);
  cairo_close_path(cr);
}

static void DiamondPath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.39, 0);
  cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.39, 0);
  cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

static void SpadePath(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.14, -0.3, 0.5, -0.12, 0.5, 0.1);
  cairo_curve_to(cr, 0.5, 0.36, 0.16, 0.42, 0.04, 0.2);
  cairo_curve_to(cr, 0.06, 0.34, 0.1, 0.44, 0.18, 0.5);
  cairo_line_to(cr, -0.18, 0.5);
  cairo_curve_to(cr, -0.1, 0.44, -0.06, 0.34, -0.04, 0.2);
  cairo_curve_to(cr, -0.16, 0.42, -0.5, 0.36, -0.5, 0.1);
  cairo_curve_to(cr, -0.5, -0.12, -0.14, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

// Three circles and a stem overlap as separate subpaths. All run in the same direction, so cairo's
// default winding rule fills them solid; an even-odd fill would leave holes, and a stroke shows
// the inner edges.
static void ClubPath(cairo_t* cr) {
  const double r = 0.225;
  const double lobes[3][2] = {{0, -0.27}, {-0.255, 0.07}, {0.255, 0.07}};
  for (const auto& l : lobes) {
    // Without this, cairo would join the previous lobe to the arc's start by a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, l[0], l[1], r, 0, 2 * M_PI);
    cairo_close_path(cr);
  }
  cairo_move_to(cr, 0, -0.05);
  cairo_curve_to(cr, 0.05, 0.25, 0.1, 0.42, 0.18, 0.5);
  cairo_line_to(cr, -0.18, 0.5);
  cairo_curve_to(cr, -0.1, 0.42, -0.05, 0.25, 0, -0.05);
  cairo_close_path(cr);
}

// Cairo transforms points as they are added, so the path stays in place after the restore and a
// later stroke keeps its own line width. `size` must not be 0, which cairo rejects as a scale.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  switch (suit) {
    case Hearts:
      HeartPath(cr);
      break;
    case Diamonds:
      DiamondPath(cr);
      break;
    case Spades:
      SpadePath(cr);
      break;
    // Clubs, and any number outside the enum.
    default:
      ClubPath(cr);
      break;
  }
  cairo_restore(cr);
}

Colour SuitColour(int suit) {
  return suit == Hearts || suit == Diamonds ? Colour{206, 20, 30} : Colour{18, 18, 22};
}

void FillSuit(cairo_t* cr, int suit, double cx, double cy, double size) {
  SetColour(cr, SuitColour(suit));
  SuitPath(cr, suit, cx, cy, size);
  cairo_fill(cr);
}
