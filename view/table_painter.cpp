/*
 * Composes the table piece by piece in TableBitmap and copies finished rectangles to the main
 * window. Masked pieces go through PasteMaskedSprite, card faces come from the sheet, and taking a
 * marker or lamp away copies its rectangle back from BackgroundBitmap. The card, hold and button
 * painters also write their values into Game, so painting changes the state that the next repaint
 * reads. RepaintTable runs the painters with update 0, which keeps half-composed stages off the
 * screen.
 */
#include "view/table_painter.h"

#include "engine/game_state.h"
#include "toolkit/copy.h"
#include "toolkit/paint.h"
#include "view/meters.h"
#include "view/table_artwork.h"
#include "view/table_layout.h"

static bool IsPlace(int32_t place) { return place >= 0 && place < CardPlaceCount; }

static Rect MovedToWindow(Rect r) {
  tb_OffsetRect(&r, TableOriginX(), TableOriginY());
  return r;
}

static bool IsEmpty(const Rect& r) { return r.left == r.right; }

Rect PasteMaskedSprite(BitmapId bitmap, int picture, int mask, int x, int y, Rect* rect) {
  tb_SetRect(rect, 0, 0, 0, 0);
  const BitmapId sprite = tb_CreateBitmap(rect, picture, 24);
  Rect maskRect = {0, 0, 0, 0};
  const BitmapId maskBitmap = tb_CreateBitmap(&maskRect, mask, 8);
  // The masked copy validates no id, so a failed load or a missing target
  // must not reach it.
  if (sprite != NoId && maskBitmap != NoId && bitmap != NoId) {
    Rect target = maskRect;
    tb_OffsetRect(&target, x, y);
    tb_CopyMaskedBitmap(sprite, maskBitmap, bitmap, rect, &maskRect, &target);
  }
  if (sprite != NoId) tb_DisposeBitmap(sprite);
  if (maskBitmap != NoId) tb_DisposeBitmap(maskBitmap);
  // Moved only after the copy, which needs the rectangle in the sprite's own coordinates. It is
  // moved after a failed paste too, so callers get a position either way.
  tb_OffsetRect(rect, x, y);
  return *rect;
}

void PaintCard(int32_t code, int32_t place, int update) {
  if (!IsPlace(place)) return;
  if (code < 0 || code > CardBack) code = CardBack;
  Game.cards[place] = code;
  const Point offset = CurrentGeometry().cardOffsets[place];
  // Cell 0 serves as size and starting corner for every card; the offsets are measured from it,
  // not from the table's corner.
  Rect r = CardCellRects[0];
  tb_OffsetRect(&r, offset.x, offset.y);
  // CardBack is one past the last cell index, 51, so it must not reach CardCellRects.
  if (code == CardBack) {
    tb_DrawPictureToBitmap(TableBitmap, CardBackPicture + TableLayout, r.left, r.top, &r);
  } else {
    tb_CopyBitmapBits(CardSheetBitmap, TableBitmap, &CardCellRects[code], &r);
  }
  if (update) ShowTableRect(r);
}

void PaintHoldMarker(int32_t place, int32_t held, int update) {
  if (!IsPlace(place)) return;
  Game.held[place] = held;
  Rect r;
  if (held) {
    const Point at = CurrentGeometry().holdMarkers[place];
    PasteMaskedSprite(TableBitmap, HoldMarkerPicture + TableLayout, HoldMarkerMask + TableLayout,
                      at.x, at.y, &r);
    HoldMarkerRects[place] = MovedToWindow(r);
  } else {
    if (IsEmpty(HoldMarkerRects[place])) return;
    r = HoldMarkerRects[place];
    // The stored rectangle is in window coordinates, so the origin must still be the one it was
    // pasted with; ChooseTableLayout empties these rectangles when it picks the set again.
    tb_OffsetRect(&r, -TableOriginX(), -TableOriginY());
    tb_CopyBitmapBits(BackgroundBitmap, TableBitmap, &r, &r);
  }
  if (update) ShowTableRect(r);
}

void PaintButton(int32_t button, int32_t state, int update) {
  if (button < 0 || button >= ButtonCount) return;
  if (state < ButtonUp || state > ButtonDisabled) state = ButtonDisabled;
  Game.buttonStates[button] = state;
  const Point at = CurrentGeometry().buttons[button];
  Rect r;
  PasteMaskedSprite(TableBitmap, ButtonPictureBase[button] + state + TableLayout,
                    ButtonMask + TableLayout, at.x, at.y, &r);
  ButtonRects[button] = MovedToWindow(r);
  if (update) ShowTableRect(r);
}

void PaintPayLine(int32_t rank, int32_t lit, int update) {
  if (rank <= LosingHand || rank >= HandRankCount) return;
  // Unlike the hold markers' rectangles, this one stays in table coordinates, so it serves the
  // restore below without conversion.
  Rect& lamp = PayLineRects[rank];
  if (lit) {
    const TableGeometry& geometry = CurrentGeometry();
    PasteMaskedSprite(TableBitmap, LampPicture + TableLayout, LampMask + TableLayout,
                      geometry.lampX, geometry.lampY[rank], &lamp);
    if (update) ShowTableRect(lamp);
    return;
  }
  if (IsEmpty(lamp)) return;
  tb_CopyBitmapBits(BackgroundBitmap, TableBitmap, &lamp, &lamp);
  // This copy bypasses ShowTableRect, so it needs its own test for a missing window.
  if (update && MainWindowId != NoId) {
    // Shown straight from the clean background, which now holds the same
    // pixels as the table there.
    Rect shown = lamp;
    tb_OffsetRect(&shown, TableOriginX(), TableOriginY());
    tb_CopyBitmap(BackgroundBitmap, MainWindowId, &lamp, &shown);
  }
}

void PaintBetPanel(int update) {
  // Only the local copy is corrected; Game.betPanelValue keeps what it held. A value of 3 in the
  // 800 set loads picture 146 + 3 + 400 = 549.
  int32_t value = Game.betPanelValue;
  if (value < 0 || value > MaxCoins) value = 0;
  const Point at = CurrentGeometry().betPanel;
  Rect r;
  PasteMaskedSprite(TableBitmap, BetPanelPicture + value + TableLayout, BetPanelMask + TableLayout,
                    at.x, at.y, &r);
  if (update) ShowTableRect(r);
}

void RefreshButtons(int update) {
  for (int32_t& state : Game.buttonStates) state = ButtonDisabled;
  if (Game.phase == PhaseDrawing) {
    Game.buttonStates[DealDrawButton] = ButtonUp;
  } else {
    // With bet 0 and credits 10 both bet buttons are up and deal is disabled; with bet 3 and
    // credits 0 only bet-one is disabled.
    if (Game.bet < MaxCoins && Game.credits > 0) Game.buttonStates[BetOneButton] = ButtonUp;
    if (Game.bet > 0 || Game.credits > 0) Game.buttonStates[BetMaxButton] = ButtonUp;
    if (Game.bet > 0) Game.buttonStates[DealDrawButton] = ButtonUp;
  }
  for (int button = 0; button < ButtonCount; ++button) {
    PaintButton(button, Game.buttonStates[button], update);
  }
}

static void PaintWindowBlack() {
  Rect client = {0, 0, 0, 0};
  tb_GetClientRect(MainWindowId, &client);
  tb_SetForeColor(MainWindowId, 0, 0, 0);
  tb_PaintRect(MainWindowId, &client);
}

void RepaintTable() {
  if (MainWindowId == NoId) return;
  if (Game.phase == PhaseNoTable) {
    PaintWindowBlack();
    return;
  }
  Rect whole = {0, 0, 0, 0};
  tb_GetBitmapRect(TableBitmap, &whole);
  tb_CopyBitmapBits(BackgroundBitmap, TableBitmap, &whole, &whole);
  PaintBetPanel(0);
  // PaintMeters clamps Game.credits, so it runs before RefreshButtons reads them.
  PaintMeters(0);
  RefreshButtons(0);
  PaintPayLine(Game.lastRank, 1, 0);
  for (int place = 0; place < CardPlaceCount; ++place) {
    PaintCard(Game.cards[place], place, 0);
    PaintHoldMarker(place, Game.held[place], 0);
  }
  ShowTableRect(whole);
}
