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

// Re-creates every framebuffer at the screen's new depth, filled with the
// window's background and marked for painting and erasing.
void WindowsRecreateFramebuffers();

// Posts the message to every window, oldest first.
void WindowsPostToAll(int id, intptr_t wParam, intptr_t lParam);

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
