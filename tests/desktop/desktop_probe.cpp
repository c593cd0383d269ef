// A small program on the desktop backend, for the end-to-end tests of the
// backend under Xvfb: one window over the desktop, red on the left half and
// blue on the right, that writes every message it gets to standard output
// and answers a few keys:
//   B  shows a Yes/No message box and prints its answer
//   S  plays sound 133 and prints whether it started
//   M  minimises the window
// A left press runs a button-tracking loop, as the table does, until the
// button is let go; Escape quits with exit code 0.
#include <cstdio>

#include "platform/rooms/boxes/message_box.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/raster.h"
#include "platform/running_copy.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/system_colors.h"
#include "platform/window.h"

namespace {

constexpr char ClassName[] = "Desktop Probe";
PlatformWindow probe = 0;

void Say(const char* format, int a = 0, int b = 0, int c = 0) {
  std::printf(format, a, b, c);
  std::printf("\n");
  std::fflush(stdout);
}

void Paint() {
  Surface* fb = WindowFramebuffer(probe);
  const int half = fb->width / 2;
  RasterFill(*fb, Rect{0, 0, half, fb->height}, ColorFromRgb(255, 0, 0), nullptr);
  RasterFill(*fb, Rect{half, 0, fb->width, fb->height}, ColorFromRgb(0, 0, 255), nullptr);
  PresentWindowRect(probe, Rect{0, 0, fb->width, fb->height});
}

// A small green square at p.
void Mark(Point p) {
  const Rect r{p.x - 2, p.y - 2, p.x + 3, p.y + 3};
  RasterFill(*WindowFramebuffer(probe), r, ColorFromRgb(0, 255, 0), nullptr);
  PresentWindowRect(probe, r);
}

// Follows the pointer with the mark until the button is up.
void Track() {
  int polls = 0;
  Point last{-1, -1};
  while (PrimaryButtonDown()) {
    ++polls;
    const Point p = ReadPointerScreen();
    if (p.x == last.x && p.y == last.y) continue;
    last = p;
    Mark(p);
  }
  Say("tracked %d polls to %d %d", polls, last.x, last.y);
}

void Key(int key) {
  Say("key %d", key);
  if (key == KeyEscape) {
    WindowDestroy(probe);
  } else if (key == 'B') {
    const int answer =
        ShowMessageBox(probe, "Is the probe here?", "Probe", BoxYesNo, IconQuestion, ModalOwner);
    Say("box %d", answer);
  } else if (key == 'S') {
    Say("sound %d", SoundPlayResource(133));
  } else if (key == 'M') {
    ShowWindowState(probe, ShowMinimized);
  }
}

void DisplayChange(intptr_t depth, intptr_t size) {
  const int width = MessagePointX(size), height = MessagePointY(size);
  Say("display %d %d %d", static_cast<int>(depth), width, height);
  WindowMove(probe, Rect{0, 0, width, height}, 1);
}

intptr_t ProbeProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  switch (id) {
    case MsgPaint:
      WindowBeginPaint(window);
      Paint();
      return 0;
    case MsgLeftButtonDown:
      Say("down %d %d", MessagePointX(lParam), MessagePointY(lParam));
      Mark(Point{MessagePointX(lParam), MessagePointY(lParam)});
      Track();
      return 0;
    case MsgRightButtonDown:
      Say("right %d %d", MessagePointX(lParam), MessagePointY(lParam));
      return 0;
    case MsgKeyDown:
      Key(static_cast<int>(wParam));
      return 0;
    case MsgChar:
      Say("char %d", static_cast<int>(wParam));
      return 0;
    case MsgMouseWheel:
      Say("wheel %d", static_cast<int>(wParam));
      return 0;
    case MsgSetFocus:
      Say("focus in");
      return 0;
    case MsgKillFocus:
      Say("focus out");
      return 0;
    case MsgDisplayChange:
      DisplayChange(wParam, lParam);
      return 0;
    case MsgClose:
      Say("close");
      break;
    case MsgDestroy:
      PostQuit(0);
      return 0;
    default:
      break;
  }
  return DefaultWindowProc(window, id, wParam, lParam);
}

}  // namespace

int main() {
  if (!ClaimRunningCopy(ClassName)) {
    Say("second copy");
    return 0;
  }
  if (!ScreenStart()) return 1;
  probe =
      WindowCreate(WindowSpec{ClassName, ClassName, ScreenRect(), ProbeProc, WindowPlain, 0, 0});
  ShowWindowState(probe, ShowNormal);
  Say("ready %d %d", ScreenWidth(), ScreenHeight());
  Message m;
  int got = 0;
  while ((got = GetMessageWait(&m)) > 0) DispatchWindowMessage(m);
  Say("exit %d", got == 0 ? static_cast<int>(m.wParam) : -1);
  return got == 0 ? static_cast<int>(m.wParam) : 1;
}
