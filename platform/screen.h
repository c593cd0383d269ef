// The screen: one surface the size of the desktop at the display's colour
// depth, on which the core composes the windows in z-order. Depth 24 is true
// colour; depth 8 is an emulated palette display whose pixels are indices
// into the system palette (platform/palette.h).
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

// Called by a backend when it starts and when the display changes: resizes
// the screen to width x height at depth 8 or 24. A change of an existing
// desktop re-creates every framebuffer at the new depth (filled with the
// window's background and marked for painting) and posts the display-change
// message (wParam depth, lParam width | height << 16) to every window.
// Returns 0 for a size below 1 or another depth, else 1.
int ScreenSetMode(int width, int height, int depth);

// Called by start-up before the first window: opens the display through the
// backend unless a desktop already exists (the headless driver starts its
// own). Returns 1 when a desktop exists, 0 when there is no display.
int ScreenStart();

// Called by a backend when it stops: destroys every window and frees the
// screen; the queue and the timers are emptied.
void ScreenShutdown();

// 1 while a desktop exists.
int ScreenActive();

int ScreenWidth();
int ScreenHeight();
int ScreenDepth();

// (0, 0, width, height) of the desktop.
Rect ScreenRect();

// The composed screen, or null before the first ScreenSetMode.
const Surface* ScreenSurface();

// The screen's surface for the window that draws on it directly
// (platform/window_on_screen.cpp); null before the first ScreenSetMode.
Surface* ScreenDrawingSurface();

// The screen pixel at (x, y) as 0xRRGGBB (8-bit pixels resolved through the
// system palette); 0 outside the desktop.
uint32_t ScreenPixelRgb(int x, int y);

// Composes the desktop and the windows over rect (screen coordinates, clipped
// to the desktop) and hands that rectangle to the backend to show, unless
// presents are held: then it is kept for the release.
void ScreenCompose(const Rect& rect);

// Called by start-up, so that nothing reaches the display before the first
// picture is whole: from ScreenHoldPresents on the screen is composed but
// not shown; ScreenReleasePresents shows all that was composed meanwhile in
// one present (none when nothing was). ScreenShutdown ends a hold too.
void ScreenHoldPresents();
void ScreenReleasePresents();

// 1 while presents are held: a backend that shows the screen on its own
// (an expose) leaves it to the release.
int ScreenPresentsHeld();
