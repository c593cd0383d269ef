// The commands of the popup menu, run by the main window procedure when
// their command message arrives, and the quit sequence they share with the
// Escape key.
#pragma once

// The command ids of the menu items (menu resources 173 and 174 and the
// items BuildPopupMenu appends).
enum CommandId : int {
  CommandQuit = 40001,
  CommandNew = 40028,
  CommandOpen = 40029,
  CommandSave = 40030,
  CommandSaveAs = 40031,
  CommandHintCard = 40032,
  CommandGameStats = 40033,
  CommandAutoHold = 40034,
  CommandSound = 40035,
  CommandAbout = 40102,
  CommandMinimize = 40103,
  CommandHelp = 40104,
  // In no menu: the page's Import control (shell/page_files.h).
  CommandImport = 40105,
};

// The help file, opened by its bare name.
constexpr const char* HelpFileName = "Dustmoor_se.HLP";

// Runs the command of id; any other id does nothing. Every command runs to
// completion (dialogs and questions included) before it returns.
void RunCommand(int id);

// The Open command: offers to save a changed game first (Yes saves, and a
// save that did not happen opens nothing; Cancel does nothing), then lets
// the player pick a saved game and loads it.
void OpenSavedGame();

// The question the Open command asks of a changed game: 1 when the current
// game may be replaced now (it was saved, or the player said No, or it had
// not changed), 0 when the player cancelled or the save failed.
int MayReplaceGame();

// Called after FreeTableArt by Quit and by Escape answered Yes: the shared
// palette is deleted and the main window closed, whose destruction ends the
// message loop with exit code 0.
void QuitProgram();
