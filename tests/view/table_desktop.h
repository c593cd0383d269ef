// Start-up as far as the table on a fresh headless desktop, for the view's
// tests, the picture tools and the repaint benchmark: the toolkit, the
// main window over the whole desktop, client coordinates for the pointer, and
// InitTable. The game is left in PhaseNoTable. Returns 0 when the desktop or
// the window cannot be made.
#pragma once

#include "engine/game_state.h"
#include "platform/backends/headless/headless.h"
#include "services/pointer_input.h"
#include "toolkit/bitmap_table.h"
#include "view/table_artwork.h"
#include "view/table_layout.h"

inline int OpenHeadlessTable(int width, int height) {
  if (HeadlessStart(width, height, 24) != 1) return 0;
  tb_Initialize();
  Rect desktop = {0, 0, width, height};
  MainWindowId = tb_OpenWindow(&desktop, "Tallowmere Poker v1.0");
  if (MainWindowId == NoId) return 0;
  PointerCoordinateMode = 2;
  InitTable();
  return 1;
}

// The artwork freed and the desktop ended.
inline void CloseHeadlessTable() {
  FreeTableArt();
  HeadlessStop();
}
