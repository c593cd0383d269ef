// The backend contract: everything a backend and the platform core owe each
// other. A backend is a folder of platform/backends/ (headless, sdl, win32;
// a new one goes beside them) whose files define what this header lists and
// open with the checklist of what they implement. platform/CMakeLists.txt is
// the one place that chooses a program's backend and the rooms it gets.
//
// Every backend defines:
//   [ ] BackendStart, BackendPresent, BackendPumpInput, BackendWaitInput,
//       BackendReadDevice, BackendClaimRunningCopy, BackendShowMinimized
//       (below)
//   [ ] ClockNowMs, ClockSleepMs (platform/clock.h)
//   [ ] BackendSoundPlaying, BackendSoundStart, BackendSoundRequested
//       (platform/sound_player.h)
//   [ ] BackendBoxOpened, BackendBoxClosed (platform/rooms/boxes/box_backend.h)
//
// A backend may replace, where its system has its own:
//   [ ] the message boxes: ShowMessageBox and OpenMessageBox
//       (platform/rooms/boxes/message_box.h)
//   [ ] the file chooser: RunFileChooser (platform/rooms/chooser/file_chooser.h)
// It says so in platform/CMakeLists.txt (the room's files it replaces are
// left out of that build, or the room is not built), and its file that
// defines them says "Replaces" in its checklist. The Win32 backend replaces
// all three.
//
// A backend may call in the core only:
//   - platform/screen.h: ScreenSetMode (at start, and on a display change
//     through DisplaySizeChanged), ScreenShutdown, ScreenSurface, ScreenRect,
//     ScreenWidth, ScreenHeight, ScreenActive, ScreenPixelRgb
//   - platform/input.h: DeliverInput, InputReset, SetSwappedButtons,
//     SwappedButtons
//   - platform/display_change.h: DisplaySizeChanged (a desktop backend)
//   - platform/desktop_scale.h: DesktopScale
//   - platform/desktop_window.h: DesktopRequestClose, DesktopFollowMinimized,
//     DesktopTitleToShow
//   - platform/running_copy.h: RunningCopyRaiseRequested
//   - the root's plain helpers and types: platform/surface.h,
//     platform/palette.h, platform/icon_image.h, platform/text_encoding.h,
//     platform/text_copy.h, platform/png_file.h, the message ids of
//     platform/messages.h and the loop kinds of platform/modal_loop.h
//   - the rooms' headers, for what it replaces or records (the open box)
//
// What a backend's own files share stays in its folder and is no part of
// the contract: platform/backends/headless/state.h, and the tests' API
// platform/backends/headless/headless.h, platform/backends/headless/clock.h,
// platform/backends/headless/sound.h; platform/backends/sdl/state.h,
// platform/backends/sdl/running_copy_marker.h;
// platform/backends/win32/state.h. Every symbol a backend defines is declared
// in one of the headers this one names (checked with nm by the test command).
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
