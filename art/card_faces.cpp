/*
 * Draws the playing cards in fixed card units and renders them at the pixel size of a table set.
 * DrawCard lays down the paper, then either the back or an ace, pip or court design, with the
 * corner indices last. CardCanvas scales that drawing into one card picture, and WriteCardPictures
 * collects 52 of them into a sheet and crops the back from another.
 */
#include "art/card_faces.h"

#include <cmath>

#include "art/art_output.h"
#include "art/court_figures.h"
#include "art/suit_shapes.h"

const Colour CardEdgeColour = {26, 30, 28};

static const Colour kPaper = {251, 250, 244};

static const char* const kRankNames[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};

// Pip centres in card units for the number cards 2..10; lower-half pips are
// drawn upside down, as on printed cards.
struct PipLayout {
  // The number of used entries in xy; the rest of the ten are zero and must not be drawn.
  int count;
  double xy[10][2];
};
// C is half the card width, and L and R lie 16.5 to either side of it.
static constexpr double L = 24, C = 40.5, R = 57;
static const PipLayout kPips[9] = {
    {2, {{C, 17}, {C, 81}}},
    {3, {{C, 17}, {C, 49}, {C, 81}}},
    {4, {{L, 17}, {R, 17}, {L, 81}, {R, 81}}},
    {5, {{L, 17}, {R, 17}, {C, 49}, {L, 81}, {R, 81}}},
    {6, {{L, 17}, {R, 17}, {L, 49}, {R, 49}, {L, 81}, {R, 81}}},
    {7, {{L, 17}, {R, 17}, {C, 33}, {L, 49}, {R, 49}, {L, 81}, {R, 81}}},
    {8, {{L, 17}, {R, 17}, {C, 33}, {L, 49}, {R, 49}, {C, 65}, {L, 81}, {R, 81}}},
    {9, {{L, 17}, {R, 17}, {L, 38.3}, {R, 38.3}, {C, 49}, {L, 59.7}, {R, 59.7}, {L, 81}, {R, 81}}},
    {10,
     {{L, 17},
      {R, 17},
      {C, 27.5},
      {L, 38.3},
      {R, 38.3},
      {L, 59.7},
      {R, 59.7},
      {C, 70.5},
      {L, 81},
      {R, 81}}},
};

static void DrawPip(cairo_t* cr, int suit, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The pip turns about its own centre. The extra unit puts the limit at 50, so pips in the middle
  // row at 49 stay upright while those at 59.7 are turned.
  if (y > CardUnitsHigh / 2.0 + 1) cairo_rotate(cr, M_PI);
  FillSuit(cr, suit, 0, 0, size);
  cairo_restore(cr);
}

// The rank and small suit in the top-left corner, repeated upside down at
// the bottom right.
static void DrawIndices(cairo_t* cr, int suit, int face) {
  for (int corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    // Moving to the far corner and turning by 180 degrees lets both corners use the same
    // coordinates: (8.5, 10.5) lands at (72.5, 87.5).
    if (corner == 1) {
      cairo_translate(cr, CardUnitsWide, CardUnitsHigh);
      cairo_rotate(cr, M_PI);
    }
    SetColour(cr, SuitColour(suit));
    SetFont(cr, SerifBold, 14);
    cairo_save(cr);
    cairo_translate(cr, 8.5, 10.5);
    // "10" is the one label with two characters, so it is squeezed in width; the inner save and
    // restore keep the squeeze off the suit below it.
    if (face == 9) cairo_scale(cr, 0.72, 1);
    ShowTextCentred(cr, kRankNames[face], 0, 0);
    cairo_restore(cr);
    FillSuit(cr, suit, 8.5, 23, 9);
    cairo_restore(cr);
  }
}

static void DrawBack(cairo_t* cr) {
  const Colour red = {150, 18, 32};
  const Colour gold = {226, 182, 80};
  RoundedRectPath(cr, 4, 4, CardUnitsWide - 8, CardUnitsHigh - 8, 3);
  SetColour(cr, red);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // The clip holds the lattice inside the red panel. It also consumes the path, so the lines start
  // from an empty one.
  cairo_clip(cr);
  SetColour(cr, {196, 58, 70});
  cairo_set_line_width(cr, 0.9);
  // The starts run a full card height past both sides, because each line moves that far sideways
  // on its way down; a shorter range would leave corners without lattice.
  for (double d = -CardUnitsHigh; d < CardUnitsWide + CardUnitsHigh; d += 5) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + CardUnitsHigh, CardUnitsHigh);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - CardUnitsHigh, CardUnitsHigh);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  SetColour(cr, gold);
  cairo_set_line_width(cr, 1);
  RoundedRectPath(cr, 7.5, 7.5, CardUnitsWide - 15, CardUnitsHigh - 15, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, CardUnitsWide / 2.0, CardUnitsHigh / 2.0);
  cairo_scale(cr, 17, 22);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the scale does not, so the oval is 17 by 22 in half-axes
  // while its outline keeps an even width.
  cairo_restore(cr);
  SetColour(cr, red);
  cairo_fill_preserve(cr);
  SetColour(cr, gold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  SetColour(cr, gold);
  SuitPath(cr, Spades, CardUnitsWide / 2.0, CardUnitsHigh / 2.0, 24);
  cairo_fill(cr);
}

void DrawCard(cairo_t* cr, int code) {
  RoundedRectPath(cr, 0.4, 0.4, CardUnitsWide - 0.8, CardUnitsHigh - 0.8, 4);
  SetColour(cr, kPaper);
  cairo_fill_preserve(cr);
  SetColour(cr, {150, 150, 150});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (code == CardBackCode) {
    DrawBack(cr);
    return;
  }
  const int suit = code / 13;
  const int face = code % 13;
  // Face 0 is the ace, 1 to 9 are the numbers 2 to 10, and 10 to 12 are jack, queen and king. This
  // is why the pip table is indexed with face - 1.
  if (face == 0) {
    const double size = suit == Spades ? 46 : 38;
    FillSuit(cr, suit, CardUnitsWide / 2.0, CardUnitsHigh / 2.0, size);
    if (suit == Spades) {
      SetColour(cr, kPaper);
      SuitPath(cr, Spades, CardUnitsWide / 2.0, CardUnitsHigh / 2.0 - 1, 20);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  } else if (face >= 10) {
    DrawCourtFigure(cr, suit, face);
  } else {
    const PipLayout& p = kPips[face - 1];
    for (int i = 0; i < p.count; ++i) DrawPip(cr, suit, p.xy[i][0], p.xy[i][1], 15);
  }
  DrawIndices(cr, suit, face);
}

cairo_surface_t* CardCanvas(const ArtGeometry& g, int code) {
  cairo_surface_t* canvas = NewCanvas(g.cardWidth, g.cardHeight, CardEdgeColour);
  cairo_t* cr = cairo_create(canvas);
  // The clip is set before the scale, so it is in pixels and spares exactly the last column and
  // row. The canvas colour also stays visible outside the paper's rounded corners.
  cairo_rectangle(cr, 0, 0, g.cardWidth - 1, g.cardHeight - 1);  // keep the edge dark
  cairo_clip(cr);
  // The face fills one pixel less than the card each way: a card 82 wide gives 81 / 81, a scale of
  // 1.
  cairo_scale(cr, (g.cardWidth - 1.0) / CardUnitsWide, (g.cardHeight - 1.0) / CardUnitsHigh);
  DrawCard(cr, code);
  cairo_destroy(cr);
  cairo_surface_flush(canvas);
  return canvas;
}

bool WriteCardPictures(const ArtGeometry& g) {
  cairo_surface_t* sheet = NewCanvas(CardSheetWidth(g), CardSheetHeight(g), {0, 0, 0});
  cairo_t* cr = cairo_create(sheet);
  for (int code = 0; code < 52; ++code) {
    cairo_surface_t* card = CardCanvas(g, code);
    const Rect cell = CardCellRect(g, code);
    // Outside its own area the card is transparent as a source, so painting the whole sheet
    // changes only this cell and leaves the black lines between cells.
    cairo_set_source_surface(cr, card, cell.left, cell.top);
    cairo_paint(cr);
    cairo_surface_destroy(card);
  }
  cairo_destroy(cr);
  cairo_surface_t* back = CardCanvas(g, CardBackCode);
  // The back is cut to its picture size, not rescaled, so its pixels match a card drawn at full
  // size.
  cairo_surface_t* backPicture = CropCanvas(back, 0, 0, g.backWidth, g.backHeight);
  const bool ok =
      WriteCanvas(138 + g.idOffset, sheet) && WriteCanvas(139 + g.idOffset, backPicture);
  cairo_surface_destroy(backPicture);
  cairo_surface_destroy(back);
  cairo_surface_destroy(sheet);
  return ok;
}
