/*
 * Paints the table from back to front on one canvas: wood, felt, badge, name plate, poster, card
 * places, meter bar and button places. Large boxes are given in unscaled units and multiplied by
 * the set's scale, while lamps, cards, meter fields and buttons are taken from ArtGeometry in
 * table pixels. Most steps draw through a shared cairo context; the felt's grain and the final
 * column repair work on the canvas itself, so their place in the order matters.
 */
#include "art/table_background.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/game_state.h"
#include "art/art_canvas.h"
#include "art/card_faces.h"
#include "art/suit_shapes.h"

static const Colour kFeltCentre = {22, 108, 60};
static const Colour kFeltEdge = {8, 60, 34};
static const Colour kGold = {232, 190, 84};
static const Colour kDarkGold = {140, 100, 36};
static const Colour kPosterNavy = {18, 30, 104};
static const Colour kPosterText = {255, 222, 70};
// The row labels and payouts, a little dimmer than the lit lamp beside them.
static const Colour kRowText = {226, 194, 88};
static const Colour kTopRowText = {238, 232, 216};
// Polished gold, light at the top left: the badge ring and the poster frame.
static const std::initializer_list<GradientStop> kGoldRamp = {
    {0, {255, 230, 140}}, {0.5, {204, 153, 51}}, {1, {115, 77, 20}}};

// The row labels of the pay-table poster, by hand rank.
static const char* const kRankLabels[HandRankCount] = {
    "",      "JACKS OR BETTER", "TWO PAIRS",      "THREE OF A KIND", "STRAIGHT",
    "FLUSH", "FULL HOUSE",      "FOUR OF A KIND", "STRAIGHT FLUSH",  "ROYAL FLUSH",
};
// In the order of ArtGeometry's meterField, which DrawMeterBar walks with the same index.
static const char* const kMeterLabels[3] = {"Bankroll", "Paid", "Bet"};

// Position and size in fractional pixels, unlike Rect, which holds four edges.
struct Box {
  double x, y, w, h;
};

// Converts unscaled layout units to pixels: at scale 1.5 the felt's 12, 12, 616, 402 becomes 18,
// 18, 924, 603.
static Box Scaled(const ArtGeometry& g, double x, double y, double w, double h) {
  return {x * g.scale, y * g.scale, w * g.scale, h * g.scale};
}

static Box FeltBox(const ArtGeometry& g) { return Scaled(g, 12, 12, 616, 402); }
static Box PosterBox(const ArtGeometry& g) { return Scaled(g, 208, 16, 384, 220); }

// The poster less its gold frame, 4 units on each side: at scale 1 the body is 212, 20, 376, 212.
static Box PosterBody(const ArtGeometry& g) {
  const Box p = PosterBox(g);
  const double inset = 4 * g.scale;
  return {p.x + inset, p.y + inset, p.w - 2 * inset, p.h - 2 * inset};
}

// Fills the felt, roughens it, then draws three outlines. The grain comes before the outlines so
// that they stay even.
static void DrawFelt(cairo_surface_t* canvas, cairo_t* cr, const ArtGeometry& g) {
  const Box f = FeltBox(g);
  RoundedRectPath(cr, f.x, f.y, f.w, f.h, 14 * g.scale);
  FillGradient(cr,
               cairo_pattern_create_radial(g.width / 2.0, g.height * 0.45, 0, g.width / 2.0,
                                           g.height * 0.45, g.width * 0.62),
               {{0, kFeltCentre}, {1, kFeltEdge}});
  // The gradient must be in the pixels before the grain alters them.
  cairo_surface_flush(canvas);
  AddGrain(canvas, static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w),
           static_cast<int>(f.h), 3, 77);
  // The rail: a dark lip where the wood meets the felt, a gold pinstripe.
  RoundedRectPath(cr, f.x, f.y, f.w, f.h, 14 * g.scale);
  SetColourAlpha(cr, {20, 8, 2}, 0.8);
  // The stroke is centred on the felt's edge, so half of it lies on the wood.
  cairo_set_line_width(cr, 3 * g.scale);
  cairo_stroke(cr);
  // Grown by 2.5 units on each side, hence 5 in width and height, which puts the pinstripe on the
  // wood.
  RoundedRectPath(cr, f.x - 2.5 * g.scale, f.y - 2.5 * g.scale, f.w + 5 * g.scale,
                  f.h + 5 * g.scale, 16 * g.scale);
  SetColourAlpha(cr, {255, 210, 150}, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The gold bead hugs the lip, below the hold-marker places, so that a
  // marker always sits on clean felt.
  const double bead = 2.5 * g.scale;
  RoundedRectPath(cr, f.x + bead, f.y + bead, f.w - 2 * bead, f.h - 2 * bead, 12 * g.scale);
  SetColourAlpha(cr, kGold, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Concentric discs painted from large to small, each leaving a ring of the one before: gold from
// radius 62 to 57, navy down to 43, then the red centre. The shadow goes first so that the disc
// covers all but its lower right edge.
static void DrawBadge(cairo_t* cr, const ArtGeometry& g) {
  const double s = g.scale;
  const double cx = 108 * s, cy = 94 * s, r = 62 * s;
  cairo_arc(cr, cx + 2 * s, cy + 3 * s, r, 0, 2 * M_PI);
  SetColourAlpha(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  FillGradient(cr, cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r), kGoldRamp);
  cairo_arc(cr, cx, cy, r - 5 * s, 0, 2 * M_PI);
  SetColour(cr, {16, 24, 70});
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    // Starts at the top and goes clockwise in eighths of a turn. Suits repeat after four, so
    // opposite places match: hearts at top and bottom, spades at right and left.
    const double a = -M_PI / 2 + i * M_PI / 4;
    const int suit = i % 4;
    // Brighter than SuitColour, whose near-black would hardly show on the navy ring.
    SetColour(cr, suit == Hearts || suit == Diamonds ? Colour{230, 50, 50} : Colour{240, 240, 240});
    // Radius 50 is the middle of the navy ring, which is 14 units wide and so holds symbols 11
    // high.
    SuitPath(cr, suit, cx + std::cos(a) * (r - 12 * s), cy + std::sin(a) * (r - 12 * s), 11 * s);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r - 19 * s, 0, 2 * M_PI);
  // The final true keeps the path, so that the gold stroke below can outline the same disc.
  FillGradient(cr, cairo_pattern_create_radial(cx - 10 * s, cy - 12 * s, 2 * s, cx, cy, 44 * s),
               {{0, {217, 41, 41}}, {1, {107, 8, 13}}}, true);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  // The spade spans cy - 14 to cy + 26, which leaves room for the crown, whose base is at cy - 16.
  SuitPath(cr, Spades, cx, cy + 6 * s, 40 * s);
  SetColour(cr, {14, 14, 18});
  cairo_fill_preserve(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  // a small crown over the spade
  const double ty = cy - 22 * s;
  // From the lower left corner over three peaks, the middle one 3 units higher than the others, to
  // the lower right.
  cairo_move_to(cr, cx - 10 * s, ty + 6 * s);
  cairo_line_to(cr, cx - 12 * s, ty - 5 * s);
  cairo_line_to(cr, cx - 5 * s, ty);
  cairo_line_to(cr, cx, ty - 8 * s);
  cairo_line_to(cr, cx + 5 * s, ty);
  cairo_line_to(cr, cx + 12 * s, ty - 5 * s);
  cairo_line_to(cr, cx + 10 * s, ty + 6 * s);
  cairo_close_path(cr);
  SetColour(cr, {255, 208, 70});
  cairo_fill_preserve(cr);
  SetColour(cr, {110, 70, 10});
  cairo_set_line_width(cr, 0.8 * s);
  cairo_stroke(cr);
}

// Layers a shadow, the plate, an engraved line and four screws. The caller adds the lettering
// afterwards, since the plate would cover it.
static void DrawBrassPlate(cairo_t* cr, const ArtGeometry& g, Box b) {
  const double s = g.scale;
  RoundedRectPath(cr, b.x + 2 * s, b.y + 3 * s, b.w, b.h, 6 * s);
  SetColourAlpha(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  RoundedRectPath(cr, b.x, b.y, b.w, b.h, 6 * s);
  FillGradient(cr, cairo_pattern_create_linear(0, b.y, 0, b.y + b.h),
               {{0, {250, 219, 133}}, {0.45, {219, 168, 71}}, {1, {158, 107, 36}}});
  RoundedRectPath(cr, b.x + 4 * s, b.y + 4 * s, b.w - 8 * s, b.h - 8 * s, 3 * s);
  SetColourAlpha(cr, {90, 56, 10}, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double screws[4][2] = {{b.x + 8 * s, b.y + 8 * s},
                               {b.x + b.w - 8 * s, b.y + 8 * s},
                               {b.x + 8 * s, b.y + b.h - 8 * s},
                               {b.x + b.w - 8 * s, b.y + b.h - 8 * s}};
  for (const auto& sc : screws) {
    cairo_arc(cr, sc[0], sc[1], 2 * s, 0, 2 * M_PI);
    SetColour(cr, {120, 84, 30});
    cairo_fill(cr);
  }
}

static void DrawNamePlate(cairo_t* cr, const ArtGeometry& g) {
  const double s = g.scale;
  const Box b = Scaled(g, 22, 170, 172, 64);
  DrawBrassPlate(cr, g, b);
  const double cx = b.x + b.w / 2;
  FitFont(cr, ScriptFace, 23 * s, "Tallowmere Poker", b.w - 22 * s);
  SetColourAlpha(cr, {255, 240, 200}, 0.7);
  // A pale copy slightly down and to the right, with the dark text over it, makes the letters look
  // cut into the brass.
  ShowTextCentred(cr, "Tallowmere Poker", cx + 0.8 * s, b.y + 25 * s + 0.8 * s);
  SetColour(cr, {70, 30, 6});
  ShowTextCentred(cr, "Tallowmere Poker", cx, b.y + 25 * s);
  FitFont(cr, SerifBold, 12 * s, "JACKS OR BETTER", b.w - 40 * s);
  SetColour(cr, {128, 16, 16});
  ShowTextCentred(cr, "JACKS OR BETTER", cx, b.y + 47 * s);
}

// Works in table coordinates; a caller with a smaller canvas has to translate the context first.
void DrawPosterGround(cairo_t* cr, const ArtGeometry& g) {
  const Box b = PosterBody(g);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  SetColour(cr, kPosterNavy);
  cairo_fill(cr);
}

void DrawCoinHeader(cairo_t* cr, const ArtGeometry& g, int marked) {
  const double cy = g.panelY + g.panelHeight / 2.0;
  // The margin keeps the ring inside the strip: at scale 1 and a height of 20, r is 9.25, the disc
  // 8.65, and the stroke's outer edge 9.3 of the 10 available.
  const double r = g.panelHeight / 2.0 - 0.75;
  for (int column = 0; column < 5; ++column) {
    const double cx = CoinColumnCentre(g, column);
    // Columns count from 0 and `marked` from 1, so a `marked` of 0 lights no column.
    const bool lit = column + 1 == marked;
    cairo_arc(cr, cx, cy, r - 0.6, 0, 2 * M_PI);
    SetColour(cr, lit ? Colour{214, 24, 24} : Colour{10, 16, 60});
    cairo_fill_preserve(cr);
    SetColour(cr, lit ? Colour{255, 236, 160} : kGold);
    cairo_set_line_width(cr, 1.3 * g.scale);
    cairo_stroke(cr);
    // One character and its terminator; column 0 gives "1" and column 4 gives "5".
    const char digit[2] = {static_cast<char>('1' + column), 0};
    SetFont(cr, SansBold, g.panelHeight * 0.62);
    SetColour(cr, lit ? Colour{255, 255, 255} : kPosterText);
    ShowTextCentred(cr, digit, cx, cy);
  }
}

// Labels and payouts share one size, found in a first pass over the labels. Ranks start at 1
// because rank 0 has an empty label and no row.
static void DrawPayRows(cairo_t* cr, const ArtGeometry& g) {
  const double s = g.scale;
  const double labelX = g.lampX + g.lampWidth + 5 * s;
  // The room between the lamp and the first coin column, with gaps of 5 units before the label and
  // 4 after it.
  const double labelWidth = g.panelX - labelX - 4 * s;
  double size = 11.5 * s;
  for (int rank = 1; rank < HandRankCount; ++rank) {
    size = std::min(size, FitFont(cr, SansBold, size, kRankLabels[rank], labelWidth));
  }
  for (int rank = 1; rank < HandRankCount; ++rank) {
    // The baseline lies 0.36 of the font size below the lamp's middle, which centres the capitals
    // beside the lamp.
    const double baseline = g.lampY[rank] + g.lampHeight / 2.0 + size * 0.36;
    SetFont(cr, SansBold, size);
    // Rank 9 is the royal flush, the last entry of kRankLabels.
    SetColour(cr, rank == 9 ? kTopRowText : kRowText);
    ShowTextAt(cr, kRankLabels[rank], labelX, baseline, 0);
    for (int coins = 0; coins < 5; ++coins) {
      char text[8];
      // Payouts grow evenly with the coins: 4 per coin would read 4, 8, 12, 16, 20. The buffer
      // holds up to seven characters.
      std::snprintf(text, sizeof text, "%d", PayPerCoin[rank] * (coins + 1));
      ShowTextAt(cr, text, CoinColumnCentre(g, coins), baseline, 1);
    }
  }
}

static void DrawPoster(cairo_t* cr, const ArtGeometry& g) {
  const double s = g.scale;
  const Box p = PosterBox(g);
  const Box b = PosterBody(g);
  RoundedRectPath(cr, p.x + 3 * s, p.y + 4 * s, p.w, p.h, 7 * s);
  SetColourAlpha(cr, {0, 0, 0}, 0.4);
  cairo_fill(cr);
  RoundedRectPath(cr, p.x, p.y, p.w, p.h, 7 * s);
  FillGradient(cr, cairo_pattern_create_linear(p.x, p.y, p.x + p.w, p.y + p.h), kGoldRamp);
  // Covers the middle of the gold rectangle, so the gold that remains forms the frame. It must
  // come before everything written on the poster.
  DrawPosterGround(cr, g);
  SetColour(cr, kDarkGold);
  cairo_set_line_width(cr, 1);
  // Moved in by half the line's width, so the line stays wholly inside the body.
  cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
  cairo_stroke(cr);
  SetFont(cr, SerifBold, 13 * s);
  SetColour(cr, kGold);
  ShowTextCentred(cr, "W I N N I N G    H A N D S", b.x + b.w / 2, b.y + 13 * s);
  SetFont(cr, SansBold, 10 * s);
  ShowTextAt(cr, "COINS", g.lampX + g.lampWidth + 5 * s, g.panelY + g.panelHeight / 2.0 + 3.6 * s,
             0);
  // The line covers the second pixel row below the header strip, so a bet strip drawn over the
  // header leaves it intact.
  const double lineY = g.panelY + g.panelHeight + 1.5;
  SetColourAlpha(cr, kGold, 0.8);
  cairo_move_to(cr, b.x + 6 * s, lineY);
  cairo_line_to(cr, b.x + b.w - 6 * s, lineY);
  cairo_stroke(cr);
  SetColourAlpha(cr, {120, 140, 230}, 0.35);
  for (int k = 1; k < 5; ++k) {
    // Four dividers between five equal columns, snapped to a pixel centre: from 400 with a width
    // of 192, the first falls at 438.4 and is drawn at 438.5, one sharp pixel wide.
    const double x = std::floor(g.panelX + g.panelWidth * k / 5.0) + 0.5;
    cairo_move_to(cr, x, lineY + 2);
    cairo_line_to(cr, x, b.y + b.h - 4 * s);
  }
  cairo_stroke(cr);
  // No coin is marked in the background.
  DrawCoinHeader(cr, g, 0);
  DrawPayRows(cr, g);
}

// For each place, a faint rounded outline 3.5 pixels outside the card's rectangle, then the
// rectangle itself in the card edge's colour with square corners.
static void DrawCardPlaces(cairo_t* cr, const ArtGeometry& g) {
  const double s = g.scale;
  for (int place = 0; place < CardPlaceCount; ++place) {
    const double x = g.cardX[place] + 1, y = g.cardY + 1;
    RoundedRectPath(cr, x - 3.5, y - 3.5, g.cardWidth + 7, g.cardHeight + 7, 6 * s);
    SetColourAlpha(cr, {200, 255, 210}, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, g.cardWidth, g.cardHeight);
    SetColour(cr, CardEdgeColour);
    cairo_fill(cr);
  }
}

static void DrawMeterBar(cairo_t* cr, const ArtGeometry& g) {
  const double s = g.scale;
  const Box bar = Scaled(g, 14, 424, 430, 50);
  RoundedRectPath(cr, bar.x, bar.y, bar.w, bar.h, 7 * s);
  SetColour(cr, {14, 12, 12});
  cairo_fill_preserve(cr);
  SetColour(cr, kDarkGold);
  cairo_set_line_width(cr, 2 * s);
  cairo_stroke(cr);
  RoundedRectPath(cr, bar.x + 3 * s, bar.y + 3 * s, bar.w - 6 * s, bar.h - 6 * s, 5 * s);
  SetColourAlpha(cr, kGold, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int m = 0; m < 3; ++m) {
    const Rect f = g.meterField[m];
    // The line runs 1.5 pixels outside the field, which leaves a gap of one pixel between the
    // frame and the black field.
    cairo_rectangle(cr, f.left - 1.5, f.top - 1.5, f.right - f.left + 3, f.bottom - f.top + 3);
    SetColour(cr, {92, 84, 70});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, f.left, f.top, f.right - f.left, f.bottom - f.top);
    SetColour(cr, {0, 0, 0});
    cairo_fill(cr);
    SetFont(cr, SansBold, 13 * s);
    SetColour(cr, kGold);
    // Right-aligned, so labels of different lengths all end 6 units before their fields.
    ShowTextAt(cr, kMeterLabels[m], f.left - 6 * s, (f.top + f.bottom) / 2.0 + 4.6 * s, 2);
  }
}

// A translucent disc, 1 pixel smaller in radius than half the mask's width, darkens the wood where
// a button will sit.
static void DrawButtonPlaces(cairo_t* cr, const ArtGeometry& g) {
  for (int b = 0; b < ButtonCount; ++b) {
    const double cx = g.buttonX[b] + g.buttonMaskWidth / 2.0;
    const double cy = g.buttonY + g.buttonMaskHeight / 2.0;
    cairo_arc(cr, cx, cy, g.buttonMaskWidth / 2.0 - 1, 0, 2 * M_PI);
    SetColourAlpha(cr, {0, 0, 0}, 0.55);
    cairo_fill(cr);
  }
}

// A face wider than its mask is scaled into the mask's rectangle, so its last
// column shows in the mask's last column; repeating that column of the
// background beside it makes the face's last column right for both.
static void RepeatLastFaceColumns(cairo_surface_t* canvas, const ArtGeometry& g) {
  // The copying reads pixels directly, so cairo's drawing must be complete in them.
  cairo_surface_flush(canvas);
  for (int b = 0; b < ButtonCount; ++b) {
    if (g.buttonWidth[b] == g.buttonMaskWidth) continue;
    // The first column right of the mask: with a button at 450 and a mask 60 wide, column 510
    // takes the pixels of 509.
    const int x = g.buttonX[b] + g.buttonMaskWidth;
    // The second test stops at the canvas's lower edge, should a face reach beyond it.
    for (int y = g.buttonY; y < g.buttonY + g.buttonHeight[b] && y < g.height; ++y) {
      SetCanvasPixel(canvas, x, y, CanvasPixel(canvas, x - 1, y));
    }
  }
  cairo_surface_mark_dirty(canvas);
}

// The order is part of the picture: later layers cover or tint earlier ones.
cairo_surface_t* DrawTableBackground(const ArtGeometry& g) {
  cairo_surface_t* canvas = NewCanvas(g.width, g.height, {0, 0, 0});
  FillWood(canvas, 0, 0, g.width, g.height, 0, 0, g.scale, 1.0);
  cairo_t* cr = cairo_create(canvas);
  // light falls on the rail from above
  cairo_rectangle(cr, 0, 0, g.width, g.height);
  // The third value of a stop is its opacity: a warm sheen fades out by mid-height, then shade
  // grows to 0.3 at the bottom.
  FillGradient(cr, cairo_pattern_create_linear(0, 0, 0, g.height),
               {{0, {255, 236, 200}, 0.14}, {0.5, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.3}});
  cairo_rectangle(cr, 0.5, 0.5, g.width - 1, g.height - 1);
  SetColourAlpha(cr, {0, 0, 0}, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  DrawFelt(canvas, cr, g);
  DrawBadge(cr, g);
  DrawNamePlate(cr, g);
  DrawPoster(cr, g);
  DrawCardPlaces(cr, g);
  DrawMeterBar(cr, g);
  DrawButtonPlaces(cr, g);
  cairo_destroy(cr);
  // Has to come last, because it copies finished pixels, including the wood's shading and the
  // button places.
  RepeatLastFaceColumns(canvas, g);
  return canvas;
}
