// The table's two picture sets and its place in the main window. Positions
// are table coordinates unless a name says window.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "platform/geometry.h"
#include "toolkit/bitmap_table.h"
#include "view/table_geometry.h"

// The main window's WindowId: -1 until start-up stores what tb_OpenWindow
// gave. The view does nothing with the window while it is -1.
extern WindowId MainWindowId;

constexpr int32_t Layout640 = 0;
constexpr int32_t Layout800 = 400;

// 0 for the 640x480 set, 400 for the 800x600 set; also the picture-id offset
// from a role's 640-set picture to its 800-set picture.
extern int32_t TableLayout;

// Picture ids of the 640 set; add TableLayout for the current set.
enum TablePicture : int {
  BackgroundPicture = 128,
  CardSheetPicture = 138,
  CardBackPicture = 139,
  HoldMarkerPicture = 140,
  HoldMarkerMask = 141,
  DigitSheetPicture = 142,
  ButtonMask = 143,
  LampPicture = 144,
  LampMask = 145,
  BetPanelPicture = 146,  // the strip for a bet of 0; 146 + bet for 1..5
  BetPanelMask = 152,
};

// Hit area of each card place with its hold marker, window coordinates.
extern Rect CardPlaceRects[CardPlaceCount];
// Where each place's hold marker was last pasted, window coordinates; empty
// when no marker shows.
extern Rect HoldMarkerRects[CardPlaceCount];
// Where each button was last pasted, window coordinates; also its hit area.
extern Rect ButtonRects[ButtonCount];
// Where the lamp of each HandRank was last pasted; empty when never lit.
extern Rect PayLineRects[HandRankCount];
// 640-set picture of each button's face in ButtonUp; add state and layout.
extern int32_t ButtonPictureBase[ButtonCount];

// Index of the current TableLayout in the geometry tables: 1 for the 800
// set, else 0.
int TableSetIndex();

// The geometry of the current TableLayout.
const TableGeometry& CurrentGeometry();

// Top-left corner of the table in window coordinates, from the main window's
// client size read afresh on every call; 0 for a TableLayout other than 0
// and 400. Negative when the client area is smaller than the table.
int TableOriginX();
int TableOriginY();

// Called by the shell after a display change, before the full repaint:
// re-chooses the set from the client size, forgets the hold markers' places
// and reloads the artwork.
void ChooseTableLayout();

// Called once at start-up with the main window open at its final size,
// before NewGame: phase PhaseNoTable, layout, artwork, pay table, empty
// rectangles, button picture bases.
void InitTable();

// Called by the painters when their update flag is set: copies r of
// TableBitmap to the same place of the main window at once. Does nothing
// while the main window does not exist.
void ShowTableRect(const Rect& r);
