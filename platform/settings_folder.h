// The per-user settings folder, where the game keeps its preferences file:
// "$XDG_CONFIG_HOME/tallowmere-poker", or "$HOME/.config/tallowmere-poker"
// when XDG_CONFIG_HOME is unset or not an absolute path (the home of the
// user's account entry when HOME is not one either).
#pragma once

// Writes the folder's path into out; 0 when there is no home to put it in
// or the path does not fit in size bytes.
int SettingsFolderPath(char* out, int size);

// Creates the folder at path, and any missing folder above it, with mode
// 0700; 1 when it is a folder afterwards.
int MakeSettingsFolder(const char* path);
