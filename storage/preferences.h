// The preferences file: the player's two options, Auto Hold and Sound, as
// two 32-bit little-endian integers (8 bytes, no header), in the file
// "dmrpfs.pfs" of the per-user settings folder (platform/settings_folder.h).
// It is read once at start-up and written at start-up and after each change
// of an option; nothing about it is ever reported to the player.
#pragma once

#include <climits>

// The full path of the file; built afresh by each opener, empty when there
// is no settings folder to put it in.
extern char PreferencesFileName[PATH_MAX];

// Called by start-up before the table is set up: reads the two flags (any
// non-zero value is on; a short file gives what it holds and leaves the rest
// at the values of program load). With no file or a failed read, sets the
// defaults and writes them at once.
void LoadPreferences();

// Called by start-up after NewGame and by the Auto Hold and Sound commands:
// writes both flags. A file that cannot be written is left as it was.
void SavePreferences();

// The defaults: Auto Hold on, Sound on.
void ResetPreferences();

// Opens the file for writing, creating the settings folder (mode 0700) when
// it is missing: 1, or -1 when the folder or the file cannot be made.
int CreatePreferencesFile();

// Opens the file for reading: 1, or -1 when it cannot be opened.
int OpenPreferencesFile();
