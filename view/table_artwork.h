// The four artwork bitmaps that live for a layout and the cells of the card
// and digit sheets.
#pragma once

#include "engine/game_state.h"
#include "platform/geometry.h"
#include "toolkit/bitmap_table.h"
#include "view/table_geometry.h"

// The long-lived artwork of the current layout; -1 when not loaded.
extern BitmapId CardSheetBitmap;   // source of the card faces
extern BitmapId BackgroundBitmap;  // clean background, source of every restore
extern BitmapId TableBitmap;       // the composed table, copied to the window
extern BitmapId DigitSheetBitmap;  // source of the meters' digits

// Cell of each card face in the card sheet, by CardCode 0..51.
extern Rect CardCellRects[DeckSize];
// Cell of each digit in the digit sheet.
extern Rect DigitRects[DigitCount];

// Frees the old artwork, then loads the four bitmaps and the cell and digit
// rectangles of the current TableLayout. A picture that fails to load leaves
// its id at -1.
void LoadTableArt();

// Called by the two quit paths and before every load: disposes the artwork
// bitmaps that are loaded and sets the four ids to -1.
void FreeTableArt();

// Called by InitTable: sets the four ids to -1 without disposing anything.
void ForgetTableArt();
