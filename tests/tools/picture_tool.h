// The start of every picture tool: where the pictures go and a new game's
// table on a fresh headless desktop; and the one step that saves the screen.
#pragma once

#include <cstdio>
#include <string>

#include "platform/backends/headless/headless.h"
#include "play/new_game.h"
#include "tests/view/table_desktop.h"
#include "view/table_painter.h"

// The folder named by the first argument, else the current one.
inline std::string PictureFolder(int argc, char** argv) { return argc > 1 ? argv[1] : "."; }

// A new game's table, painted, on a fresh width x height desktop. Returns 0
// when the desktop or the main window cannot be made.
inline int OpenNewGameTable(int width, int height) {
  if (OpenHeadlessTable(width, height) != 1) return 0;
  NewGame();
  RepaintTable();
  return 1;
}

// The whole screen as a PNG at path; false, with a line on standard error,
// when it cannot be written.
inline bool SaveScreenPng(const std::string& path) {
  if (HeadlessSavePng(path.c_str()) == 1) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}
