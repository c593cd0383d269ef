/*
 * Draws two pictures from scratch with cairo and writes them out under the numbers 2001 and 2003.
 * Each writer makes its own canvas and paints from back to front: wood first, then the light or
 * the green panel, then lettering and ornaments, since later paint covers earlier. They share the
 * title lettering and the gold colour. Each frees its context and canvas before handing back the
 * result of the write.
 */
#include "art/title_pictures.h"

#include <cmath>

#include "art/art_canvas.h"
#include "art/art_output.h"
#include "art/card_faces.h"
#include "art/suit_shapes.h"

static const Colour kGold = {236, 192, 84};

// Horizontal planks, each its own cut of the grain, with dark joints and
// nail heads.
static void DrawBoards(cairo_surface_t* canvas, int w, int h, int planks) {
  // Rounded up so that the planks reach the bottom edge, the last one being cut to what is left.
  // The splash gives (354 + 5) / 6 = 59, and six planks of 59 fill its 354 rows exactly.
  const int plank = (h + planks - 1) / planks;
  for (int i = 0; i < planks; ++i) {
    const int y = i * plank;
    // The offsets move with i, and the last factor cycles through 0.80, 0.92 and 1.04, so
    // neighbouring planks differ.
    FillWood(canvas, 0, y, w, std::min(plank, h - y), 137.0 * i, 53.0 * i + 400, 1.0,
             0.8 + 0.12 * (i % 3));
  }
  cairo_t* cr = cairo_create(canvas);
  // Joints wait until all the wood is down, because each straddles two planks: with planks of 59
  // the first covers rows 58 and 59, and the second plank would paint over its lower half.
  // Starting at 1 leaves the top edge without a joint.
  for (int i = 1; i < planks; ++i) {
    cairo_rectangle(cr, 0, i * plank - 1, w, 2);
    SetColourAlpha(cr, {10, 4, 0}, 0.85);
    cairo_fill(cr);
  }
  for (int i = 0; i < planks; ++i) {
    for (double x : {14.0, w - 14.0}) {
      cairo_arc(cr, x, i * plank + plank / 2.0, 2.5, 0, 2 * M_PI);
      SetColour(cr, {60, 56, 52});
      cairo_fill(cr);
      // A smaller, lighter dot, shifted up and to the left, makes the head look round and lit from
      // that corner.
      cairo_arc(cr, x - 0.7, i * plank + plank / 2.0 - 0.7, 1, 0, 2 * M_PI);
      SetColour(cr, {150, 146, 140});
      cairo_fill(cr);
    }
  }
  cairo_destroy(cr);
}

// Gold lettering with a dark outline and a drop shadow.
static void DrawTitle(cairo_t* cr, const char* text, double cx, double cy, double size, double w) {
  // The font must be set before the text is measured, as the extents depend on it.
  FitFont(cr, ScriptFace, size, text, w);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // Centres the inked shape, not the advance box, on (cx, cy). With cx 312, a bearing of 4 and a
  // width of 500, x is 58, so the ink runs from 62 to 562.
  const double x = cx - e.x_bearing - e.width / 2, y = cy - e.y_bearing - e.height / 2;
  cairo_move_to(cr, x + 3, y + 4);
  cairo_text_path(cr, text);
  SetColourAlpha(cr, {0, 0, 0}, 0.55);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  // The gradient spans just the height of the ink. The stroke below outlines this same path, so
  // the fill has to leave it in place, which is what the final true is for.
  FillGradient(cr, cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy + e.height / 2),
               {{0, {255, 242, 178}}, {0.5, {242, 189, 61}}, {1, {178, 112, 20}}}, true);
  SetColour(cr, {60, 24, 0});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

static void DrawFannedHand(cairo_t* cr, double pivotX, double pivotY, double scale) {
  // The ace is 26, at the low end of the spades' run and not after the king's 38.
  static const int kHand[5] = {35, 36, 37, 38, 26};  // ten to ace of spades
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    // Cairo applies the last transform to the points first, so read these upwards: scale the card,
    // centre it with its top edge 250 pixels above the pivot, turn it, then move it to the pivot.
    // The turns go from -0.34 to 0.34 radians, and the middle card stands upright. The save and
    // restore keep one card's turn from adding to the next.
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, (i - 2) * 0.17);
    cairo_translate(cr, -CardUnitsWide * scale / 2, -250);
    cairo_scale(cr, scale, scale);
    RoundedRectPath(cr, 2, 3, CardUnitsWide, CardUnitsHigh, 4);
    SetColourAlpha(cr, {0, 0, 0}, 0.4);
    cairo_fill(cr);
    DrawCard(cr, kHand[i]);
    cairo_restore(cr);
  }
}

static bool WriteSplash() {
  const int w = 624, h = 354;
  cairo_surface_t* canvas = NewCanvas(w, h, {0, 0, 0});
  DrawBoards(canvas, w, h, 6);
  cairo_t* cr = cairo_create(canvas);
  cairo_rectangle(cr, 0, 0, w, h);
  // A faint warm glow fades into a dark edge. The radius of 374.4 just passes the farthest
  // corners, about 368 pixels from the centre, so the darkening grows all the way out.
  FillGradient(cr, cairo_pattern_create_radial(w / 2.0, h * 0.45, 20, w / 2.0, h * 0.45, w * 0.6),
               {{0, {255, 217, 128}, 0.18}, {1, {0, 0, 0}, 0.45}});
  DrawTitle(cr, "Tallowmere Poker", w / 2.0, 62, 70, w - 60);
  SetFont(cr, SerifBold, 22);
  SetColourAlpha(cr, {0, 0, 0}, 0.6);
  ShowTextCentred(cr, "J A C K S   O R   B E T T E R", w / 2.0 + 2, 124);
  SetColour(cr, {250, 238, 210});
  ShowTextCentred(cr, "J A C K S   O R   B E T T E R", w / 2.0, 122);
  // The pivot lies 76 pixels below the picture's bottom edge, which puts the middle card's top at
  // 430 - 250 = 180, under the subtitle.
  DrawFannedHand(cr, w / 2.0, 430, 1.15);
  SetFont(cr, SansBold, 15);
  SetColourAlpha(cr, {0, 0, 0}, 0.6);
  ShowTextAt(cr, "Version 1.0", w - 27, h - 17, 2);
  SetColour(cr, kGold);
  ShowTextAt(cr, "Version 1.0", w - 28, h - 18, 2);
  // A stroke lies half on each side of its path, so a width of 3 at an inset of 1.5 covers exactly
  // the outer three pixels. It comes last to frame everything else.
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
  SetColour(cr, {30, 14, 4});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_destroy(cr);
  const bool ok = WriteCanvas(2001, canvas);
  cairo_surface_destroy(canvas);
  return ok;
}

// A thin gold rule with a diamond in its middle, between the title and the
// notes.
static void DrawRule(cairo_t* cr, double cx, double y, double halfWidth) {
  // Both halves form one path and take one stroke; the 16-pixel gap between them leaves room for
  // the diamond.
  cairo_move_to(cr, cx - halfWidth, y);
  cairo_line_to(cr, cx - 8, y);
  cairo_move_to(cr, cx + 8, y);
  cairo_line_to(cr, cx + halfWidth, y);
  SetColourAlpha(cr, kGold, 0.75);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SetColour(cr, {230, 50, 50});
  SuitPath(cr, Diamonds, cx, y, 10);
  cairo_fill(cr);
}

static bool WriteAbout() {
  const int w = 421, h = 244;
  cairo_surface_t* canvas = NewCanvas(w, h, {0, 0, 0});
  FillWood(canvas, 0, 0, w, h, 900, 300, 1.0, 0.9);
  cairo_t* cr = cairo_create(canvas);
  RoundedRectPath(cr, 10, 10, w - 20, h - 20, 10);
  FillGradient(cr, cairo_pattern_create_radial(w / 2.0, h / 2.0, 10, w / 2.0, h / 2.0, w * 0.6),
               {{0, {23, 107, 61}}, {1, {8, 56, 33}}});
  // The half-pixel inset puts the one-pixel line squarely on a pixel row or column, so it stays
  // sharp.
  RoundedRectPath(cr, 16.5, 16.5, w - 33, h - 33, 6);
  SetColourAlpha(cr, kGold, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  DrawTitle(cr, "Tallowmere Poker", w / 2.0, 50, 46, w - 80);
  SetFont(cr, SerifBold, 13);
  SetColour(cr, {250, 238, 210});
  ShowTextCentred(cr, "J A C K S   O R   B E T T E R", w / 2.0, 91);
  SetFont(cr, SansBold, 13);
  SetColour(cr, kGold);
  ShowTextCentred(cr, "Version 1.0", w / 2.0, 111);
  DrawRule(cr, w / 2.0, 129, 120);
  // the publisher's notes: who made the game, for whom, and when
  SetFont(cr, SansRegular, 12.5);
  SetColour(cr, {236, 242, 230});
  ShowTextCentred(cr, "Made by the Tallowmere Poker team", w / 2.0, 150);
  ShowTextCentred(cr, "for everyone who likes a hand of video poker at home.", w / 2.0, 168);
  SetFont(cr, SansRegular, 11.5);
  SetColour(cr, {200, 220, 204});
  ShowTextCentred(cr, "Copyright \xC2\xA9 2026 The Tallowmere Poker team", w / 2.0, 189);
  for (int i = 0; i < 4; ++i) {
    // Even places hold the red suits. The black suits are drawn near-white to show against the
    // dark green. The offsets -27, -9, 9 and 27 centre the row.
    SetColour(cr, i % 2 ? Colour{235, 235, 235} : Colour{230, 50, 50});
    const int suit = i == 0 ? Hearts : i == 1 ? Spades : i == 2 ? Diamonds : Clubs;
    SuitPath(cr, suit, w / 2.0 + (i - 1.5) * 18, 205, 10);
    cairo_fill(cr);
  }
  SetFont(cr, SansItalic, 10.5);
  SetColourAlpha(cr, kGold, 0.85);
  ShowTextCentred(cr, "click to close", w / 2.0, 219);
  cairo_destroy(cr);
  const bool ok = WriteCanvas(2003, canvas);
  cairo_surface_destroy(canvas);
  return ok;
}

// A failed splash ends the work: the About picture is then not attempted.
bool WriteTitlePictures() { return WriteSplash() && WriteAbout(); }
