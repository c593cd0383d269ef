// What the desktop backend's units share. Only platform/sdl/ includes this.
#pragma once

#include <SDL.h>

// The one window over the whole display, or null before BackendStart.
SDL_Window* SdlWindow();

// 1 while the window is on the desktop (not minimised or hidden).
int SdlWindowShown();

// Display pixels per logical pixel, at least 1.
int SdlScale();

// Shows the whole composed screen again (after an expose or a size change).
void SdlPresentAll();

// Reads the display's size now and, when it differs from the desktop's,
// re-chooses the scale, resizes the window and tells the core.
void SdlCheckDisplaySize();

// Restores the window and brings it to the front of the desktop.
void SdlBringForward();

// The display's size as the X server has it now (the root window), for a
// desktop of one display; 0 where that cannot be read (not X11).
int SdlRootSize(SDL_Window* window, int* width, int* height);

// Starts the audio subsystem, if there is one; without it the program is
// silent.
void SdlAudioStart();

// Called by the input waits: closes the audio device once the program has
// been silent long enough. Returns the milliseconds until that is due, or -1
// when no device is open.
int SdlAudioRestIn(uint32_t now);

// The KeyCode of an SDL key, or 0 for a key the program does not know.
int SdlKeyCode(SDL_Keycode key);

// 1 once after a second copy has asked this one to come forward (read on
// the main thread).
int SdlTakeRaiseRequest();

// Called when the video subsystem is up and down: a request from a second
// copy then also wakes a waiting input pump.
void SdlRunningCopyWakeable(int wakeable);

// The event type that only wakes a waiting input pump.
constexpr Uint32 SdlWakeEvent = SDL_USEREVENT;
