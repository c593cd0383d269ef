// The main window's procedure: left clicks go to the table, a right click or
// F1 opens the popup menu at the pointer, Escape asks whether to quit, menu
// commands run, paints and focus changes repaint the table, and a display
// change lays the table out again.
#pragma once

#include <cstdint>

#include "platform/window.h"

// 1 while the main window lacks the keyboard focus; left clicks are ignored
// then. 0 at program load.
extern int32_t FocusLost;

// The procedure of the toolkit's windows (InitApplication sets it); returns
// each message's result.
intptr_t MainWndProc(PlatformWindow window, int message, intptr_t wParam, intptr_t lParam);
