// The program-wide values as a fresh process has them, for tests and
// benchmarks that run WinMain more than once in one process.
#pragma once

#include "engine/game_state.h"
#include "platform/window.h"
#include "services/main_window.h"
#include "services/pointer_input.h"
#include "shell/game_menu.h"
#include "shell/main_window_proc.h"
#include "toolkit/bitmap_table.h"
#include "view/table_layout.h"

inline void ResetToProgramLoad() {
  Game = GameState{};
  Game.soundOn = 1;
  GameModified = 0;
  MainWindowId = NoId;
  MainWindowHandle = 0;
  PointerCoordinateMode = 1;
  FocusLost = 0;
  PopupMenu = 0;
  ShowCommand = ShowNormal;
}
