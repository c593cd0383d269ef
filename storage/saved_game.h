// The saved-game file: a game, including a dealt hand waiting for its draw,
// saved and opened again through the file chooser (platform/rooms/chooser/file_chooser.h).
// The file's layout is in saved_game_image.h.
//
// Failures are reported to the player where the game could be lost: a save
// that fails at any point shows a notice naming the file, and the file that
// was there stays byte for byte as it was. A chosen path longer than
// fileName holds is refused with a notice. A file that cannot be opened for
// reading (no permission, a pipe, a device, locked) gives the file-error
// notice and the game in play keeps its fileName; one that is read but
// damaged, or whose values could not be played on (saved_game_check.h),
// gives the file-error notice and a new game. Save As over an existing file
// that is not a saved game (not a .dmr name, or not its size) asks first.
#pragma once

#include <cstdint>

// Called by the Save command (askName 0: no chooser, the current fileName)
// and Save As (askName 1: the "Save As" chooser first). 0 when the game was
// written and is in place; 1 when nothing was written (cancelled or failed,
// GameModified then as it was).
int SaveGame(int askName);

// Called by the Open command: the "Open" chooser, then the file is read into
// the game and the table repainted. Nothing happens when the chooser is
// cancelled; when the file cannot be opened the notice shows, and fileName
// keeps the file it named before.
void OpenGame();

// Called by SaveGame with Game.fileName: with askName, lets the player
// choose the file first, which becomes path once the data file is created
// (a file that is not a saved game only when the player says Yes). Opens
// the data file to write it: 1, or -1 when cancelled, answered No, or when
// it cannot be created (reported; path then as it was).
int CreateGameFile(char* path, int askName);

// Called by OpenGame with Game.fileName: with askName, lets the player
// choose the file first, which becomes path once it is open. Opens it for
// reading: 1, or -1 (cancelled, or the notice shown and path as it was).
int OpenGameFile(char* path, int askName);

// Called by SaveGame with the data file created: writes the eleven fields
// and puts the file in place of the old one. 0 done, GameModified then 0;
// 1 failed and reported, GameModified left alone.
int WriteGameData();

// Called by OpenGame with the data file open: reads the eleven fields over
// the game as far as the file goes and checks them. Taken, GameModified
// becomes 0; a failed read or a refused file gives the file-error notice and
// NewGame, and the game keeps nothing of the file.
void ReadGameData();
