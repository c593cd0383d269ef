// Services that every subsystem may call: game sounds, timed waits, message
// boxes, the pointer and button state, and rounding. None of them dispatches
// window messages.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/window.h"

// The main window's platform handle; 0 until the main window exists.
extern PlatformWindow MainWindowHandle;

// Coordinate space of GetPointerPosition: 1 screen, 2 client coordinates of
// the main window. 1 at program load; start-up sets 2.
extern int16_t PointerCoordinateMode;

// Called by NewGame and the deal and draw controller. Plays the wave resource
// in the background unless the id's low 16 bits are 0 or negative, the Sound
// option is off, or another sound of the program still plays (then dropped).
void PlayGameSound(int id);

// Called by NewGame and the deal and draw animation. Returns after at least
// count milliseconds of the clock, also across its wrap; sleeps rather than
// spins and dispatches no messages, so input stays queued.
void WaitMilliseconds(uint32_t count);

// Called by the toolkit's error reports: a system-modal box captioned
// "Error..." with OK; returns when dismissed.
void ShowErrorBox(const char* text);

// Called for notices to the player: an information box captioned
// "Attention!" owned by the main window; returns when dismissed.
void ShowNotice(const char* text);

// Questions captioned "Attention...": 1 Yes, 0 No, -1 anything else.
int AskYesNoCancel(const char* text);
int AskYesNo(const char* text);

// Called by the button tracking and the popup menu: the pointer read from the
// device, in the space of PointerCoordinateMode (any other mode leaves out
// untouched).
void GetPointerPosition(Point* out);

// 1 while the primary button (the right one when buttons are swapped) is
// down on the device at this moment, else 0.
int IsMouseButtonDown();

// x truncated toward zero, plus one when the fraction is at least one half:
// 2.5 gives 3, -2.5 gives -2.
int32_t RoundToInt(double x);
