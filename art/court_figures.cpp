/*
 * Draws the jacks, queens and kings as two identical half figures, the lower one turned upside
 * down. A table gives each card its colours, patterns, pose and held item, and DrawHalf turns one
 * entry into a picture by painting from back to front: things behind the figure, robe, neck,
 * collar, head, headwear, then the item in hand. That order does all the hiding, so moving a step
 * changes what covers what. Coordinates are in half-figure units, with y growing downwards and the
 * figure centred on kCentre.
 */
#include "art/court_figures.h"

#include <cmath>

#include "art/court_parts.h"
#include "art/suit_shapes.h"

// ItemSwordBehindHead and ItemAxe are drawn in two passes, partly by DrawItemBehind and partly by
// DrawItemInFront. The others appear only in front.
enum CourtItem {
  ItemLeaf,
  ItemFlower,
  ItemSwordBehindHead,
  ItemHalberd,
  ItemAxe,
  ItemDagger,
  ItemSceptre,
  ItemSword,
  ItemArrow,
  ItemOrb
};

// The table rows below fill these fields by position, so a field that is added or moved here must
// be changed in all twelve rows too.
struct CourtLook {
  // Chooses the side view of the head, which also goes without the hair drawn behind it.
  bool profile;
  bool mirrored;  // looks to the left
  // The ink is the colour of the pattern on the robe. DrawRobe blends it towards the robe colour,
  // while a raised sleeve uses it at full strength.
  Colour robe, robeInk;
  CourtPattern robePattern;
  Colour panel, panelInk;
  CourtPattern panelPattern;
  // Colours the two bands beside the chest panel and the jack's collar; queens and kings have
  // white collars instead.
  Colour trim;
  Colour hair;
  Colour hat;  // the jack's cap, the queen's veil
  CourtItem item;
};

static const Colour kBrownHair = {156, 92, 38};
static const Colour kDarkHair = {96, 58, 30};
static const Colour kGreyHair = {226, 224, 214};
static const Colour kLeaf = {52, 136, 60};
static const Colour kSteel = {206, 212, 222};
static const Colour kWood = {150, 96, 44};
static const Colour kPaperTint = {255, 251, 236};
// The queen of clubs wears the green that four-colour decks give her suit.
static const Colour kClubGreen = {30, 120, 62};

// By suit (hearts, diamonds, spades, clubs), then jack, queen, king.
static const CourtLook kLooks[4][3] = {
    {
        {true, false, CourtRed, CourtYellow, PatternDots, CourtYellow, CourtRed, PatternChevrons,
         CourtBlue, CourtYellow, CourtBlue, ItemLeaf},
        {false, false, CourtBlue, CourtYellow, PatternLattice, CourtRed, CourtYellow, PatternDots,
         CourtYellow, CourtYellow, CourtRed, ItemFlower},
        {false, false, CourtRed, CourtYellow, PatternLattice, CourtBlue, CourtWhite, PatternDots,
         CourtYellow, CourtYellow, CourtRed, ItemSwordBehindHead},
    },
    {
        {false, false, CourtBlue, CourtRed, PatternStripes, CourtYellow, CourtRed, PatternLattice,
         CourtRed, kBrownHair, CourtRed, ItemHalberd},
        {false, true, CourtRed, CourtYellow, PatternLattice, CourtBlue, CourtYellow,
         PatternChevrons, CourtYellow, CourtYellow, CourtBlue, ItemFlower},
        {true, true, CourtBlue, CourtYellow, PatternDots, CourtRed, CourtYellow, PatternStripes,
         CourtYellow, CourtYellow, CourtRed, ItemAxe},
    },
    {
        {true, true, CourtBlue, CourtYellow, PatternChevrons, CourtRed, CourtYellow, PatternLattice,
         CourtYellow, kBrownHair, CourtRed, ItemDagger},
        {false, false, CourtYellow, CourtRed, PatternLattice, CourtBlue, CourtYellow, PatternDots,
         CourtRed, CourtYellow, CourtBlack, ItemSceptre},
        {false, false, CourtBlue, CourtYellow, PatternLattice, CourtRed, CourtYellow,
         PatternChevrons, CourtYellow, kDarkHair, CourtRed, ItemSword},
    },
    {
        {false, true, CourtRed, CourtYellow, PatternChevrons, CourtBlue, CourtWhite, PatternDots,
         CourtYellow, CourtYellow, CourtBlue, ItemArrow},
        {false, true, kClubGreen, CourtYellow, PatternDots, CourtRed, CourtYellow, PatternStripes,
         CourtYellow, CourtYellow, CourtRed, ItemFlower},
        {false, true, CourtRed, CourtYellow, PatternDots, CourtBlue, CourtYellow, PatternLattice,
         CourtYellow, kGreyHair, CourtRed, ItemOrb},
    },
};

static constexpr double kCentre = CourtHalfWide / 2;
// The head is drawn larger than the parts' units, from the top of the crown
// down, so that the face reads at card size; the shoulders start below it.
static constexpr double kHeadScale = 1.2;
// Robe, neck and collar take their height from this line, but the held items use fixed coordinates
// and do not move with it.
static constexpr double kShoulder = 30;

// The robe: sleeves in one pattern, the chest panel in another between two
// bands of trim, and the seams of the arms.
static void DrawRobe(cairo_t* cr, const CourtLook& look) {
  const double cx = kCentre;
  const double top = kShoulder;
  // The outline's fixed numbers mirror each other about x = 25.5, such as 1.6 with 49.4 and 12
  // with 39, so they do not follow a change of kCentre.
  cairo_move_to(cr, 1.2, CourtHalfHigh);
  cairo_line_to(cr, 1.6, top + 6);
  cairo_curve_to(cr, 2.2, top + 2, 6, top, 12, top - 0.4);
  cairo_line_to(cr, 39, top - 0.4);
  cairo_curve_to(cr, 45, top, 48.8, top + 2, 49.4, top + 6);
  cairo_line_to(cr, 49.8, CourtHalfHigh);
  cairo_close_path(cr);
  // the sleeves' pattern is woven in, softer than the chest panel's
  PatternFill(cr, look.robePattern, look.robe, MixColour(look.robe, look.robeInk, 0.45));
  // The panel is painted over the middle of the robe and widens from 13 units at the shoulder to
  // 16 at the waist.
  cairo_move_to(cr, cx - 6.5, top);
  cairo_line_to(cr, cx + 6.5, top);
  cairo_line_to(cr, cx + 8, CourtHalfHigh);
  cairo_line_to(cr, cx - 8, CourtHalfHigh);
  cairo_close_path(cr);
  PatternFill(cr, look.panelPattern, look.panel, look.panelInk);
  // The factor side is -1 and then 1, which mirrors each offset about the centre. Each band is 1.5
  // wide and lies just inside the panel's slanted edge, from 5 to 6.5 at the top and from 6.5 to 8
  // at the waist.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 6.5, top);
    cairo_line_to(cr, cx + side * 5.0, top);
    cairo_line_to(cr, cx + side * 6.5, CourtHalfHigh);
    cairo_line_to(cr, cx + side * 8, CourtHalfHigh);
    cairo_close_path(cr);
    InkedFill(cr, look.trim);
    // the arm's seam and a fold of the sleeve
    cairo_move_to(cr, cx + side * 12.5, top);
    cairo_curve_to(cr, cx + side * 13.6, top + 5, cx + side * 14.4, top + 9, cx + side * 14.8,
                   CourtHalfHigh);
    InkLine(cr, 0.5);
    cairo_move_to(cr, cx + side * 20, top + 3);
    cairo_curve_to(cr, cx + side * 20.6, top + 7, cx + side * 20.8, top + 10, cx + side * 20.6,
                   CourtHalfHigh - 1);
    SetColourAlpha(cr, CourtBlack, 0.45);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
  }
}

static void DrawNeck(cairo_t* cr) {
  // The neck runs from y 26 to 31, one unit past the shoulder line, so that no gap opens above the
  // robe; the collar and the head then cover its ends.
  cairo_rectangle(cr, kCentre - 3, 26, 6, kShoulder + 1 - 26);
  InkedFill(cr, CourtSkin);
}

// The king's ermine tippet, the queen's lace and the jack's plain collar.
static void DrawCollar(cairo_t* cr, int rank, const CourtLook& look) {
  const double cx = kCentre;
  const double top = kShoulder - 0.6;
  // The jack's collar is a narrow band whose lower and upper curves share the same shape, and it
  // needs none of the white collar below.
  if (rank == 10) {
    cairo_move_to(cr, cx - 8, top);
    cairo_curve_to(cr, cx - 4, top + 4.6, cx + 4, top + 4.6, cx + 8, top);
    cairo_line_to(cr, cx + 5.8, top - 0.6);
    cairo_curve_to(cr, cx + 3, top + 2, cx - 3, top + 2, cx - 5.8, top - 0.6);
    cairo_close_path(cr);
    InkedFill(cr, look.trim);
    return;
  }
  // This is a y position, not a length: 36.4 for the king and 34.4 for the queen. It steers the
  // curve's control points, so the edge itself stops higher, at 35.5 for the king.
  const double depth = top + (rank == 12 ? 7 : 5);
  cairo_move_to(cr, cx - 14.5, top + 0.4);
  cairo_curve_to(cr, cx - 9, depth + 1, cx + 9, depth + 1, cx + 14.5, top + 0.4);
  cairo_line_to(cr, cx + 5.5, top - 0.8);
  cairo_curve_to(cr, cx + 3, top + 2, cx - 3, top + 2, cx - 5.5, top - 0.8);
  cairo_close_path(cr);
  InkedFill(cr, CourtWhite);
  if (rank == 12) {  // ermine tails
    for (int i = -2; i <= 2; ++i) {
      // The middle tails hang lower to follow the collar's curve: y is 34.6 at the centre and 32.2
      // at both ends.
      const double x = cx + i * 4.6, y = top + 2.8 + (2 - std::abs(i)) * 1.2;
      cairo_move_to(cr, x, y - 1.1);
      cairo_line_to(cr, x + 0.7, y + 0.9);
      cairo_line_to(cr, x - 0.7, y + 0.9);
      cairo_close_path(cr);
      SetColour(cr, CourtBlack);
      cairo_fill(cr);
    }
    return;
  }
  for (int i = -3; i <= 3; ++i) {  // the lace's scalloped edge
    const double t = (i + 3) / 6.0;
    // Seven small circles are spread over 26 units, and half a sine wave lowers them along the
    // edge: the outer two sit at y 30, the middle one at 34.6.
    const double x = cx - 13 + 26 * t, y = top + 0.6 + std::sin(t * M_PI) * (depth - top - 0.4);
    EllipsePath(cr, x, y, 1.1, 1.1);
    InkedFill(cr, CourtWhite);
  }
}

static void DrawBlade(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  // The direction is divided by its length, so the two ends must not coincide.
  const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
  // This offset is half the width at right angles to the blade. The sides stop one width before
  // the end and meet in the point: from (42, 9) to (42, 1.2) with width 1.6, they lie 0.8 either
  // side and the taper starts at y 2.8.
  const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
  cairo_move_to(cr, x0 + nx, y0 + ny);
  cairo_line_to(cr, x1 - dx / length * width + nx, y1 - dy / length * width + ny);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x1 - dx / length * width - nx, y1 - dy / length * width - ny);
  cairo_line_to(cr, x0 - nx, y0 - ny);
  cairo_close_path(cr);
  InkedFill(cr, kSteel);
  cairo_move_to(cr, x0, y0);
  // The centre line ends one and a half widths short of the tip, before the blade begins to
  // narrow.
  cairo_line_to(cr, x1 - dx / length * width * 1.5, y1 - dy / length * width * 1.5);
  SetColour(cr, {150, 156, 170});
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
}

static void DrawShaft(cairo_t* cr, double x, double top, double bottom, Colour colour) {
  // The height is bottom minus top, so top must be the smaller y.
  cairo_rectangle(cr, x - 0.7, top, 1.4, bottom - top);
  InkedFill(cr, colour);
}

// A sword upright in the hand at (x, y): blade up, guard, grip, pommel.
static void DrawSword(cairo_t* cr, double x, double y, double tip) {
  // The tip is an absolute y above the hand. The dagger and the long sword differ only in this: a
  // hand at 34.5 with tip 17 gives a blade of 15, and a hand at 34 with tip 2.5 gives 29.
  DrawBlade(cr, x, y - 2.5, x, tip, 2.2);
  cairo_rectangle(cr, x - 3.2, y - 3.2, 6.4, 1.4);
  InkedFill(cr, CourtYellow);
  cairo_rectangle(cr, x - 0.7, y - 1.8, 1.4, 4.4);
  InkedFill(cr, CourtRed);
  EllipsePath(cr, x, y + 3.2, 1.0, 1.0);
  InkedFill(cr, CourtYellow);
  // The hand comes last so that it closes over the grip.
  DrawHand(cr, x, y);
}

static void DrawFlower(cairo_t* cr, double hx, double hy) {
  // (hx, hy) is the hand; the stem, leaves and blossom are all placed relative to it, so the whole
  // flower moves with it.
  cairo_move_to(cr, hx, hy);
  cairo_curve_to(cr, hx - 1, hy - 3, hx - 2, hy - 5, hx - 2.5, hy - 8);
  SetColour(cr, kLeaf);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, hx - 1.2, hy - 4);
    cairo_curve_to(cr, hx - 1.2 + side * 2.5, hy - 6, hx - 1.2 + side * 3.5, hy - 4.5,
                   hx - 1.2 + side * 3.8, hy - 3.2);
    cairo_curve_to(cr, hx - 1.2 + side * 2.5, hy - 2.8, hx - 1.2 + side, hy - 3, hx - 1.2, hy - 4);
    cairo_close_path(cr);
    InkedFill(cr, kLeaf);
  }
  const double fx = hx - 2.6, fy = hy - 9.6;
  for (int i = 0; i < 5; ++i) {
    // The first petal points straight up and the others follow at steps of 72 degrees. The yellow
    // centre is drawn afterwards to cover the place where they meet.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    EllipsePath(cr, fx + 1.6 * std::cos(a), fy + 1.6 * std::sin(a), 1.4, 1.4);
    InkedFill(cr, CourtRed);
  }
  EllipsePath(cr, fx, fy, 1.0, 1.0);
  InkedFill(cr, CourtYellow);
  DrawHand(cr, hx, hy);
}

// Items held behind the figure, drawn before the robe and the head.
static void DrawItemBehind(cairo_t* cr, CourtItem item, const CourtLook& look) {
  // Only the parts that the figure must hide belong here; the matching hand is added by
  // DrawItemInFront.
  if (item == ItemSwordBehindHead) {
    // the raised arm holds the sword behind the head
    cairo_move_to(cr, 38.5, 28);
    cairo_curve_to(cr, 43, 22, 43.5, 15, 41, 10.5);
    cairo_line_to(cr, 37, 11);
    cairo_curve_to(cr, 38.4, 16, 36.5, 22, 32, 27);
    cairo_close_path(cr);
    PatternFill(cr, look.robePattern, look.robe, look.robeInk);
    // The blade slopes from the raised hand down to the left and passes the centre line at about y
    // 16, where the head painted later covers it.
    DrawBlade(cr, 37.5, 10.2, 6.5, 25, 2.2);
  } else if (item == ItemAxe) {
    // The shaft runs down to y 40, and the robe later hides most of the part below the shoulder.
    DrawShaft(cr, 8.5, 3.5, 40, kWood);
    cairo_move_to(cr, 8.2, 5);
    cairo_curve_to(cr, 3, 3.6, 0.8, 8.5, 1.6, 14.5);
    cairo_curve_to(cr, 4, 12.4, 6.5, 12, 8.2, 12.6);
    cairo_close_path(cr);
    InkedFill(cr, kSteel);
    cairo_move_to(cr, 8.8, 6.5);
    cairo_line_to(cr, 12, 8.4);
    cairo_line_to(cr, 8.8, 9.8);
    cairo_close_path(cr);
    InkedFill(cr, kSteel);
  }
}

// Items held in front, with the hand that holds them.
static void DrawItemInFront(cairo_t* cr, CourtItem item) {
  // A hand is painted after the thing it grips, so that the fingers lie on top. There is no
  // default case: a new item without a case here would get no hand.
  switch (item) {
    case ItemLeaf:
      cairo_move_to(cr, 40, 33);
      cairo_curve_to(cr, 36.5, 26, 38, 18, 44.5, 12.5);
      cairo_curve_to(cr, 47, 19, 46, 28, 40, 33);
      cairo_close_path(cr);
      InkedFill(cr, kLeaf);
      cairo_move_to(cr, 40, 33);
      cairo_curve_to(cr, 41, 26, 42.5, 19, 44.5, 12.5);
      InkLine(cr, 0.4);
      DrawHand(cr, 40, 34.5);
      break;
    case ItemFlower:
      DrawFlower(cr, 16, 35.5);
      break;
    case ItemSwordBehindHead:
      // This stroke is the guard, centred on (37.5, 10.2), the point where DrawItemBehind starts
      // the blade. The two must move together.
      cairo_move_to(cr, 35.6, 7.4);
      cairo_line_to(cr, 39.4, 13.0);
      SetColour(cr, CourtYellow);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      DrawHand(cr, 39.2, 10.2);
      EllipsePath(cr, 41.6, 8.8, 0.9, 0.9);
      InkedFill(cr, CourtYellow);
      break;
    case ItemHalberd:
      DrawShaft(cr, 42, 3, CourtHalfHigh, kWood);
      DrawBlade(cr, 42, 9, 42, 1.2, 1.6);
      cairo_move_to(cr, 42.6, 6.5);
      cairo_curve_to(cr, 47.4, 5.6, 49, 10, 48, 13.4);
      cairo_curve_to(cr, 46, 12, 44, 12, 42.6, 12.4);
      cairo_close_path(cr);
      InkedFill(cr, kSteel);
      DrawHand(cr, 42, 34);
      break;
    case ItemAxe:
      // The shaft and head are already painted behind the robe, so only the hand is left, at the
      // shaft's x of 8.5.
      DrawHand(cr, 8.5, 33.5);
      break;
    case ItemDagger:
      DrawSword(cr, 41, 34.5, 17);
      break;
    case ItemSceptre:
      DrawShaft(cr, 40, 14, 39, CourtYellow);
      EllipsePath(cr, 40, 12.6, 1.8, 1.8);
      InkedFill(cr, CourtYellow);
      cairo_move_to(cr, 40, 10.8);
      cairo_line_to(cr, 40, 7.2);
      cairo_move_to(cr, 38.6, 8.6);
      cairo_line_to(cr, 41.4, 8.6);
      InkLine(cr, 0.9);
      DrawHand(cr, 40, 34);
      // This figure uses both hands: the flower brings its own hand on the left.
      DrawFlower(cr, 14, 36);
      break;
    case ItemSword:
      DrawSword(cr, 41, 34, 2.5);
      break;
    case ItemArrow:
      DrawShaft(cr, 41, 6, 41, kWood);
      cairo_move_to(cr, 41, 1.6);
      cairo_line_to(cr, 43.2, 6.8);
      cairo_line_to(cr, 38.8, 6.8);
      cairo_close_path(cr);
      InkedFill(cr, kSteel);
      // The two feathers are slanted strips, mirrored about the shaft at x 41.
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 41, 36);
        cairo_line_to(cr, 41 + side * 2.4, 38.4);
        cairo_line_to(cr, 41 + side * 2.4, 41.6);
        cairo_line_to(cr, 41, 39.4);
        cairo_close_path(cr);
        InkedFill(cr, CourtRed);
      }
      DrawHand(cr, 41, 32.5);
      break;
    case ItemOrb:
      EllipsePath(cr, 40, 29.6, 3.4, 3.4);
      InkedFill(cr, CourtYellow);
      cairo_move_to(cr, 36.6, 29.6);
      cairo_line_to(cr, 43.4, 29.6);
      cairo_move_to(cr, 40, 29.6);
      cairo_line_to(cr, 40, 26.2);
      InkLine(cr, 0.5);
      cairo_move_to(cr, 40, 26.2);
      cairo_line_to(cr, 40, 22.6);
      cairo_move_to(cr, 38.6, 24);
      cairo_line_to(cr, 41.4, 24);
      InkLine(cr, 0.9);
      // The hand overlaps the lower edge of the orb, which reaches y 33, and so seems to carry it.
      DrawHand(cr, 40, 34);
      break;
  }
}

static void DrawHeadwear(cairo_t* cr, int rank, const CourtLook& look) {
  if (rank == 12) {
    DrawKingCrown(cr, kCentre);
  } else if (rank == 11) {
    DrawQueenCrown(cr, kCentre, look.hat);
  } else {
    // The cap's second colour depends on the robe: blue if the robe has more red than blue in it,
    // otherwise red.
    DrawJackCap(cr, kCentre, look.hat, look.robe.r > look.robe.b ? CourtBlue : CourtRed);
  }
}

// One half, looking right unless mirrored.
static void DrawHalf(cairo_t* cr, int suit, int rank) {
  // The table holds four suits and the ranks 10 to 12 only, so other values would read outside it.
  const CourtLook& look = kLooks[suit][rank - 10];
  // Only these two items are held wholly on the left before mirroring. The sceptre counts as
  // right-hand, although its bearer also has a flower on the left.
  const bool itemLeft = look.item == ItemFlower || look.item == ItemAxe;
  cairo_save(cr);
  if (look.mirrored) {
    // Together these two steps turn x into CourtHalfWide - x, which leaves the centre line where
    // it was.
    cairo_translate(cr, CourtHalfWide, 0);
    cairo_scale(cr, -1, 1);
  }
  DrawItemBehind(cr, look.item, look);
  cairo_save(cr);
  // Scaling about (kCentre, 0.5) holds the top of the crown in place and lets the head grow
  // downwards and sideways: y 9 moves to 0.5 + 8.5 * 1.2 = 10.7.
  cairo_translate(cr, kCentre, 0.5);
  cairo_scale(cr, kHeadScale, kHeadScale);
  cairo_translate(cr, -kCentre, -0.5);
  if (rank == 11) {  // the veil falls from the crown to the shoulders
    // After scaling, the hem at y 28 lies at 33.5, below the shoulder line, so the robe painted
    // next covers its end.
    cairo_move_to(cr, kCentre - 6.5, 9);
    cairo_curve_to(cr, kCentre - 12, 14, kCentre - 13, 24, kCentre - 15, 28);
    cairo_line_to(cr, kCentre + 15, 28);
    cairo_curve_to(cr, kCentre + 13, 24, kCentre + 12, 14, kCentre + 6.5, 9);
    cairo_close_path(cr);
    InkedFill(cr, look.hat);
  }
  // Hair goes over the veil but under the robe, so it cannot be drawn together with the face.
  if (!look.profile) DrawHairBehind(cr, kCentre, look.hair, rank == 11);
  // The robe, neck and collar are in plain units and must not be enlarged, so the head's scale is
  // dropped here and set again afterwards.
  cairo_restore(cr);
  DrawRobe(cr, look);
  DrawNeck(cr);
  DrawCollar(cr, rank, look);
  cairo_save(cr);
  // These must be the same steps as above, or the face would no longer fit the hair and veil
  // behind it.
  cairo_translate(cr, kCentre, 0.5);
  cairo_scale(cr, kHeadScale, kHeadScale);
  cairo_translate(cr, -kCentre, -0.5);
  if (look.profile) {
    DrawProfileHead(cr, kCentre, look.hair, rank == 12);
  } else {
    DrawFrontHead(cr, kCentre, look.hair, rank == 12);
  }
  DrawHeadwear(cr, rank, look);
  cairo_restore(cr);
  // The item comes after the head, in plain units but still mirrored, so it changes sides with the
  // figure.
  DrawItemInFront(cr, look.item);
  cairo_restore(cr);
  // The pip takes the corner away from the item, and mirroring swaps the sides. The queen of
  // diamonds is mirrored with a flower on the left, so the flower shows on the right and the pip
  // goes left; the mirrored jack of spades has his dagger on the left and the pip on the right.
  const bool pipLeft = look.mirrored ? itemLeft : !itemLeft;
  // This runs after the mirroring is undone, so the x given is the final one and the suit shape is
  // not flipped.
  FillSuit(cr, suit, pipLeft ? 5 : CourtHalfWide - 5, 5.5, 6.5);
}

void DrawCourtFigure(cairo_t* cr, int suit, int rank) {
  const double fx = 15, fy = 5, fw = CourtHalfWide, fh = 2 * CourtHalfHigh;
  cairo_save(cr);
  cairo_rectangle(cr, fx, fy, fw, fh);
  SetColour(cr, kPaperTint);
  cairo_fill_preserve(cr);
  // The clip covers the whole frame, not one half, so it trims items at the border but does not
  // separate the halves at the waist.
  cairo_clip(cr);
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    if (half == 1) {
      // The lower half starts from the opposite corner and is turned by 180 degrees, so it matches
      // the upper one point for point, its pip included.
      cairo_translate(cr, fx + fw, fy + fh);
      cairo_rotate(cr, M_PI);
    } else {
      cairo_translate(cr, fx, fy);
    }
    DrawHalf(cr, suit, rank);
    cairo_restore(cr);
  }
  // The waist line and the frame follow once both halves are finished, so no part of a figure
  // covers them.
  cairo_restore(cr);
  // the dividing line at the waist and the frame
  cairo_move_to(cr, fx, fy + fh / 2);
  cairo_line_to(cr, fx + fw, fy + fh / 2);
  SetColour(cr, CourtBlack);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The inset is half the line width, which puts the outer edge of the stroke exactly on the edge
  // of the tinted area.
  cairo_rectangle(cr, fx + 0.4, fy + 0.4, fw - 0.8, fh - 0.8);
  SetColour(cr, CourtBlue);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}
