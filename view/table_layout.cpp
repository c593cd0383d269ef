/*
 * Chooses between the two picture sets by the main window's client size and keeps the table
 * centred in it. Painters work in table coordinates; the origin functions give the shift to window
 * coordinates, used for the card hit areas and by ShowTableRect. TableLayout has to be set before
 * artwork is loaded or card places are filled, since both depend on the chosen set.
 */
#include "view/table_layout.h"

#include "toolkit/copy.h"
#include "view/table_artwork.h"

WindowId MainWindowId = NoId;

int32_t TableLayout = Layout640;

Rect CardPlaceRects[CardPlaceCount];
Rect HoldMarkerRects[CardPlaceCount];
Rect ButtonRects[ButtonCount];
Rect PayLineRects[HandRankCount];
int32_t ButtonPictureBase[ButtonCount];

int TableSetIndex() { return TableLayout == Layout800 ? 1 : 0; }

const TableGeometry& CurrentGeometry() { return TableGeometries[TableSetIndex()]; }

static Rect ClientRect() {
  // Stays empty when the window is not open, which makes LayoutForClient pick the 640 set.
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
  // A client 1024 wide with the 800 set gives 512 - 400 = 112.
  return ClientRect().right / 2 - CurrentGeometry().tableWidth / 2;
}

int TableOriginY() {
  if (!IsKnownLayout()) return 0;
  return ClientRect().bottom / 2 - CurrentGeometry().tableHeight / 2;
}

static void FillCardPlaces() {
  const TableGeometry& geometry = CurrentGeometry();
  const int originX = TableOriginX();
  const int originY = TableOriginY();
  for (int place = 0; place < CardPlaceCount; ++place) {
    CardPlaceRects[place] = geometry.cardPlaces[place];
    tb_OffsetRect(&CardPlaceRects[place], originX, originY);
  }
}

static void EmptyRects(Rect* rects, int count) {
  for (int i = 0; i < count; ++i) tb_SetRect(&rects[i], 0, 0, 0, 0);
}

void ChooseTableLayout() {
  EmptyRects(HoldMarkerRects, CardPlaceCount);
  FreeTableArt();
  TableLayout = LayoutForClient();
  LoadTableArt();
  FillCardPlaces();
}

void InitTable() {
  Game.phase = PhaseNoTable;
  TableLayout = LayoutForClient();
  // LoadTableArt first disposes the bitmaps whose ids look loaded, so the ids must be -1 before
  // the first load.
  ForgetTableArt();
  LoadTableArt();
  FillCardPlaces();
  FillPayTable();
  EmptyRects(HoldMarkerRects, CardPlaceCount);
  EmptyRects(PayLineRects, HandRankCount);
  // Each base starts a run of three pictures, one per state: 129..131, 132..134 and 135..137 in
  // the 640 set.
  ButtonPictureBase[BetOneButton] = 129;
  ButtonPictureBase[BetMaxButton] = 132;
  ButtonPictureBase[DealDrawButton] = 135;
}

void ShowTableRect(const Rect& r) {
  if (MainWindowId == NoId) return;
  Rect shown = r;
  tb_OffsetRect(&shown, TableOriginX(), TableOriginY());
  tb_CopyBitmap(TableBitmap, MainWindowId, &r, &shown);
}
