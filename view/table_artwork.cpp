/*
 * Loads and frees the artwork bitmaps of a layout and works out where each card and digit lies in
 * its sheet. LoadTableArt does both together, so the cell rectangles match the sheets of the same
 * TableLayout.
 */
#include "view/table_artwork.h"

#include "view/table_layout.h"

BitmapId CardSheetBitmap = NoId;
BitmapId BackgroundBitmap = NoId;
BitmapId TableBitmap = NoId;
BitmapId DigitSheetBitmap = NoId;

Rect CardCellRects[DeckSize];
Rect DigitRects[DigitCount];

static void FillCardCells() {
  const CardSheetGrid& grid = CardSheetGrids[TableSetIndex()];
  for (int column = 0; column < 13; ++column) {
    for (int row = 0; row < 4; ++row) {
      // Cells start one pixel in and repeat at the pitch: with a pitch of 70 and a face width of
      // 69, column 2 spans 141 to 210. Row 2, column 3 is stored at 2 x 13 + 3 = 29.
      const int left = 1 + grid.pitchX * column;
      const int top = 1 + grid.pitchY * row;
      tb_SetRect(&CardCellRects[row * 13 + column], left, top, left + grid.faceWidth,
                 top + grid.faceHeight);
    }
  }
}

static void FillDigitCells() {
  const Rect* cells = DigitCells[TableSetIndex()];
  for (int digit = 0; digit < DigitCount; ++digit) DigitRects[digit] = cells[digit];
}

static BitmapId LoadArtwork(int picture) {
  Rect bounds = {0, 0, 0, 0};
  // The layout number is added to the base picture number to pick that layout's version. The
  // bounds are not needed afterwards.
  return tb_CreateBitmap(&bounds, picture + TableLayout, 24);
}

void LoadTableArt() {
  // Comes first, because the assignments below overwrite the only record of the old ids.
  FreeTableArt();
  CardSheetBitmap = LoadArtwork(CardSheetPicture);
  BackgroundBitmap = LoadArtwork(BackgroundPicture);
  TableBitmap = LoadArtwork(BackgroundPicture);
  DigitSheetBitmap = LoadArtwork(DigitSheetPicture);
  FillCardCells();
  FillDigitCells();
}

// Bitmaps still loaded keep their slots, so FreeTableArt disposes them before calling this.
void ForgetTableArt() {
  CardSheetBitmap = NoId;
  BackgroundBitmap = NoId;
  TableBitmap = NoId;
  DigitSheetBitmap = NoId;
}

void FreeTableArt() {
  const BitmapId artwork[] = {CardSheetBitmap, BackgroundBitmap, DigitSheetBitmap, TableBitmap};
  for (BitmapId id : artwork) {
    if (id != NoId) tb_DisposeBitmap(id);
  }
  // Forgotten at once, so that a second free or a late copy meets -1 and not
  // a slot that another bitmap may hold by then.
  ForgetTableArt();
}
