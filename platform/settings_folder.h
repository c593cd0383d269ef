// The per-user settings folder, where the game keeps its preferences file.
// On Linux (settings_folder_posix.cpp): "$XDG_CONFIG_HOME/tallowmere-poker",
// or "$HOME/.config/tallowmere-poker" when XDG_CONFIG_HOME is unset or not
// an absolute path (the home of the user's account entry when HOME is not
// one either). On Windows (settings_folder_win32.cpp): "%APPDATA%\Tallowmere
// Poker", the user's roaming application data folder when APPDATA is not an
// absolute path.
#pragma once

// Writes the folder's path into out; 0 when there is no home to put it in
// or the path does not fit in size bytes.
int SettingsFolderPath(char* out, int size);

// The path of the file named name in the settings folder folder; 0 when it
// does not fit in size bytes.
int SettingsFilePath(const char* folder, const char* name, char* out, int size);

// Creates the folder at path, and any missing folder above it (on Linux with
// mode 0700; on Windows with the permissions the user's folders give); 1 when
// it is a folder afterwards that SettingsFolderIsPrivate takes.
int MakeSettingsFolder(const char* path);

// 1 when path is a folder the game may keep its preferences in: on Linux
// one of the user's that no other user may write to (any other is not used,
// and the game plays without writing preferences); on Windows any folder.
int SettingsFolderIsPrivate(const char* path);
