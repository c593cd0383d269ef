// Core-internal operations on the whole window table, for the screen, the
// input routing and the message retrieval. Nothing outside platform/ calls
// them.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "platform/window.h"

// 1 when a shown window covers all of rect (screen coordinates).
int WindowsCover(const Rect& rect);

// Copies every shown window that meets rect (screen coordinates) onto the
// screen surface, bottom of the z-order first, leaving out those beneath a
// window that covers all of rect.
void WindowsComposeOnto(Surface& screen, const Rect& rect);

// Called by the screen before its surface is freed: the window drawing on
// it gets a framebuffer of its own with its pixels (window_on_screen.cpp).
void WindowsLeaveScreen();

// Called after a window has shown, hidden, moved, gone or changed its place
// in the z-order, and by the screen once its new surface exists: the window
// that should draw on the screen takes the screen's surface, with its
// pixels, and the one that did gets its own back. The caller composes the
// screen afterwards.
void WindowsRebindScreen();

// Re-creates every framebuffer at the screen's new depth, filled with the
// window's background and marked for painting and erasing.
void WindowsRecreateFramebuffers();

// Posts the message to every window, oldest first.
void WindowsPostToAll(int id, intptr_t wParam, intptr_t lParam);

// The oldest window without an owner (the program's main window), or 0;
// the desktop backend sends it a close request from the desktop.
PlatformWindow WindowsOldestUnowned();

// Destroys every window, newest first.
void WindowsDestroyAll();

// The first window marked for painting, topmost first, with its mark
// cleared; 0 when none is.
PlatformWindow WindowsTakePaint();

// The window that gets the focus back when the desktop regains it (the one
// that had it, or was given it meanwhile); 0 for none.
PlatformWindow WindowsFocusTarget();

// Called by the input routing when the desktop loses or regains the keyboard
// focus.
void WindowsDesktopFocusChanged(int hasFocus);

// Fills the window's client area with its background and shows it; the
// default handling of the erase-background message.
void WindowEraseBackground(PlatformWindow window);

// The window's procedure; null for the default handling or a window that
// does not exist.
WindowProc WindowProcedure(PlatformWindow window);

// The window's WindowStyle; WindowPlain for a window that does not exist.
int WindowStyleOf(PlatformWindow window);
