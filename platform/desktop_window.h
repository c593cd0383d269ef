// What a backend's one window on the desktop passes on to the program's
// main window (the oldest window without an owner): the desktop's close
// request, its minimising and restoring, and the name the desktop's task
// list shows.
#pragma once

// The desktop's close request (and SIGTERM, SIGINT, the end of the session):
// the program ends through its main window's close message, or at once while
// it has none.
void DesktopRequestClose();

// The desktop minimised (1) or restored (0) the window on its own: the main
// window follows, as it would on a desktop that owns it.
void DesktopFollowMinimized(int minimized);

// The main window's title the first time it is asked for once the main
// window exists, for the desktop window's name; null before and after.
const char* DesktopTitleToShow();
