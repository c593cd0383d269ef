/*
 * Owns the popup menu's handle from BuildPopupMenu to DestroyPopupMenu. Between the two, each
 * opening calls UpdatePopupMenu and then OpenPopupMenu, because the marks are copied from the
 * game's flags and do not follow them by themselves.
 */
#include "shell/game_menu.h"

#include "engine/game_state.h"
#include "services/main_window.h"
#include "shell/commands.h"

PlatformMenu PopupMenu = 0;

static constexpr int FileMenuResource = 173;
static constexpr int OptionsMenuResource = 174;

void BuildPopupMenu() {
  PopupMenu = MenuCreate();
  MenuAppendSubmenu(PopupMenu, MenuLoadResource(FileMenuResource), "File");
  MenuAppendSubmenu(PopupMenu, MenuLoadResource(OptionsMenuResource), "Options");
  MenuAppendItem(PopupMenu, MenuSeparator, 0, "");
  MenuAppendItem(PopupMenu, MenuString, CommandHelp, "Help...");
  MenuAppendItem(PopupMenu, MenuString, CommandAbout, "About...");
  MenuAppendItem(PopupMenu, MenuSeparator, 0, "");
  MenuAppendItem(PopupMenu, MenuString, CommandMinimize, "Minimize");
}

void UpdatePopupMenu() {
  MenuSetChecked(PopupMenu, CommandAutoHold, Game.autoHold != 0);
  MenuSetChecked(PopupMenu, CommandSound, Game.soundOn != 0);
  MenuSetGrayed(PopupMenu, CommandSave, GameModified == 0);
}

// The main window is passed as owner, so its procedure receives the chosen command and hands it to
// RunCommand.
void OpenPopupMenu(int x, int y) { MenuTrack(PopupMenu, x, y, MainWindowHandle); }

void DestroyPopupMenu() {
  MenuDestroy(PopupMenu);
  PopupMenu = 0;
}
