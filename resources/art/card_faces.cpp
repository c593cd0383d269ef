/*
 * Draws the playing cards as cairo vector art and writes them out as the card sheet and the card
 * back picture. WriteCardPictures asks CardCanvas for each card, which sets up a pixel canvas and
 * scales it so that DrawCard and its helpers can work in card units whatever the picture size. The
 * helpers share one cairo context and hand state on through it: the current path, colour and line
 * width persist from call to call, so the order of the drawing calls matters, and later shapes
 * cover earlier ones.
 */
#include "resources/art/card_faces.h"

#include <cmath>

#include "resources/art/art_output.h"
#include "resources/art/suit_shapes.h"

// Background of each card canvas. It stays visible in the last pixel column and row and outside
// the rounded corners, where no paper is painted.
const Colour CardEdgeColour = {26, 30, 28};

static const Colour kPaper = {251, 250, 244};
static const Colour kCourtRed = {200, 32, 36};
static const Colour kCourtBlue = {34, 62, 168};
static const Colour kCourtYellow = {244, 192, 48};
static const Colour kSkin = {247, 210, 168};
static const Colour kInk = {20, 20, 24};

static const char* const kRankNames[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};

// Pip centres in card units for the number cards 2..10; lower-half pips are
// drawn upside down, as on printed cards.
struct PipLayout {
  // How many of the ten slots are used; the rest are zero-filled and must not be drawn.
  int count;
  double xy[10][2];
};
// Left, centre and right pip columns, with C midway between L and R. Rows pair up around y 49, the
// middle of the card: 17 with 81, 38.3 with 59.7, 27.5 with 70.5.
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
  // Turns the pip about its own centre, since the origin has already moved there. The extra unit
  // keeps pips on the middle line upright, such as the centre pip of the 5 at y 49.
  if (y > CardUnitsHigh / 2.0 + 1) cairo_rotate(cr, M_PI);
  FillSuit(cr, suit, 0, 0, size);
  cairo_restore(cr);
}

// The rank and small suit in the top-left corner, repeated upside down at
// the bottom right.
static void DrawIndices(cairo_t* cr, int suit, int face) {
  for (int corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    if (corner == 1) {
      // Moving the origin to the opposite corner and turning by half a circle lets the same
      // coordinates serve both corners: (8.5, 10.5) lands 8.5 from the right edge and 10.5 from
      // the bottom.
      cairo_translate(cr, CardUnitsWide, CardUnitsHigh);
      cairo_rotate(cr, M_PI);
    }
    SetColour(cr, SuitColour(suit));
    SetFont(cr, SerifBold, 14);
    cairo_save(cr);
    cairo_translate(cr, 8.5, 10.5);
    // Face 9 is the "10", the one rank with two characters, so it is narrowed to 72%. The scale
    // comes after the translation and so squeezes around the text's centre; the inner save and
    // restore keep it off the small suit below.
    if (face == 9) cairo_scale(cr, 0.72, 1);
    ShowTextCentred(cr, kRankNames[face], 0, 0);
    cairo_restore(cr);
    FillSuit(cr, suit, 8.5, 23, 9);
    cairo_restore(cr);
  }
}

// Fills and outlines the current path, then leaves the path empty for the next shape. It also
// leaves the line width at 0.7 and the colour at ink, so callers that stroke afterwards must set
// their own.
static void OutlinedFill(cairo_t* cr, Colour fill) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

static void DrawHeadwear(cairo_t* cr, int face, double cx) {
  if (face == 12) {  // the king's crown: three points with jewels
    cairo_move_to(cr, cx - 7.5, 10);
    cairo_line_to(cr, cx - 8.5, 2);
    cairo_line_to(cr, cx - 4, 6);
    cairo_line_to(cr, cx, 0.5);
    cairo_line_to(cr, cx + 4, 6);
    cairo_line_to(cr, cx + 8.5, 2);
    cairo_line_to(cr, cx + 7.5, 10);
    cairo_close_path(cr);
    OutlinedFill(cr, kCourtYellow);
    SetColour(cr, kCourtRed);
    cairo_arc(cr, cx, 7.5, 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColour(cr, kCourtBlue);
    cairo_arc(cr, cx - 4.5, 8, 0.9, 0, 2 * M_PI);
    // cairo_arc joins this dot to the previous one with a straight line, but the path closes back
    // along that same line, so it adds no area to the fill.
    cairo_arc(cr, cx + 4.5, 8, 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (face == 11) {  // the queen's small crown
    cairo_move_to(cr, cx - 6, 8);
    // Five teeth, each 2.4 wide, span the 12 units from cx - 6 to cx + 6; the tip of each lies 1.2
    // into its step.
    for (int i = 0; i < 5; ++i) {
      cairo_line_to(cr, cx - 6 + 2.4 * i + 1.2, 2);
      cairo_line_to(cr, cx - 6 + 2.4 * (i + 1), 6);
    }
    cairo_line_to(cr, cx + 6, 8);
    cairo_close_path(cr);
    OutlinedFill(cr, kCourtYellow);
  } else {  // the jack's flat cap with a feather
    // The feather goes first so that the cap, painted next, covers its base.
    cairo_move_to(cr, cx + 4, 4);
    cairo_curve_to(cr, cx + 10, -1, cx + 15, 2, cx + 16, 6);
    cairo_curve_to(cr, cx + 12, 4, cx + 8, 5, cx + 5, 7);
    cairo_close_path(cr);
    OutlinedFill(cr, kCourtYellow);
    cairo_save(cr);
    cairo_translate(cr, cx, 7.5);
    cairo_scale(cr, 9, 3.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the outline is stroked keeps the pen even; under the 9 by 3.6 scale it
    // would be stretched sideways.
    cairo_restore(cr);
    OutlinedFill(cr, kCourtRed);
  }
}

// Adds an ellipse to the current path without painting it. The new sub-path stops cairo from
// drawing a line from the previous shape, so several ellipses can share one fill, as the petals
// and the eyes do.
static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The held item at the figure's side, with the hand that holds it: a sword
// for the king, a flower for the queen, a halberd for the jack.
static void DrawCourtItem(cairo_t* cr, int face) {
  // The king holds his item on the left, the others on the right; DrawCourtHalf puts the suit
  // symbol on the opposite side.
  const double x = face == 12 ? 9 : 42;
  cairo_set_line_width(cr, 1.3);
  if (face == 12) {
    cairo_move_to(cr, x, 1);
    cairo_line_to(cr, x, 30);
    SetColour(cr, {150, 156, 170});
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 3.5, 27.5, 7, 1.8);
    OutlinedFill(cr, kCourtYellow);
  } else if (face == 11) {
    cairo_move_to(cr, x, 31);
    cairo_curve_to(cr, x - 1, 24, x + 1, 18, x, 13);
    SetColour(cr, {40, 120, 50});
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5;
      Ellipse(cr, x + 2.4 * std::cos(a), 10.5 + 2.4 * std::sin(a), 1.8, 1.8);
    }
    SetColour(cr, kCourtRed);
    cairo_fill(cr);
    Ellipse(cr, x, 10.5, 1.3, 1.3);
    SetColour(cr, kCourtYellow);
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, x, 3);
    cairo_line_to(cr, x, 36);
    SetColour(cr, {120, 80, 40});
    cairo_stroke(cr);
    cairo_move_to(cr, x, 2);
    cairo_curve_to(cr, x + 7, 5, x + 7, 11, x, 13);
    cairo_close_path(cr);
    OutlinedFill(cr, {170, 176, 190});
  }
  // The hand is painted last so that it closes over the shaft, stem or hilt.
  Ellipse(cr, x, 32, 2.3, 2.1);
  OutlinedFill(cr, kSkin);
}

static void DrawRobe(cairo_t* cr, int face, Colour robe, Colour trim) {
  const double cx = 25.5;
  cairo_move_to(cr, 6, 39);
  cairo_line_to(cr, 8, 27);
  cairo_curve_to(cr, 10, 23.5, 14, 22, 19, 21.5);
  cairo_line_to(cr, 32, 21.5);
  cairo_curve_to(cr, 37, 22, 41, 23.5, 43, 27);
  cairo_line_to(cr, 45, 39);
  cairo_close_path(cr);
  OutlinedFill(cr, robe);
  // shoulder bands and the front panel with its pattern
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, kCourtYellow);
  cairo_move_to(cr, 9, 31);
  cairo_line_to(cr, 18, 23);
  cairo_move_to(cr, 42, 31);
  cairo_line_to(cr, 33, 23);
  cairo_stroke(cr);
  cairo_rectangle(cr, cx - 5, 22.5, 10, 16.5);
  OutlinedFill(cr, face == 12 ? Colour{250, 248, 240} : kCourtYellow);
  // Three diamonds centred at y 26, 30.5 and 35, which keeps them inside the panel that runs from
  // 22.5 to 39.
  for (int i = 0; i < 3; ++i) {
    const double y = 26 + 4.5 * i;
    cairo_move_to(cr, cx, y - 1.8);
    cairo_line_to(cr, cx + 2, y);
    cairo_line_to(cr, cx, y + 1.8);
    cairo_line_to(cr, cx - 2, y);
    cairo_close_path(cr);
    SetColour(cr, face == 12 ? kInk : trim);
    cairo_fill(cr);
  }
}

// One half of a court card: a bust in the traditional red, blue and yellow,
// in a 51 x 39 box whose bottom edge is the card's middle.
static void DrawCourtHalf(cairo_t* cr, int suit, int face) {
  const double cx = 25.5;
  // Robe and trim swap colours with the parity of suit + face. In suit 0 the jack (10) and king
  // (12) wear blue and the queen (11) red; in suit 1 it is the reverse.
  const Colour robe = (suit + face) % 2 ? kCourtRed : kCourtBlue;
  const Colour trim = (suit + face) % 2 ? kCourtBlue : kCourtRed;
  const Colour hair = face == 11 ? Colour{236, 180, 60} : Colour{150, 92, 40};
  if (face == 11) {  // the queen's veil falls behind her head
    cairo_move_to(cr, cx - 10, 24);
    cairo_curve_to(cr, cx - 12, 10, cx - 8, 4, cx, 4);
    cairo_curve_to(cr, cx + 8, 4, cx + 12, 10, cx + 10, 24);
    cairo_close_path(cr);
    OutlinedFill(cr, trim);
  }
  DrawRobe(cr, face, robe, trim);
  // The hair is a larger ellipse behind the face, so what remains visible is a rim around it.
  Ellipse(cr, cx, 14, 8, 8.5);
  OutlinedFill(cr, hair);
  Ellipse(cr, cx, 14.5, 5.8, 7);
  OutlinedFill(cr, kSkin);
  if (face == 12) {  // beard
    cairo_move_to(cr, cx - 5.6, 15.5);
    cairo_curve_to(cr, cx - 5, 25, cx + 5, 25, cx + 5.6, 15.5);
    cairo_curve_to(cr, cx + 2, 19.5, cx - 2, 19.5, cx - 5.6, 15.5);
    cairo_close_path(cr);
    OutlinedFill(cr, hair);
  }
  // The collar comes after the face and beard to cover the chin and the beard's tip where they
  // meet the robe.
  Ellipse(cr, cx, 22.3, 7.5, 1.8);
  OutlinedFill(cr, {250, 248, 240});
  SetColour(cr, kInk);
  Ellipse(cr, cx - 2.2, 13.5, 0.75, 0.75);
  Ellipse(cr, cx + 2.2, 13.5, 0.75, 0.75);
  cairo_fill(cr);
  cairo_move_to(cr, cx, 14);
  cairo_line_to(cr, cx - 0.8, 16.3);
  cairo_line_to(cr, cx + 0.3, 16.5);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  SetColour(cr, {190, 40, 40});
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, cx - 1.6, 18.2);
  cairo_line_to(cr, cx + 1.6, 18.2);
  cairo_stroke(cr);
  DrawHeadwear(cr, face, cx);
  DrawCourtItem(cr, face);
  FillSuit(cr, suit, face == 12 ? 44 : 7, 6, 7);
}

static void DrawCourt(cairo_t* cr, int suit, int face) {
  const double fx = 15, fy = 10, fw = 51, fh = 78;
  cairo_save(cr);
  cairo_rectangle(cr, fx, fy, fw, fh);
  SetColour(cr, {255, 252, 236});
  cairo_fill_preserve(cr);
  // Clipping to the panel cuts off whatever the figures push past its edge. The path was preserved
  // by the fill and is used up here.
  cairo_clip(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      // The second half is the first turned about the panel's centre; both have their bottom edge
      // at y 39, half of the panel's 78, so they meet in the middle.
      cairo_translate(cr, fx + fw, fy + fh);
      cairo_rotate(cr, M_PI);
    } else {
      cairo_translate(cr, fx, fy);
    }
    DrawCourtHalf(cr, suit, face);
    cairo_restore(cr);
  }
  // Lifts the clip, without which the corner indices that DrawCard adds later would be cut away,
  // as they lie outside the panel.
  cairo_restore(cr);
  SetColour(cr, kCourtBlue);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, fx + 0.5, fy + 0.5, fw - 1, fh - 1);
  cairo_stroke(cr);
  cairo_move_to(cr, fx, fy + fh / 2);
  cairo_line_to(cr, fx + fw, fy + fh / 2);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

static void DrawBack(cairo_t* cr) {
  const Colour red = {150, 18, 32};
  const Colour gold = {226, 182, 80};
  RoundedRectPath(cr, 4, 4, CardUnitsWide - 8, CardUnitsHigh - 8, 3);
  SetColour(cr, red);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  SetColour(cr, {196, 58, 70});
  cairo_set_line_width(cr, 0.9);
  // Each d starts one line leaning right and one leaning left. The range reaches a card height
  // beyond both sides so that slanted lines entering from there still fill the lower corners; the
  // clip trims the excess.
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

// Draws one card in card units. The code must be CardBackCode or 0 to 51, made up as suit * 13 +
// face, with face 0 the ace and 10 to 12 jack, queen and king: 38 gives suit 2, face 12, a king.
void DrawCard(cairo_t* cr, int code) {
  RoundedRectPath(cr, 0.4, 0.4, CardUnitsWide - 0.8, CardUnitsHigh - 0.8, 4);
  SetColour(cr, kPaper);
  cairo_fill_preserve(cr);
  SetColour(cr, {150, 150, 150});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Tested before the code is split, because the back has no suit or face and gets no indices.
  if (code == CardBackCode) {
    DrawBack(cr);
    return;
  }
  const int suit = code / 13;
  const int face = code % 13;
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
    DrawCourt(cr, suit, face);
  } else {
    // The table starts at the 2, which is face 1, so the 10 (face 9) uses entry 8.
    const PipLayout& p = kPips[face - 1];
    for (int i = 0; i < p.count; ++i) DrawPip(cr, suit, p.xy[i][0], p.xy[i][1], 15);
  }
  DrawIndices(cr, suit, face);
}

// Returns a new surface that the caller must destroy.
cairo_surface_t* CardCanvas(const ArtGeometry& g, int code) {
  cairo_surface_t* canvas = NewCanvas(g.cardWidth, g.cardHeight, CardEdgeColour);
  cairo_t* cr = cairo_create(canvas);
  cairo_rectangle(cr, 0, 0, g.cardWidth - 1, g.cardHeight - 1);  // keep the edge dark
  cairo_clip(cr);
  // Set after the clip, so the clip stays on whole pixels while the card shrinks to fit the area
  // inside it.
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
    // Offsets the card to its cell. Outside the card's own surface the source is transparent, so
    // painting leaves the other cells as they are.
    cairo_set_source_surface(cr, card, cell.left, cell.top);
    cairo_paint(cr);
    cairo_surface_destroy(card);
  }
  cairo_destroy(cr);
  cairo_surface_t* back = CardCanvas(g, CardBackCode);
  cairo_surface_t* backPicture = CropCanvas(back, 0, 0, g.backWidth, g.backHeight);
  // A failed sheet write skips the back picture; the surfaces are released either way. With an
  // idOffset of 400 the ids are 538 and 539.
  const bool ok =
      WriteCanvas(138 + g.idOffset, sheet) && WriteCanvas(139 + g.idOffset, backPicture);
  cairo_surface_destroy(backPicture);
  cairo_surface_destroy(back);
  cairo_surface_destroy(sheet);
  return ok;
}
