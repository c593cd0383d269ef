// The program's data files (the help file), found by their bare name beside
// the running program: in ../share/tallowmere-poker relative to the folder
// of the executable (/proc/self/exe), as installed and as the build lays
// them out, else in the executable's own folder; on Windows in the
// executable's folder.
#pragma once

// Writes the full path of the data file named bareName into out (outSize
// bytes). Returns 1 when a regular file of that name is there, 0 when it is
// not found, the name is not bare (empty, "." or "..", or holding a '/') or
// the path does not fit.
int FindDataFile(const char* bareName, char* out, int outSize);

// Tests point the search at one folder of their own instead; null goes back
// to the program's folders.
void SetDataFolder(const char* folder);
