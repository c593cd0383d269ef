/*
 * Builds one record per table size, from which the pictures take their measurements. Placed starts
 * from a set's literal picture sizes and fills the fields left at zero from the view's tables, so
 * the artwork follows the positions used there. A row is stored with a single y, which a
 * compile-time check first proves to be enough. The functions at the end derive card sheet and
 * coin column positions from a finished record.
 */
#include "art/art_geometry.h"

// The art draws each of these rows at one height: the cards, the hold
// markers, the buttons and the meters' digits.
static constexpr bool RowsAreLevel(const TableGeometry& t) {
  for (int place = 1; place < CardPlaceCount; ++place) {
    if (t.cardOffsets[place].y != t.cardOffsets[0].y) return false;
    if (t.holdMarkers[place].y != t.holdMarkers[0].y) return false;
  }
  for (int button = 1; button < ButtonCount; ++button) {
    if (t.buttons[button].y != t.buttons[0].y) return false;
  }
  for (int meter = 1; meter < MeterCount; ++meter) {
    if (t.meters[meter].digits.y != t.meters[0].digits.y) return false;
  }
  return true;
}
// Placed keeps only element 0's y for a whole row, so an uneven row in the view's tables has to
// stop the build here; otherwise some pictures would be drawn for the wrong height.
static_assert(RowsAreLevel(TableGeometries[0]) && RowsAreLevel(TableGeometries[1]));

// The art's own sizes of set `set`, with every position filled in from the
// view's tables.
static constexpr ArtGeometry Placed(int set, ArtGeometry art) {
  const TableGeometry& t = TableGeometries[set];
  art.width = t.tableWidth;
  art.height = t.tableHeight;
  // The pitch covers a card and the one-pixel line beside it.
  art.cardWidth = CardSheetGrids[set].pitchX - 1;
  art.cardHeight = CardSheetGrids[set].pitchY - 1;
  for (int place = 0; place < CardPlaceCount; ++place) {
    art.cardX[place] = t.cardOffsets[place].x;
    art.holdX[place] = t.holdMarkers[place].x;
  }
  art.cardY = t.cardOffsets[0].y;
  art.holdY = t.holdMarkers[0].y;
  for (int button = 0; button < ButtonCount; ++button) art.buttonX[button] = t.buttons[button].x;
  art.buttonY = t.buttons[0].y;
  art.lampX = t.lampX;
  for (int rank = 0; rank < HandRankCount; ++rank) art.lampY[rank] = t.lampY[rank];
  art.panelX = t.betPanel.x;
  art.panelY = t.betPanel.y;
  for (int meter = 0; meter < MeterCount; ++meter) {
    art.meterField[meter] = t.meters[meter].field;
    art.digitX[meter] = t.meters[meter].digits.x;
  }
  art.digitY = t.meters[0].digits.y;
  for (int digit = 0; digit < DigitCount; ++digit) art.digitRects[digit] = DigitCells[set][digit];
  return art;
}

// The number passed to Placed picks the view's tables and must equal the element's own index.
const ArtGeometry TableSets[2] = {
    Placed(0, {.idOffset = 0,
               .scale = 1.0,
               .backWidth = 82,
               .backHeight = 99,
               .holdWidth = 87,
               .holdHeight = 29,
               .buttonWidth = {59, 59, 59},
               .buttonHeight = {61, 61, 61},
               .buttonMaskWidth = 59,
               .buttonMaskHeight = 61,
               .lampWidth = 18,
               .lampHeight = 16,
               .panelWidth = 221,
               .panelHeight = 21,
               .digitSheetWidth = 108,
               .digitSheetHeight = 16}),
    Placed(1, {.idOffset = 400,
               .scale = 1.25,
               .backWidth = 101,
               .backHeight = 122,
               .holdWidth = 109,
               .holdHeight = 35,
               .buttonWidth = {73, 74, 74},
               .buttonHeight = {75, 76, 76},
               .buttonMaskWidth = 73,
               .buttonMaskHeight = 75,
               .lampWidth = 25,
               .lampHeight = 21,
               .panelWidth = 276,
               .panelHeight = 26,
               .digitSheetWidth = 129,
               .digitSheetHeight = 21}),
};

// One line stands before the first card and one after each card: cards 82 wide give 1 + 13 * 83 =
// 1080.
int CardSheetWidth(const ArtGeometry& g) { return 1 + 13 * (g.cardWidth + 1); }

int CardSheetHeight(const ArtGeometry& g) { return 1 + 4 * (g.cardHeight + 1); }

// Right and bottom are the card's last column and row, not one past them. With cards 82 wide, code
// 14 is row 1, column 1 and spans x 84 to 165.
Rect CardCellRect(const ArtGeometry& g, int code) {
  const int left = 1 + (g.cardWidth + 1) * (code % 13);
  const int top = 1 + (g.cardHeight + 1) * (code / 13);
  return {left, top, left + g.cardWidth - 1, top + g.cardHeight - 1};
}

// Five equal columns have their centres at odd tenths of the panel: with width 221, column 0 lies
// 22.1 and column 4 lies 198.9 from panelX.
double CoinColumnCentre(const ArtGeometry& g, int column) {
  return g.panelX + g.panelWidth * (2 * column + 1) / 10.0;
}
