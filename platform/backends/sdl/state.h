// The SDL2 backend, against the checklist of platform/backend.h:
//   [x] screen (screen.cpp): one borderless window over the display, scaled
//   [x] input (input.cpp, keys.cpp): SDL's events; waits block in SDL
//   [x] clock (clock.cpp): the monotonic system clock
//   [x] sound (sound.cpp): one SDL audio voice
//   [x] message boxes' hooks (boxes.cpp): nothing to record
//   [x] running copy (running_copy.cpp, running_copy_marker.cpp): a socket
//   [ ] replaces the message boxes or the file chooser: no, the rooms draw them
//
// What the desktop backend's units share. Only platform/backends/sdl/ includes this.
#pragma once

#include <SDL.h>

#include "platform/geometry.h"

// The one window over the whole display, or null before BackendStart.
SDL_Window* SdlWindow();

// Display pixels per logical pixel, at least 1.
int SdlScale();

// Shows the whole composed screen again (after an expose or a size change).
void SdlPresentAll();

// Reads the display's size now and, when it differs from the desktop's,
// re-chooses the scale, resizes the window and tells the core.
void SdlCheckDisplaySize();

// Restores the window and brings it to the front of the desktop with the
// keyboard focus, or asks the window manager to: 1 when it is forward now,
// 0 when the focus-in will tell. Never waits.
int SdlBringForward();

// Raises the window and gives it the keyboard focus.
void SdlTakeFocus();

// Asks the window manager to show the window on the player's desktop with
// the focus, restoring it (_NET_ACTIVE_WINDOW); 0 where no manager takes that
// request.
int SdlAskManagerToActivate(SDL_Window* window);

// Without a window manager, raises the window above the other programs'
// (nobody else stacks it); nothing under one, which stacks as the player
// asks.
void SdlRaiseUnmanaged(SDL_Window* window);

// Asks the window manager to show the window as a fullscreen one
// (_NET_WM_STATE_FULLSCREEN), on the monitor it covers and above panels;
// nothing where no manager runs.
void SdlAskFullscreen(SDL_Window* window);

// Makes X errors from then on logged, once for each kind of request, instead
// of ending the program; nothing where the display is not X11.
void SdlCatchXErrors(SDL_Window* window);

// Called with each event before it is handed on: a press that comes while
// the window lacks the keyboard focus is the click that activates it; the
// window takes the focus, and the press, with the events after it, is kept
// back until the focus-in has been handed on, or for FocusWaitMs at most;
// once they may go, later events queue behind them. Returns 1 when the
// event was kept back.
int SdlHoldForFocus(const SDL_Event& event);

// The next event kept back that may be handed on now (the focus has come or
// the wait is over), oldest first; 0 when there is none.
int SdlTakeHeldEvent(SDL_Event* out);

// Milliseconds until the events kept back are handed on without the focus;
// -1 when none is kept back.
int SdlHeldWaitMs();

// Asks the X server to tell of changes of the screen's size (RandR), which
// then arrive as SDL's window-system events; nothing where that cannot be
// had (not X11).
void SdlWatchDisplayChanges(SDL_Window* window);

// 1 for the event that tells of a change of the screen's size.
int SdlIsDisplayChange(const SDL_Event& event);

// The monitor the window covers as the X server has it now, in the root's
// pixels: the primary of RandR's monitors, or the root window for a desktop
// of one display; 0 where that cannot be read (not X11).
int SdlPrimaryMonitor(SDL_Window* window, Rect* area);

// Called by the input waits: closes the audio device once the program has
// been silent long enough. Returns the milliseconds until that is due, or -1
// when no device is open.
int SdlAudioRestIn(uint32_t now);

// The KeyCode of an SDL key, or 0 for a key the program does not know.
int SdlKeyCode(SDL_Keycode key);

// 1 once after a second copy has asked this one to come forward (read on
// the main thread).
int SdlTakeRaiseRequest();

// Called on the main thread once a second copy's request has brought the
// window forward (or with the focus-in that followed the window manager's
// activation): the second copy gets its answer then.
void SdlBroughtForward();

// Called when the video subsystem is up and down: a request from a second
// copy then also wakes a waiting input pump.
void SdlRunningCopyWakeable(int wakeable);

// Called once SDL's video has started: the listener for a second copy's
// requests starts on a thread of its own (until then its connection waits).
void SdlRunningCopyListen();

// The event type that only wakes a waiting input pump.
constexpr Uint32 SdlWakeEvent = SDL_USEREVENT;
