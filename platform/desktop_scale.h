// The whole-number scale of the logical desktop on a large display.
#pragma once

// Called by the desktop backends (SDL2, Win32) when they open the display and
// when its size changes: the largest whole number that still leaves a
// logical desktop (the display's size divided by it) of at least 800 x 600;
// 1 for displays below 1600 x 1200 and for sizes below 1.
int DesktopScale(int displayWidth, int displayHeight);
