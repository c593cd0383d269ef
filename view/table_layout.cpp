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

// The card sheet's grid: cells of pitch x pitch with a one-pixel separator
// before each; the face copied is one column and one row less than the cell.
struct CardSheetGrid {
  int pitchX;
  int pitchY;
  int faceWidth;
  int faceHeight;
};

static const TableGeometry Geometry640 = {
    640,
    480,
    {{42, 272}, {161, 272}, {280, 272}, {398, 272}, {516, 272}},
    {{37, 250, 134, 410},
     {157, 250, 254, 410},
     {276, 250, 372, 410},
     {394, 250, 491, 410},
     {511, 250, 609, 410}},
    {{43, 382}, {162, 382}, {281, 382}, {400, 382}, {519, 382}},
    {{451, 419}, {515, 419}, {579, 419}},
    220,
    {0, 212, 195, 177, 160, 143, 125, 108, 90, 73},
    {354, 49},
    {{{96, 436, 197, 464}, {99, 442}},
     {{249, 436, 354, 464}, {252, 442}},
     {{398, 436, 434, 464}, {401, 442}}},
};

static const TableGeometry Geometry800 = {
    800,
    600,
    {{54, 340}, {203, 340}, {352, 340}, {500, 340}, {648, 340}},
    {{46, 330, 162, 513},
     {195, 330, 311, 513},
     {344, 330, 459, 513},
     {491, 330, 607, 513},
     {639, 330, 754, 513}},
    {{51, 477}, {202, 477}, {350, 477}, {497, 477}, {646, 477}},
    {{565, 524}, {645, 524}, {725, 524}},
    273,
    {0, 263, 242, 220, 199, 176, 155, 134, 112, 90},
    {443, 61},
    {{{127, 546, 240, 579}, {132, 552}},
     {{312, 546, 428, 579}, {317, 552}},
     {{488, 546, 544, 579}, {493, 552}}},
};

static const CardSheetGrid Grid640 = {83, 100, 81, 98};
static const CardSheetGrid Grid800 = {102, 124, 100, 122};

static const Rect Digits640[DigitCount] = {
    {0, 0, 9, 15},   {11, 0, 18, 15}, {20, 0, 29, 15}, {31, 0, 40, 15}, {42, 0, 52, 15},
    {54, 0, 63, 15}, {65, 0, 74, 15}, {76, 0, 84, 15}, {86, 0, 96, 15}, {98, 0, 107, 15},
};
static const Rect Digits800[DigitCount] = {
    {0, 0, 12, 20},  {14, 0, 22, 20}, {24, 0, 35, 20},  {37, 0, 48, 20},   {50, 0, 63, 20},
    {65, 0, 75, 20}, {77, 0, 88, 20}, {90, 0, 101, 20}, {103, 0, 115, 20}, {117, 0, 128, 20},
};

static bool Is800Set() { return TableLayout == Layout800; }

const TableGeometry& CurrentGeometry() { return Is800Set() ? Geometry800 : Geometry640; }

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
  const CardSheetGrid& grid = Is800Set() ? Grid800 : Grid640;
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
  const Rect* digits = Is800Set() ? Digits800 : Digits640;
  for (int digit = 0; digit < DigitCount; ++digit) DigitRects[digit] = digits[digit];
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
