// The program's entry point: the single-copy check, the start-up sequence,
// the message loop and its exit code.
#pragma once

// Called by main (and by the scripted driver) once per run of the program;
// the command line is not read. Returns 0 when another copy runs (it was
// asked to come forward and no window opened), 1 when the main window
// cannot be opened (after the toolkit's report), else the exit code of the
// quit message: 0 after Quit, Escape answered Yes, or a close request. When
// no input can ever arrive (the headless script is spent), the loop sends
// the main window that close request itself.
int WinMain(int instance, int previousInstance, const char* commandLine, int showCommand);
