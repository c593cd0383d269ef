// The bytes of a saved game for the advisor, one side per system
// (saved_file_posix.cpp, saved_file_win32.cpp).
#pragma once

#include "advisor/saved_hand.h"

// Reads at most size bytes of the regular file at path into bytes, their
// number into got: 0, or 1 with one line in problem. What is not a regular
// file (a folder, a pipe, a device) is refused without waiting on it.
int ReadSavedFile(const char* path, unsigned char* bytes, int size, int* got,
                  char problem[SavedHandProblemSize]);
