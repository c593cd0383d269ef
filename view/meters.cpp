/*
 * Paints the credit, win and bet numbers by copying digit cells into TableBitmap.
 */
#include "view/meters.h"

#include <cstdio>

#include "engine/game_state.h"
#include "toolkit/copy.h"
#include "toolkit/paint.h"
#include "view/table_artwork.h"
#include "view/table_layout.h"

void PaintDigits(const char* text, int x, int y, BitmapId bitmap) {
  for (const char* c = text; *c >= '0' && *c <= '9'; ++c) {
    const Rect& cell = DigitRects[*c - '0'];
    Rect target = cell;
    // The cell is moved from its place in the sheet to x: in the 640 set, "12" at 99 puts the 1 at
    // 99..106 and the 2 at 106..115.
    tb_OffsetRect(&target, x - cell.left, y);
    tb_CopyBitmapBits(DigitSheetBitmap, bitmap, &cell, &target);
    x += cell.right - cell.left;
  }
}

static void PaintMeter(const MeterPlace& meter, int32_t value, int update) {
  tb_SetForeColor(TableBitmap, 0, 0, 0);
  tb_PaintRect(TableBitmap, &meter.field);
  // Room for the longest 32-bit value, "-2147483648", and its terminator.
  char text[12];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  PaintDigits(text, meter.digits.x, meter.digits.y, TableBitmap);
  if (update) ShowTableRect(meter.field);
}

void PaintMeters(int update) {
  if (Game.credits < 0) Game.credits = 0;
  if (Game.credits > MaxCredits) Game.credits = MaxCredits;
  const MeterPlace* meters = CurrentGeometry().meters;
  PaintMeter(meters[BankrollMeter], Game.credits, update);
  PaintMeter(meters[PaidMeter], Game.lastWin, update);
  PaintMeter(meters[BetMeter], Game.bet, update);
}
