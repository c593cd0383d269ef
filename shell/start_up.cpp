#include "shell/start_up.h"

#include "engine/random.h"
#include "platform/running_copy.h"
#include "platform/screen.h"
#include "play/new_game.h"
#include "services/main_window.h"
#include "services/pointer_input.h"
#include "shell/dialog_screens.h"
#include "shell/game_menu.h"
#include "shell/main_window_proc.h"
#include "storage/data_file.h"
#include "storage/preferences.h"
#include "storage/start_directory.h"
#include "toolkit/bitmap_table.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

static constexpr const char* MainWindowTitle = "Tallowmere Poker v1.0";
static constexpr int PalettePicture = 174;

int InitApplication(int) {
  if (ClaimRunningCopy(ToolkitWindowClass) == 0) return 0;
  ToolkitWindowProc = MainWndProc;
  return 1;
}

void ResetProgramState() {
  tb_Initialize();
  RandomBetween(0, 100, 1);
  CloseDataFile();
  RecordStartDirectory();
}

void RunPaletteStep() {
  Rect r;
  const BitmapId picture = tb_CreateBitmap(&r, PalettePicture, 8);
  // NoId means the load failed and left no bitmap to free.
  if (picture != NoId) tb_DisposeBitmap(picture);
}

int InitInstance(int, int showCommand) {
  ShowCommand = showCommand;
  ResetProgramState();
  // The splash is the first picture the display shows: nothing of the
  // desktop, the window or the dialog's frame is shown before it is whole.
  ScreenHoldPresents();
  ScreenStart();
  const Rect desktop = ScreenRect();
  MainWindowId = tb_OpenWindow(&desktop, MainWindowTitle);
  if (MainWindowId == NoId) return 0;
  if (ScreenDepth() == 8) RunPaletteStep();
  ShowSplashScreen();
  // A splash that ended before its first paint shows what there is.
  ScreenReleasePresents();
  // A close request while the splash showed has destroyed the window: the
  // rest of the start-up has nothing to draw on, and the quit message waits.
  if (!WindowExists(MainWindowHandle)) return 1;
  LoadPreferences();
  InitTable();
  PointerCoordinateMode = 2;
  NewGame();
  SavePreferences();
  BuildPopupMenu();
  RepaintTable();
  return 1;
}
