// The web backend (Emscripten, in a page), against the checklist of
// platform/backend.h:
//   [x] screen (screen.cpp): the page's canvas, scaled to the page
//   [x] input (input.cpp, keys.cpp): html5.h callbacks; waits sleep through
//       ASYNCIFY until an event or their deadline
//   [x] clock (clock.cpp): the page's monotonic clock
//   [x] sound (sound.cpp): one WebAudio voice, from the first click or key
//   [x] message boxes' hooks (boxes.cpp): nothing to record
//   [x] running copy (running_copy.cpp): the page's Web Lock, taken before
//       the program starts
//   [ ] replaces the message boxes or the file chooser: no, the rooms draw them
// The page around it is page/ (index.html, page.js), built by page.cmake.
//
// What the page backend's units share. Only platform/backends/web/ includes this.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

// The desktop point under the page point (x, y) in CSS pixels of the canvas,
// kept inside the desktop.
Point WebDesktopPoint(double x, double y);

// Reads the page's size now and, when the desktop that fits it differs,
// re-sizes the canvas and tells the core (a display change).
void WebCheckPageSize();

// Called at a press: a minimised main window is restored, and the press
// is spent on that (1); 0 when nothing was minimised.
int WebRestoreIfMinimized();

// Registers the page's event callbacks; the events wait in a queue of the
// backend until WebDeliverArrived hands them to the core.
void WebListen();

// Hands every page event that has arrived to the core; returns how many.
int WebDeliverArrived();

// Sleeps, letting the browser run, until a page event arrives or ms pass
// (ms < 0: until an event). Returns 1 when an event came.
int WebSleepUntilEvent(int ms);

// The key code of a page key by its name (KeyboardEvent.key), or 0.
int WebKeyCode(const char* key);

// Called at the first click or key: the page may make sound from then on.
void WebSoundAllowed();
