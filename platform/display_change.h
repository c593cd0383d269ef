// What the desktop backends do alike when the display may have changed size:
// each reads the size and fits its one window its own way; the root decides
// whether anything changed and gives the program its new screen.
#pragma once

// The display a desktop backend's window was last fitted to.
struct DisplayFit {
  int width;   // the display's size in its own pixels
  int height;
  int scale;   // display pixels per pixel of the program's screen (DesktopScale)
};

// Called by the SDL2 desktop backend (SdlCheckDisplaySize) with
// the size it reads now. A size below 1, or the one *fit holds, changes
// nothing and returns 0. Otherwise records the size and its scale in *fit,
// calls refit (which lays the backend's window over the whole display and
// clears it), sets the program's screen to the scaled size at 24 bits
// (ScreenSetMode, which tells the program) and returns 1.
int DisplaySizeChanged(int width, int height, DisplayFit* fit, void (*refit)(const DisplayFit&));
