// A game file's path on each system (game_path_posix.cpp, game_path_win32.cpp):
// on Linux "/" separates folders; on Windows "\" (or "/"), after a drive
// letter such as "C:" or a share's "\\server\share".
#pragma once

// The path of a game file: a relative name is taken in the start directory
// (as it is while none is recorded). 0 when it does not fit in size bytes.
int GameFilePath(const char* name, char* out, int size);

// The last part of path, after its folders.
const char* GameFileBareName(const char* path);

// path as the messages show it: the UTF-8 path, cut to size bytes.
void GameFilePathShown(const char* path, char* out, int size);
