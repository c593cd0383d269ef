// The contract between the platform core and a backend (platform/backends/headless/,
// platform/backends/sdl/). Only the core calls these; each backend defines every one
// (and the message boxes' part, platform/rooms/boxes/box_backend.h).
// A backend is thin: it shows rectangles of the composed screen, delivers
// input events, reports the device state, and gives the time (clock.h).
//
// The backend calls into the core through ScreenSetMode (at start and on a
// display change, screen.h), ScreenShutdown, and DeliverInput (input.h).
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "platform/window.h"

// Called by ScreenStart when no desktop exists: opens the display and reports
// its size and depth through ScreenSetMode. Returns 1, or 0 when there is no
// display (the headless backend then starts an 800 x 600 true-colour one).
int BackendStart();

// Shows rect (screen coordinates, inside the desktop) of the composed screen
// now. An 8-bit screen holds system-palette indices (platform/palette.h).
void BackendPresent(const Surface& screen, const Rect& rect);

// Delivers (through DeliverInput and ScreenSetMode) every input event that
// has arrived by now, without waiting. idle is 1 when the program has nothing
// else to do (no message queued, no paint or timer due): then the headless
// backend also delivers one of its events scripted for the next request.
void BackendPumpInput(int idle);

// Waits until at least one input event has been delivered or, when
// hasDeadline, until ClockNowMs reaches deadline. Returns 1 when input was
// delivered, 0 at the deadline, -1 when no input can ever arrive and there is
// no deadline (the headless script is spent).
int BackendWaitInput(int hasDeadline, uint32_t deadline);

// The device's pointer (screen coordinates) and which physical buttons are
// down (MouseButton bits), read now. Polling may let time pass (the headless
// backend advances its virtual clock a little per read) so that a release
// can arrive.
void BackendReadDevice(Point* pointer, int* buttons);

// Claims the system-wide marker of a running copy (platform/running_copy.h).
// Returns 1 when this process holds it now, 0 when another copy of this user
// holds it and has answered the request to come forward (on which it calls
// RunningCopyRaiseRequested), -1 when no marker can be made or its holder
// does not answer in time. Never blocks for long.
int BackendClaimRunningCopy(const char* name);

// Called by ShowWindowState when a window becomes minimised (1) or is
// restored from it (0): the desktop backend iconifies its one window on the
// real desktop, or restores it and brings it to the front.
void BackendShowMinimized(int minimized);
