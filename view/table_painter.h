// Paints the elements of the table into TableBitmap and records what is on
// show: the card, hold flag and button state in Game, the pasted rectangles in
// the layout's tables. With update non-zero an element operation also shows
// its rectangle in the main window before it returns; with 0 the change waits
// for the next RepaintTable. Called by the deal and draw controller (update 1)
// and by RepaintTable (update 0).
//
// Values a saved game may bring back out of range never index outside a
// table: a place other than 0..4 or a button other than 0..2 does nothing; a
// card code outside 0..52 shows and records the card back; a button state
// outside 0..2 shows and records ButtonDisabled; a rank outside 1..9 has no
// lamp; a betPanelValue outside 0..5 shows the strip of a bet of 0.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "toolkit/bitmap_table.h"

// The one way a masked element reaches the table: ORs the mask (its own size,
// with its top-left corner at x, y) into bitmap, then ANDs the picture scaled
// into the same area. rect receives the picture's size at (x, y), which is
// also returned. Pictures are loaded for this paste and freed again; when one
// cannot be loaded nothing is pasted, and a missing picture gives an empty
// rect at (x, y).
Rect PasteMaskedSprite(BitmapId bitmap, int picture, int mask, int x, int y, Rect* rect);

// Shows code (CardBack for the back) in place and records it in Game.cards.
// Stored in Game.cards; read by the draw (EvaluateHand) and the saved game.
void PaintCard(int32_t code, int32_t place, int update);

// Records held in Game.held and pastes the place's marker (non-zero) or puts
// the background back where it last was (0; nothing when none was shown).
// Stored in Game.held; read by the controller (a click on a card toggles it,
// the draw replaces the cards not held) and the saved game.
void PaintHoldMarker(int32_t place, int32_t held, int update);

// Paints the button's face for state, records the state in Game.buttonStates
// and its window rectangle, the hit area from now on, in ButtonRects.
// Stored in Game.buttonStates and ButtonRects; read by the controller's click
// handling (which button is up, and view/hit_areas.h for where it is).
void PaintButton(int32_t button, int32_t state, int update);

// Lights (lit non-zero) or puts out the pay-table lamp of rank.
void PaintPayLine(int32_t rank, int32_t lit, int update);

// Shows Game.betPanelValue on the bet panel.
void PaintBetPanel(int update);

// The button rules: gives each button its state from phase, bet and credits
// and paints the three.
void RefreshButtons(int update);

// Called by the shell on every paint request, focus gain, display change and
// New, and by the saved-game reader: composes the whole table from the clean
// background and copies it to the main window in one copy. Before the first
// NewGame it only paints the client area black.
void RepaintTable();
