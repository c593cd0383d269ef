// The four modal screens besides the table: the splash screen at start-up,
// and the About screen, the hint card and the statistics from the popup
// menu. Each is a dialog without controls covered by one picture, reloaded
// at every paint, centred on the desktop by the sizing rule, and closed by a
// left click in it or Escape; the splash screen also closes after 5 seconds.
#pragma once

#include <cstdint>

#include "platform/rooms/boxes/dialog_box.h"
#include "platform/window.h"

// Called by the four Show functions: runs the modal dialog of the template
// with the window class className (which names the screen's kind) and the
// procedure, owned by MainWindowHandle (none before the main window
// exists). Returns the dialog's end code, -1 when it could not be shown.
int ShowDialogScreen(int templateId, const char* className, DialogProc proc);

// Each returns when its screen has closed; a screen whose template or window
// cannot be made is skipped.
void ShowSplashScreen();
void ShowAboutScreen();
void ShowHintCard();
void ShowGameStats();

// The sizing rule of the screens' initialisation: the dialog becomes
// pictureWidth + frame / 2 + 2 frame wide and pictureHeight + caption +
// frame / 2 + 2 frame high and is centred on the desktop (with no lower
// bound: a dialog larger than the desktop starts above and left of it).
void CentreOnDesktop(PlatformWindow dialog, int pictureWidth, int pictureHeight, int frame,
                     int caption);

// The screens' procedures: non-zero when the message was handled.
intptr_t SplashProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam);
intptr_t AboutProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam);
intptr_t HintCardProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam);
intptr_t GameStatsProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam);

// The splash screen's timer: its id and period.
constexpr int SplashTimerId = 1000;
constexpr uint32_t SplashTimerMs = 5000;
