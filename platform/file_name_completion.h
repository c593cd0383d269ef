// The last part of a file name chosen in Save As or Open, as it will be on
// the disk: Windows drops a name's trailing dots and blanks, so both file
// choosers drop them first, and the user's name is the file's.
#pragma once

// Called by the file choosers with the last part of a chosen name: writes
// it to out (size bytes) without its trailing dots and blanks, with "." and
// extension (when that is not empty) added when no dot is left in it. A
// name of dots and blanks alone is written as it is. 0 when out is too
// small.
int CompleteFileName(const char* name, const char* extension, char* out, int size);
