// The help viewer: a window of its own, not modal, with a contents list, an
// index of keywords and a page view (word wrap, scrolling by wheel, keys and
// a scroll bar, links between topics), closed by its close button or Escape.
// Help files are found by their bare name in the program's data folder.
#pragma once

#include "platform/window.h"

// Opens the viewer on the contents and index of the help file, at its first
// topic (or brings it forward on them when it shows that file already). A file that is missing or
// damaged is reported by the viewer in a box and nothing opens. Returns 1
// when the viewer shows the file, 0 otherwise.
int HelpShowContents(PlatformWindow owner, const char* fileName);

// Closes the viewer when it is open; nothing otherwise. The focus goes to
// no window, as the program calls it while its main window goes.
void HelpQuit();

// The viewer's window while it is open, or 0.
PlatformWindow HelpWindow();

// Called with 1 and the viewer's title once it has opened and is drawn, and
// with 0 when it closes (by its close button, Escape, HelpQuit or the end of
// the desktop); the scripted driver logs `T window open|close help "TITLE"`
// from it. Null removes the observer.
using HelpViewObserver = void (*)(int opened, const char* title);
void HelpSetObserver(HelpViewObserver observer);
