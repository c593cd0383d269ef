/*
 * Turns a menu command's id into the call that carries it out. The option commands flip a flag in
 * the shared Game state and save the preferences straight away, while Open first settles what
 * happens to unsaved changes. Quit releases the table art before QuitProgram deletes the palette
 * and closes the window.
 */
#include "shell/commands.h"

#include "engine/game_state.h"
#include "platform/rooms/help/help_viewer.h"
#include "platform/messages.h"
#include "play/new_game.h"
#include "services/main_window.h"
#include "services/message_boxes.h"
#include "shell/dialog_screens.h"
#include "storage/preferences.h"
#include "storage/saved_game.h"
#include "toolkit/shared_palette.h"
#include "view/table_artwork.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

namespace {

// Any non-zero flag counts as on: 0 gives 1, while 1 or 5 gives 0.
int32_t Toggled(int32_t flag) { return flag == 0 ? 1 : 0; }

void ToggleOption(int32_t* flag) {
  *flag = Toggled(*flag);
  SavePreferences();
}

}  // namespace

void RunCommand(int id) {
  switch (id) {
    case CommandQuit:
      FreeTableArt();
      QuitProgram();
      break;
    case CommandNew:
      NewGame();
      RepaintTable();
      break;
    case CommandOpen:
      OpenSavedGame();
      break;
    case CommandSave:
      SaveGame(0);
      break;
    case CommandSaveAs:
      SaveGame(1);
      break;
    case CommandHintCard:
      ShowHintCard();
      break;
    case CommandGameStats:
      ShowGameStats();
      break;
    case CommandAutoHold:
      ToggleOption(&Game.autoHold);
      break;
    case CommandSound:
      ToggleOption(&Game.soundOn);
      break;
    case CommandAbout:
      ShowAboutScreen();
      break;
    case CommandMinimize:
      ShowWindowState(MainWindowHandle, ShowMinimized);
      break;
    case CommandHelp:
      HelpShowContents(MainWindowHandle, HelpFileName);
      break;
    default:
      break;
  }
}

void OpenSavedGame() {
  // An unchanged game gets answer 0 without a question, the same path as No. Cancel gives -1,
  // which matches neither branch below, so nothing is opened.
  const int answer =
      GameModified != 0
          ? AskYesNoCancel("Do you want to save the current game before opening a new one?")
          : 0;
  if (answer == 1) {
    // Non-zero means the game was not saved; returning here keeps the unsaved game from being
    // replaced.
    if (SaveGame(0) != 0) return;
    RepaintTable();
    OpenGame();
  } else if (answer == 0) {
    OpenGame();
  }
}

void QuitProgram() {
  tb_DeleteSharedPalette();
  SendWindowMessage(MainWindowHandle, MsgClose, 0, 0);
}
