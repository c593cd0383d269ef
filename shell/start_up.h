// The program's start: the single-copy check that stands in for the class
// registration, the main window over the desktop and the start-up sequence
// in the order the later steps rely on.
#pragma once

#include "platform/window.h"

// Called by WinMain first: asks a running copy to come forward and returns
// 0, or makes MainWndProc the procedure of the toolkit's windows (the
// class) and returns 1.
int InitApplication(int instance);

// Called by WinMain after InitApplication: the start-up sequence, from the
// program state's reset through the main window, the palette step, the
// splash screen, the preferences, the table and a new game, to the popup
// menu and the first paint of the table. Returns 1 when the program is ready
// for the message loop (also when a close request during the splash screen
// ended the program, which leaves the rest of the sequence out), 0 when the
// main window cannot be opened (the toolkit has reported it and nothing else
// was done).
int InitInstance(int instance, int showCommand);

// The first step of InitInstance: the toolkit's tables emptied, the random
// numbers seeded from the clock, no data file open, and StartDirectory
// recorded from the working directory.
void ResetProgramState();

// Called at start-up and by a display change to 8 bits: picture 174 loaded
// at depth 8 and freed at once, which makes the shared palette from its
// colours when there is none yet; the palette outlives the bitmap.
void RunPaletteStep();
