#include "view/table_layout.h"

#include "toolkit/copy.h"

WindowId MainWindowId = NoId;

int32_t TableLayout = Layout640;

BitmapId CardSheetBitmap = NoId;
BitmapId BackgroundBitmap = NoId;
BitmapId TableBitmap = NoId;
BitmapId DigitSheetBitmap = NoId;

Rect CardCellRects[DeckSize];
Rect CardPlaceRects[CardPlaceCount];
Rect DigitRects[DigitCount];
Rect HoldMarkerRects[CardPlaceCount];
Rect ButtonRects[ButtonCount];
Rect PayLineRects[HandRankCount];
int32_t ButtonPictureBase[ButtonCount];

// Index of the current set in the geometry tables.
static int SetIndex() { return TableLayout == Layout800 ? 1 : 0; }

const TableGeometry& CurrentGeometry() { return TableGeometries[SetIndex()]; }

static Rect ClientRect() {
  Rect client = {0, 0, 0, 0};
  tb_GetClientRect(MainWindowId, &client);
  return client;
}

static int32_t LayoutForClient() {
  const Rect client = ClientRect();
  return client.right >= 800 && client.bottom >= 600 ? Layout800 : Layout640;
}

static bool IsKnownLayout() { return TableLayout == Layout640 || TableLayout == Layout800; }

int TableOriginX() {
  if (!IsKnownLayout()) return 0;
  return ClientRect().right / 2 - CurrentGeometry().tableWidth / 2;
}

int TableOriginY() {
  if (!IsKnownLayout()) return 0;
  return ClientRect().bottom / 2 - CurrentGeometry().tableHeight / 2;
}

static void FillCardCells() {
  const CardSheetGrid& grid = CardSheetGrids[SetIndex()];
  for (int column = 0; column < 13; ++column) {
    for (int row = 0; row < 4; ++row) {
      const int left = 1 + grid.pitchX * column;
      const int top = 1 + grid.pitchY * row;
      tb_SetRect(&CardCellRects[row * 13 + column], left, top, left + grid.faceWidth,
                 top + grid.faceHeight);
    }
  }
}

static void FillPlacesAndDigits() {
  const TableGeometry& geometry = CurrentGeometry();
  const int originX = TableOriginX();
  const int originY = TableOriginY();
  for (int place = 0; place < CardPlaceCount; ++place) {
    CardPlaceRects[place] = geometry.cardPlaces[place];
    tb_OffsetRect(&CardPlaceRects[place], originX, originY);
  }
  const Rect* cells = DigitCells[SetIndex()];
  for (int digit = 0; digit < DigitCount; ++digit) DigitRects[digit] = cells[digit];
}

static BitmapId LoadArtwork(int picture) {
  Rect bounds = {0, 0, 0, 0};
  return tb_CreateBitmap(&bounds, picture + TableLayout, 24);
}

void LoadTableArt() {
  FreeTableArt();
  CardSheetBitmap = LoadArtwork(CardSheetPicture);
  BackgroundBitmap = LoadArtwork(BackgroundPicture);
  TableBitmap = LoadArtwork(BackgroundPicture);
  DigitSheetBitmap = LoadArtwork(DigitSheetPicture);
  FillCardCells();
  FillPlacesAndDigits();
}

static void ForgetArtwork() {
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
  ForgetArtwork();
}

static void EmptyRects(Rect* rects, int count) {
  for (int i = 0; i < count; ++i) tb_SetRect(&rects[i], 0, 0, 0, 0);
}

void ChooseTableLayout() {
  EmptyRects(HoldMarkerRects, CardPlaceCount);
  FreeTableArt();
  TableLayout = LayoutForClient();
  LoadTableArt();
}

void InitTable() {
  Game.phase = PhaseNoTable;
  TableLayout = LayoutForClient();
  ForgetArtwork();
  LoadTableArt();
  FillPayTable();
  EmptyRects(HoldMarkerRects, CardPlaceCount);
  EmptyRects(PayLineRects, HandRankCount);
  ButtonPictureBase[BetOneButton] = 129;
  ButtonPictureBase[BetMaxButton] = 132;
  ButtonPictureBase[DealDrawButton] = 135;
}

void ShowTableRect(const Rect& r) {
  if (MainWindowId == NoId) return;
  Rect shown = r;
  tb_OffsetRect(&shown, TableOriginX(), TableOriginY());
  tb_CopyBitmap(TableBitmap, MainWindowId, &r, &shown, 0);
}
