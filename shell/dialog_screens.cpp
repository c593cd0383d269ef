#include "shell/dialog_screens.h"

#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/timers.h"
#include "services/main_window.h"
#include "shell/game_stats.h"
#include "toolkit/bitmap_table.h"
#include "toolkit/copy.h"

namespace {

enum ScreenKind : int { Splash, About, HintCard, GameStats, ScreenKindCount };

struct ScreenSpec {
  int templateId;
  const char* className;
  int picture;
  int pictureWidth;
  int pictureHeight;
  int frame;    // the frame term of the sizing rule
  int caption;  // its caption term
};

const ScreenSpec Screens[] = {
    {174, "#splash", 2001, 624, 354, 0, 0},
    {175, "#about", 2003, 421, 244, FrameWidth, CaptionHeight},
    {173, "#hint", 153, 298, 373, FrameWidth, 0},
    {173, "#stats", 155, 474, 297, FrameWidth, 0},
};
static_assert(sizeof Screens / sizeof Screens[0] == ScreenKindCount);

// The picture is loaded for this paint alone; nothing survives between paints.
void PaintScreen(PlatformWindow dialog, const ScreenSpec& screen, int kind) {
  WindowBeginPaint(dialog);
  Rect r;
  const BitmapId picture = tb_CreateBitmap(&r, screen.picture, 24);
  // The toolkit has reported a picture that could not be loaded.
  if (picture == NoId) return;
  if (kind == GameStats) {
    StatsBitmap = picture;
    PaintGameStats();
  }
  tb_CopyBitmapToDialog(dialog, picture, &r, &r);
  tb_DisposeBitmap(picture);
  StatsBitmap = NoId;
}

// What the four screens share: the sizing rule (at the start and on a
// display change), the paint, and closing at a left click or Escape; other
// commands (Enter's) are taken and ignored.
intptr_t ScreenProc(int kind, PlatformWindow dialog, int message, intptr_t wParam) {
  const ScreenSpec& screen = Screens[kind];
  switch (message) {
    case MsgInitDialog:
    case MsgDisplayChange:
      // Placed by the sizing rule on the desktop as it is now.
      CentreOnDesktop(dialog, screen.pictureWidth, screen.pictureHeight, screen.frame,
                      screen.caption);
      return 1;
    case MsgPaint:
      PaintScreen(dialog, screen, kind);
      return 1;
    case MsgLeftButtonDown:
      DialogEnd(dialog, DialogIdOk);
      return 1;
    case MsgCommand:
      if ((wParam & 0xffff) == DialogIdCancel) DialogEnd(dialog, DialogIdCancel);
      return 1;
    default:
      return 0;
  }
}

// The splash screen's closing messages, each of which kills its timer first.
int ClosesSplash(int message, intptr_t wParam) {
  return message == MsgLeftButtonDown || (message == MsgTimer && wParam == SplashTimerId) ||
         (message == MsgCommand && (wParam & 0xffff) == DialogIdCancel);
}

}  // namespace

int ShowDialogScreen(int templateId, const char* className, DialogProc proc) {
  return DialogRun(templateId, className, MainWindowHandle, proc);
}

void ShowSplashScreen() {
  ShowDialogScreen(Screens[Splash].templateId, Screens[Splash].className, SplashProc);
}
void ShowAboutScreen() {
  ShowDialogScreen(Screens[About].templateId, Screens[About].className, AboutProc);
}
void ShowHintCard() {
  ShowDialogScreen(Screens[HintCard].templateId, Screens[HintCard].className, HintCardProc);
}
void ShowGameStats() {
  ShowDialogScreen(Screens[GameStats].templateId, Screens[GameStats].className, GameStatsProc);
}

void CentreOnDesktop(PlatformWindow dialog, int pictureWidth, int pictureHeight, int frame,
                     int caption) {
  const int width = pictureWidth + frame / 2 + 2 * frame;
  const int height = pictureHeight + caption + frame / 2 + 2 * frame;
  const Rect desktop = ScreenRect();
  const int x = desktop.left + (desktop.right - desktop.left - width) / 2;
  const int y = desktop.top + (desktop.bottom - desktop.top - height) / 2;
  WindowMove(dialog, Rect{x, y, x + width, y + height}, 1);
}

intptr_t SplashProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t) {
  if (message == MsgInitDialog) SetWindowTimer(dialog, SplashTimerId, SplashTimerMs);
  // The picture covers the whole client area at the next paint.
  if (message == MsgEraseBackground) return 1;
  if (ClosesSplash(message, wParam)) {
    KillWindowTimer(dialog, SplashTimerId);
    DialogEnd(dialog, message == MsgCommand ? DialogIdCancel : DialogIdOk);
    return 1;
  }
  // A timer of another id is taken and ignored.
  if (message == MsgTimer) return 1;
  const intptr_t handled = ScreenProc(Splash, dialog, message, wParam);
  // The splash's picture is whole: start-up's first present shows it.
  if (message == MsgPaint) ScreenReleasePresents();
  return handled;
}

intptr_t AboutProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t) {
  return ScreenProc(About, dialog, message, wParam);
}

intptr_t HintCardProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t) {
  return ScreenProc(HintCard, dialog, message, wParam);
}

intptr_t GameStatsProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t) {
  return ScreenProc(GameStats, dialog, message, wParam);
}
