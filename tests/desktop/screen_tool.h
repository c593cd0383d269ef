// What the test tools that watch the X screen share: the screen read as
// plain RGB, the clock, their numeric arguments and X errors.
#pragma once

#include <X11/Xlib.h>

#include <vector>

// Called by screen_wait and screen_record: the root window's rectangle
// (screen pixels) as three bytes a pixel, row by row, into out. Returns 0,
// out untouched, when the server cannot give it (a rectangle off the
// screen); the caller has set an X error handler that returns.
int ReadScreenRgb(Display* display, int x, int y, int width, int height,
                  std::vector<unsigned char>* out);

// Called by the tools' loops: the monotonic clock in seconds.
double ClockSeconds();

// Called on the tools' arguments: 1, the number in out, when text is a
// whole decimal number from low to high.
int ReadNumber(const char* text, int low, int high, int* out);

// Called at each tool's start: the display of DISPLAY, with an X error
// handler that returns (a rectangle off the screen, a screen made smaller
// meanwhile, fails that read, it does not end the tool). Null, having said
// so on standard error as the tool named, when it cannot be opened.
Display* OpenToolDisplay(const char* tool);
