// The working directory as the program found it at start-up: where a new
// game's "Untitled.dmr" goes and where both file choosers start. Nothing in
// the program changes the working directory, and a relative fileName is
// taken in this folder.
#pragma once

#include <climits>

constexpr int StartDirectorySize = PATH_MAX;

// The start directory; empty until recorded, and then relative names are
// taken in the working directory.
extern char StartDirectory[StartDirectorySize];

// Called once by start-up: records the working directory (empty when the
// system cannot tell it).
void RecordStartDirectory();
