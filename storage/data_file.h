// The data-file layer that the saved game and the preferences file go
// through: at most one data file is open at a time, for the few calls of one
// save or one load.
//
// A file is never written in place. CreateDataFile opens a temporary file in
// the folder of the file to be written; CommitDataFile flushes it to the disk
// and renames it over that file, so a save that fails at any point leaves the
// old file exactly as it was and no temporary file behind. A write killed
// part way leaves its temporary; the next write into that folder removes
// those of the program's name pattern that are regular files of this user
// and older than an hour (".tallowmere-save." and 16 hex digits and ".tmp"
// on Linux, ".tallowmere-save.PID-N.tmp" on Windows). One side per system: data_file_posix.cpp and
// data_file_win32.cpp.
//
// Every call that can fail gives 0 when done and 1 when it failed, as
// "failed = WriteBlock(...)" reads.
//
// Observing the files: a test or the scripted driver may set an observer,
// called once for each file read or written, with the file's path (the one
// asked for, not the temporary one) and the bytes moved. The driver logs each
// call as "T file read PATH BYTES" or "T file write PATH BYTES". A read is
// reported when its file is closed, with the bytes read however far it got;
// a write only once its file is in place. None is set at program load, and
// nothing is logged then.
#pragma once

#include <cstdint>

enum DataFileKind : int {
  DataFileRead = 0,
  DataFileWrite = 1,
};

using DataFileObserver = void (*)(int kind, const char* path, int bytes);

// Sets the observer; null removes it.
void SetDataFileObserver(DataFileObserver observer);

// Called by OpenGameFile and OpenPreferencesFile: opens the regular file at
// path for reading. 0 when it is open, 1 when it cannot be opened (the data
// file stays closed).
int OpenDataFile(const char* path);

// Called by CreateGameFile and CreatePreferencesFile: opens a new temporary
// file for writing beside path (through a symbolic link, beside the file it
// names), to take path's place when committed. A link is followed only when
// the player made it, or the system did in a folder of its own, and only to
// a file of the player's (or a new one in a folder of the player's): any
// other is refused, as the kernel refuses another user's link in /tmp, so
// that no one can lead a save onto a file of the player's. On Windows the
// same rule holds for every reparse point on the way (a symbolic link, a
// junction, a mount point), at the file's name or at any folder above it,
// the kernel there having no rule of its own. Only a regular
// file is replaced: one that may not be written (on Windows: a read-only one), a
// folder, a device, a pipe or a socket is refused and nothing is made. On
// Linux, from the first call on, a write past the process's file size limit
// fails (SIGXFSZ is ignored). 0 when it is open, 1 when not.
int CreateDataFile(const char* path);

// The size in bytes of the regular file at path (through links); -1 when
// there is none, or what is there is not a regular file. Not observed.
long long DataFileSize(const char* path);

// Writes size bytes at the data file's position: 0 when all of them were
// written, 1 when one failed or no data file is open for writing.
int WriteBlock(const void* data, int32_t size);

// Reads up to size bytes from the data file's position into data: 0 when the
// system reports no failure, whatever the number of bytes delivered (the
// rest of data keeps its bytes), 1 when it fails or no file is open for
// reading.
int ReadBlock(void* data, int32_t size);

// Called once every block of a written file succeeded: flushes the
// temporary file to the disk, closes it and renames it over the file it
// stands for (on Windows MoveFileExW with write-through). 0 done; 1 failed, the temporary file removed and the old file
// untouched.
int CommitDataFile();

// Closes the data file if one is open; a written file not committed is
// removed, so the file it was to replace stays as it was.
void CloseDataFile();

// The system's error number of the last failure of the calls above (errno
// on Linux, GetLastError on Windows), for a report; 0 when there was none,
// DataFileNotRegular when the path is a device, a pipe or a socket.
constexpr int DataFileNotRegular = -1;
int DataFileError();

// The last failure in words, as the system's error texts are written ("File
// too large", "Not a regular file"), without a final full stop.
const char* DataFileErrorText();
