/*
 * Makes the pictures that are laid over the table: button faces, the hold marker, the lamp and the
 * bet strips, with their masks. Buttons, marker and lamp begin with pixels taken from the finished
 * background, so that must be drawn first; the strips repaint the poster's ground and header
 * instead. For marker, lamp and strips, one shape function yields a coverage mask, which whitens
 * the picture outside it and is also written out. Failures are gathered in a flag, so one failed
 * picture does not stop the later ones.
 */
#include "art/table_sprites.h"

#include <cmath>
#include <vector>

#include "art/art_canvas.h"
#include "art/art_output.h"
#include "art/table_background.h"

// The order is fixed by the picture numbers, since WriteButtons adds the state to a button's first
// number.
enum { StateUp, StatePressed, StateDisabled };

struct ButtonLook {
  Colour cap;
  Colour text;
  const char* lines[2];
};
// Indexed like ArtGeometry's buttonX and buttonWidth, so the entries must keep the order of the
// buttons.
static const ButtonLook kButtons[ButtonCount] = {
    {{246, 186, 24}, {60, 30, 0}, {"BET", "ONE"}},
    {{214, 36, 32}, {255, 244, 220}, {"BET", "MAX"}},
    {{34, 164, 62}, {240, 255, 236}, {"DEAL", "DRAW"}},
};

// Draws from the outside in: metal rim, dark well, coloured cap, then two lines of text. The state
// changes the cap's colour, place, size and shading, while rim and well stay the same.
static void DrawButtonFace(cairo_t* cr, const ButtonLook& look, int state, double cx, double cy,
                           double radius, double s) {
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  FillGradient(cr, cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius),
               {{0, {242, 242, 247}}, {0.5, {153, 158, 168}}, {1, {64, 66, 76}}}, true);
  SetColour(cr, {20, 20, 24});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, radius - 3 * s, 0, 2 * M_PI);
  SetColour(cr, {16, 14, 14});
  cairo_fill(cr);

  Colour cap = look.cap;
  Colour text = look.text;
  if (state == StateDisabled) {
    // Most of the hue is drained, then the result darkened: the yellow 246, 186, 24 has a grey of
    // 152, mixes to about 190, 166, 101 and ends near 85, 75, 45.
    const int grey = (cap.r + cap.g + cap.b) / 3;
    cap = ScaleColour(MixColour(cap,
                                {static_cast<uint8_t>(grey), static_cast<uint8_t>(grey),
                                 static_cast<uint8_t>(grey)},
                                0.6),
                      0.45);
    // engraved: darker than the cap, with a light lower edge to read by
    text = ScaleColour(cap, 0.42);
  }
  const bool pressed = state == StatePressed;
  const double push = pressed ? 2 * s : 0;
  // Pressed, the cap is 1 unit smaller and 2 lower. Its lower edge then lies 3.5 units inside the
  // rim's radius, still within the well, which begins at 3.
  const double r = radius - (pressed ? 5.5 : 4.5) * s;
  const double x = cx, y = cy + push;
  if (pressed) cap = ScaleColour(cap, 0.8);
  // Pressing reverses the shading: the upper left becomes darker than the cap and the edge
  // lighter, so the cap looks hollow instead of domed.
  const Colour light = pressed ? ScaleColour(cap, 0.75) : MixColour(cap, {255, 255, 255}, 0.55);
  const Colour dark = pressed ? ScaleColour(cap, 1.1) : ScaleColour(cap, 0.6);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  FillGradient(cr, cairo_pattern_create_radial(x - r * 0.35, y - r * 0.45, r * 0.1, x, y, r),
               {{0, light}, {0.55, cap}, {1, dark}});
  if (pressed) {  // the rim's shadow falls on the sunken cap
    // The two circles run in opposite directions, so they cancel where they overlap and the fill
    // is left with the thin crescents between them.
    cairo_arc(cr, x, y - 2.5 * s, r, 0, 2 * M_PI);
    cairo_arc_negative(cr, x, y, r, 2 * M_PI, 0);
    SetColourAlpha(cr, {0, 0, 0}, 0.5);
    cairo_fill(cr);
  } else if (state == StateUp) {
    // A unit circle scaled into a flat ellipse gives the gloss near the cap's top. The old scale
    // is restored before filling, as the path is already in place.
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.1, y - r * 0.55);
    cairo_scale(cr, r * 0.55, r * 0.28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColourAlpha(cr, {255, 255, 255}, 0.35);
    cairo_fill(cr);
  }
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetColourAlpha(cr, {0, 0, 0}, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int line = 0; line < 2; ++line) {
    const double ly = y + (line ? 5.5 : -5.0) * s;
    // Fitted for each line separately; the font stays selected for both the offset copy and the
    // text over it.
    FitFont(cr, SansBold, 10 * s, look.lines[line], 2 * r - 8 * s);
    if (state == StateDisabled) {
      SetColour(cr, MixColour(cap, {255, 255, 255}, 0.3));
      ShowTextCentred(cr, look.lines[line], x + 0.5 * s, ly + 0.7 * s);
    } else {
      SetColourAlpha(cr, {0, 0, 0}, 0.35);
      ShowTextCentred(cr, look.lines[line], x + 0.6 * s, ly + 0.8 * s);
    }
    SetColour(cr, text);
    ShowTextCentred(cr, look.lines[line], x, ly);
  }
}

// For each of `faceLength` face positions, the position of the mask's
// rectangle where the painter shows it: its stretch takes, for mask position
// i, the face position under the pixel's centre, (2i + 1) * face / (2 mask).
// A face position it skips gets its left neighbour's.
static std::vector<int> ShownAt(int faceLength, int maskLength) {
  std::vector<int> shown(faceLength, -1);
  // With 5 face and 4 mask positions, i = 0 to 3 hit 0, 1, 3 and 4; the gap at 2 copies its
  // neighbour, giving 0, 1, 1, 2, 3. Equal lengths map each position to itself. The index stays
  // below faceLength, because (2i + 1) / (2 mask) is less than 1.
  for (int i = 0; i < maskLength; ++i) shown[(2 * i + 1) * faceLength / (2 * maskLength)] = i;
  for (int k = 0; k < faceLength; ++k) {
    if (shown[k] < 0) shown[k] = k > 0 ? shown[k - 1] : 0;
  }
  return shown;
}

// The ground of a face: the background where each of its pixels will show,
// so that the wood around the button meets the table's without a seam.
static cairo_surface_t* FaceGround(const ArtGeometry& g, int b, cairo_surface_t* background) {
  const int w = g.buttonWidth[b], h = g.buttonHeight[b];
  const std::vector<int> columns = ShownAt(w, g.buttonMaskWidth);
  const std::vector<int> rows = ShownAt(h, g.buttonMaskHeight);
  cairo_surface_t* face = NewCanvas(w, h, {0, 0, 0});
  // The loop reads the background's pixels directly, so pending drawing must be finished.
  cairo_surface_flush(background);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      SetCanvasPixel(face, x, y,
                     CanvasPixel(background, g.buttonX[b] + columns[x], g.buttonY + rows[y]));
    }
  }
  cairo_surface_mark_dirty(face);
  return face;
}

static bool WriteButtons(const ArtGeometry& g, cairo_surface_t* background) {
  bool ok = true;
  for (int b = 0; b < ButtonCount; ++b) {
    const int w = g.buttonWidth[b], h = g.buttonHeight[b];
    for (int state = 0; state < 3; ++state) {
      // A fresh ground for each state, or the states would be painted over one another.
      cairo_surface_t* face = FaceGround(g, b, background);
      cairo_t* cr = cairo_create(face);
      DrawButtonFace(cr, kButtons[b], state, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1.5, g.scale);
      cairo_destroy(cr);
      // Three numbers per button: button 1 disabled is 129 + 3 + 2 = 134, plus the set's offset.
      // The write stands before `&& ok`, so it runs even after an earlier failure.
      ok = WriteCanvas(129 + 3 * b + state + g.idOffset, face) && ok;
      cairo_surface_destroy(face);
    }
  }
  return WriteMask(143 + g.idOffset, FullMask(g.buttonMaskWidth, g.buttonMaskHeight)) && ok;
}

// A masked sprite: drawn over the background at (x, y), then whitened
// outside the shape that `shape` fills.
static bool WriteSprite(int id, int maskId, cairo_surface_t* background, int x, int y, int w, int h,
                        void (*shape)(cairo_t*, void*), void (*draw)(cairo_t*, void*),
                        void* context) {
  // The crop supplies the surroundings that show through translucent parts of the drawing. `draw`
  // and `shape` both work in the sprite's own coordinates, with 0, 0 at its corner.
  cairo_surface_t* canvas = CropCanvas(background, x, y, w, h);
  cairo_t* cr = cairo_create(canvas);
  draw(cr, context);
  cairo_destroy(cr);
  const ShapeMask mask = CoverageOf(w, h, shape, context);
  WhitenOutside(canvas, mask);
  // The mask is written only if the picture was.
  const bool ok = WriteCanvas(id, canvas) && WriteMask(maskId, mask);
  cairo_surface_destroy(canvas);
  return ok;
}

// Adds the path without painting it, because it serves both as the mask's shape and as the
// marker's body, which keeps the two aligned.
static void OvalShape(cairo_t* cr, void* context) {
  const ArtGeometry& g = *static_cast<const ArtGeometry*>(context);
  cairo_save(cr);
  cairo_translate(cr, g.holdWidth / 2.0, g.holdHeight / 2.0);
  cairo_scale(cr, g.holdWidth / 2.0 - 0.5, g.holdHeight / 2.0 - 0.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

static void DrawHoldMarker(cairo_t* cr, void* context) {
  const ArtGeometry& g = *static_cast<const ArtGeometry*>(context);
  const double s = g.scale;
  OvalShape(cr, context);
  FillGradient(cr, cairo_pattern_create_linear(0, 0, 0, g.holdHeight),
               {{0, {255, 237, 140}}, {0.5, {250, 194, 41}}, {1, {199, 128, 13}}}, true);
  SetColour(cr, {96, 52, 0});
  cairo_set_line_width(cr, 1.6 * s);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, g.holdWidth / 2.0, g.holdHeight / 2.0);
  // A second, smaller oval forms the pale inner line; restoring the scale before the stroke keeps
  // that line equally thick all round.
  cairo_scale(cr, g.holdWidth / 2.0 - 4 * s, g.holdHeight / 2.0 - 3.5 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColourAlpha(cr, {255, 255, 230}, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  SetFont(cr, SansBold, 16 * s);
  SetColourAlpha(cr, {255, 255, 220}, 0.6);
  ShowTextCentred(cr, "HELD", g.holdWidth / 2.0 + 0.7, g.holdHeight / 2.0 + 0.7);
  SetColour(cr, {150, 20, 10});
  ShowTextCentred(cr, "HELD", g.holdWidth / 2.0, g.holdHeight / 2.0);
}

// The lit lamp: a white-hot star in a halo of its own light. The mask is the
// halo, an oval that fills the lamp's rectangle but its corners; the halo
// fades into the poster's ground, cropped from the background under it.
static void HaloShape(cairo_t* cr, void* context) {
  const ArtGeometry& g = *static_cast<const ArtGeometry*>(context);
  cairo_save(cr);
  cairo_translate(cr, g.lampWidth / 2.0, g.lampHeight / 2.0);
  cairo_scale(cr, g.lampWidth / 2.0 + 0.4, g.lampHeight / 2.0 + 0.4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Ten points 36 degrees apart, outer and inner by turns, with the first at the top. The current
// path must be empty: then the first line_to merely sets the starting point.
static void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

static void DrawLamp(cairo_t* cr, void* context) {
  const ArtGeometry& g = *static_cast<const ArtGeometry*>(context);
  const double cx = g.lampWidth / 2.0, cy = g.lampHeight / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The same radii as in HaloShape, so the glow ends where the mask does.
  cairo_scale(cr, g.lampWidth / 2.0 + 0.4, g.lampHeight / 2.0 + 0.4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Filled before the restore, unlike the other ovals, so that the round gradient is stretched to
  // the lamp's shape too.
  FillGradient(cr, cairo_pattern_create_radial(0, 0, 0, 0, 0, 1),
               {{0, {255, 250, 210}, 1},
                {0.5, {255, 200, 50}, 1},
                {0.8, {255, 140, 20}, 0.7},
                {1, {240, 90, 0}, 0.15}});
  cairo_restore(cr);
  const double outer = g.lampHeight / 2.0 + 0.3 * g.scale;
  // A five-pointed star reaches down just 0.81 of its upward reach, so its centre is lowered
  // slightly to look balanced.
  StarPath(cr, cx, cy + 0.6 * g.scale, outer, outer * 0.46);
  FillGradient(cr, cairo_pattern_create_radial(cx, cy, 0.5, cx, cy, outer),
               {{0, {255, 255, 252}}, {0.5, {255, 252, 200}}, {1, {255, 232, 110}}}, true);
  SetColourAlpha(cr, {160, 50, 0}, 0.85);
  cairo_set_line_width(cr, 0.7 * g.scale);
  cairo_stroke(cr);
}

static void DiscsShape(cairo_t* cr, void* context) {
  const ArtGeometry& g = *static_cast<const ArtGeometry*>(context);
  for (int column = 0; column < 5; ++column) {
    cairo_new_sub_path(cr);
    // Column centres are table positions; subtracting panelX makes them positions within the
    // strip.
    cairo_arc(cr, CoinColumnCentre(g, column) - g.panelX, g.panelHeight / 2.0,
              g.panelHeight / 2.0 - 0.25, 0, 2 * M_PI);
  }
}

// Six strips, for bets 0 to 5, take numbers 146 to 151 and share mask 152, since the discs do not
// move with the bet.
static bool WriteBetPanels(const ArtGeometry& g) {
  const ShapeMask mask =
      CoverageOf(g.panelWidth, g.panelHeight, DiscsShape, const_cast<ArtGeometry*>(&g));
  bool ok = WriteMask(152 + g.idOffset, mask);
  for (int bet = 0; bet <= 5; ++bet) {
    cairo_surface_t* strip = NewCanvas(g.panelWidth, g.panelHeight, {255, 255, 255});
    cairo_t* cr = cairo_create(strip);
    // Brings the table point (panelX, panelY) to the strip's corner, so the poster's own drawing
    // code can be used unchanged.
    cairo_translate(cr, -g.panelX, -g.panelY);
    DrawPosterGround(cr, g);
    DrawCoinHeader(cr, g, bet);
    cairo_destroy(cr);
    WhitenOutside(strip, mask);
    ok = WriteCanvas(146 + bet + g.idOffset, strip) && ok;
    cairo_surface_destroy(strip);
  }
  return ok;
}

bool WriteTableSprites(const ArtGeometry& g, cairo_surface_t* background) {
  // The callbacks take a plain void pointer; they cast it back to const and just read it.
  void* geometry = const_cast<ArtGeometry*>(&g);
  bool ok = WriteButtons(g, background);
  // One marker picture serves the set, with its surroundings cropped at hold place 2; the lamp
  // below likewise takes its ground from row 9.
  ok = WriteSprite(140 + g.idOffset, 141 + g.idOffset, background, g.holdX[2], g.holdY, g.holdWidth,
                   g.holdHeight, OvalShape, DrawHoldMarker, geometry) &&
       ok;
  ok = WriteSprite(144 + g.idOffset, 145 + g.idOffset, background, g.lampX, g.lampY[9], g.lampWidth,
                   g.lampHeight, HaloShape, DrawLamp, geometry) &&
       ok;
  return WriteBetPanels(g) && ok;
}
