// The controls of the web page beside the canvas: Import, which opens an
// uploaded saved game as Open opens a chosen one, and Export, which hands
// the page the current game as its saved-game file. The page calls the two
// C entries while the program waits for input; they only note and post, so
// that the import itself runs in the message loop like any command.
#pragma once

#include "storage/saved_game_image.h"

// Called by the page once it has written an uploaded file under name (a
// bare name) in the start folder: notes the name and posts CommandImport to
// the main window. 0 when name is no bare name that fileName holds, or there
// is no main window.
extern "C" int PageImportGame(const char* name);

// Called by the page: the current game's saved-game image (SavedGameSize
// bytes), good until the next call.
extern "C" const unsigned char* PageExportGame();

// Called by RunCommand for CommandImport: offers to save a changed game
// first, then opens the file that PageImportGame noted, which a damaged or
// refused file answers with the file-error notice and a new game.
void ImportSavedGame();
