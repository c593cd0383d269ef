// The program's data files (the help file), found by their bare name beside
// the running program. On Linux (data_folder_posix.cpp): in
// ../share/tallowmere-poker relative to the folder of the executable
// (/proc/self/exe), as installed and as the build lays them out, else in the
// executable's own folder. On Windows (data_folder_win32.cpp): in the
// program's own folder, as installed and unpacked.
#pragma once

// Writes the full path of the data file named bareName into out (outSize
// bytes). Returns 1 when a regular file of that name is there, 0 when it is
// not found, the name is not bare (empty, "." or "..", or holding a '/', and
// on Windows a '\' or ':') or the path does not fit.
int FindDataFile(const char* bareName, char* out, int outSize);

// Tests point the search at one folder of their own instead; null goes back
// to the program's folders.
void SetDataFolder(const char* folder);
