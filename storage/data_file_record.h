// What both sides of the data-file layer (data_file_posix.cpp,
// data_file_win32.cpp) keep alike of the file open, and the observer's call.
#pragma once

#include <climits>

struct DataFileRecord {
  int kind;             // a DataFileKind
  int bytes;            // moved so far
  int failed;           // a block failed: the file must not be committed
  char path[PATH_MAX];  // as asked for, for the observer
};

extern DataFileRecord Record;

// A new file of kind at path: nothing moved, nothing failed.
void StartRecord(int kind, const char* path);

// Tells the observer, if one is set, of the file's bytes.
void ReportRecord(int kind);
