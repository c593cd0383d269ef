// The Win32 backend, against the checklist of platform/backend.h:
//   [x] screen (screen.cpp): one popup window over the primary monitor
//   [x] input (input.cpp, keys.cpp): the window procedure's messages
//   [x] clock (clock.cpp): the performance counter
//   [x] sound (sound.cpp): PlaySound from memory
//   [x] message boxes' hooks (boxes.cpp)
//   [x] running copy (running_copy.cpp): a named mutex
//   [x] replaces the message boxes (boxes.cpp, MessageBoxA) and the file
//       chooser (chooser.cpp, the common dialog); the boxes room leaves its
//       own out and there is no chooser room (platform/CMakeLists.txt)
//
// What the Windows backend's units share. Only platform/backends/win32/ includes this.
#pragma once

#include <windows.h>

#include <cstdint>

// The one popup window over the primary monitor, or null before BackendStart.
HWND Win32Window();

// Monitor pixels per logical pixel, in 96ths: at least 96.
int Win32Scale();

// The window procedure's painting: shows the part of the composed screen
// that the paint asks for, black where the screen does not reach.
void Win32Paint(HWND window);

// Reads the primary monitor's size and, when it differs from the desktop's,
// re-chooses the scale, resizes the window and tells the core.
void Win32DisplayChanged();

// The monitor's DPI changed (the window moved to another monitor, or the
// user changed the scale): re-chooses the scale and tells the core.
void Win32DpiChanged(int dpi);

// Restores the window when minimised and brings it to the foreground.
void Win32BringForward();

// The window class of the popup: the class name claimed as the running
// copy's marker, so that a second start finds the window by it.
const wchar_t* Win32ClassName();

// The window procedure (platform/backends/win32/input.cpp).
LRESULT CALLBACK Win32WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The message a second start posts to the first copy's window.
UINT Win32RaiseMessage();

// The KeyCode of a virtual key, or 0 for a key the program does not know.
int Win32KeyCode(WPARAM virtualKey);
