// The system's side of the search for the program's data files
// (data_folder_posix.cpp, data_folder_win32.cpp); only data_folder.cpp calls
// these.
#pragma once

// The separator between a folder and a name in the system's paths.
extern const char DataPathSeparator;

// Writes the index-th folder where data files are looked for (0 first) into
// out, without a trailing separator; 0 when there is no such folder.
int SystemDataFolder(int index, char* out, int outSize);

// 1 when path names a regular file.
int DataFileIsRegular(const char* path);
