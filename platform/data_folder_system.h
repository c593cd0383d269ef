// What finding a data file (data_folder.cpp) asks of the system: one side
// per system, data_folder_posix.cpp and data_folder_win32.cpp.
#pragma once

// Between a folder and a name in a path.
extern const char PathSeparator;

// 1 when name names a file in a folder and no other folder: not empty, "."
// or "..", and holding no separator of the system.
int IsBareName(const char* name);

// 1 when path is a regular file.
int IsRegularFile(const char* path);

// The folder of the running program, without a trailing separator; 0 when
// it cannot be found or does not fit.
int ProgramFolder(char* out, int outSize);

// The folder the data files are installed in apart from the program in
// programFolder; 0 when they are installed beside it.
int InstalledDataFolder(const char* programFolder, char* out, int outSize);
