/*
 * Sorts window messages by number, hands them to small handlers and passes those without a case to
 * DefaultWindowProc. Gaining the focus, painting and display changes first ask TableExists, since
 * MainWindowId is recorded only once tb_OpenWindow has returned. FocusLost carries state from one
 * message to the next: the focus handlers set it and the left-button handler reads it.
 */
#include "shell/main_window_proc.h"

#include "platform/rooms/help/help_viewer.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "play/deal_draw_controller.h"
#include "services/main_window.h"
#include "services/message_boxes.h"
#include "services/pointer_input.h"
#include "shell/commands.h"
#include "shell/game_menu.h"
#include "shell/start_up.h"
#include "toolkit/bitmap_table.h"
#include "view/table_artwork.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

int32_t FocusLost = 0;

namespace {

// The table is drawn only into the main window, once it is recorded.
int TableExists(PlatformWindow window) {
  return MainWindowId != NoId && window == MainWindowHandle;
}

intptr_t OnSetFocus(PlatformWindow window, intptr_t wParam, intptr_t lParam) {
  FocusLost = 0;
  if (TableExists(window)) RepaintTable();
  return DefaultWindowProc(window, MsgSetFocus, wParam, lParam);
}

intptr_t OnKillFocus(PlatformWindow window, intptr_t wParam, intptr_t lParam) {
  FocusLost = 1;
  return DefaultWindowProc(window, MsgKillFocus, wParam, lParam);
}

intptr_t OnPaint(PlatformWindow window) {
  if (!TableExists(window)) return DefaultWindowProc(window, MsgPaint, 0, 0);
  WindowBeginPaint(window);
  RepaintTable();
  return 0;
}

void OnDisplayChange(PlatformWindow window, int depth, int width, int height) {
  if (WindowIsMinimized(window)) ShowWindowState(window, ShowRestore);
  // A shared palette made earlier stays in use.
  if (depth == 8) RunPaletteStep();
  // The old rectangle must be read before WindowMove changes it. Going from 1024x768 to 800x600
  // gives 1024 != 800 and invalidates the window; a change of depth alone skips that and relies on
  // the repaint below.
  Rect old{0, 0, 0, 0};
  WindowGetRect(window, &old);
  WindowMove(window, Rect{0, 0, width, height}, 0);
  // The class redraws the whole window when its size changes, so the
  // strips beside a smaller table are erased to black at the next paint.
  if (old.right - old.left != width || old.bottom - old.top != height) WindowInvalidate(window);
  ChooseTableLayout();
  RepaintTable();
}

void OnKeyDown(int key) {
  if (key == KeyEscape && AskYesNo("Do you want to Quit now?") == 1) {
    FreeTableArt();
    QuitProgram();
  }
  if (key == KeyF1) {
    // Unlike a right click, a key press is handed no position here, so the pointer is asked for
    // its own.
    Point pointer{0, 0};
    GetPointerPosition(&pointer);
    UpdatePopupMenu();
    OpenPopupMenu(pointer.x, pointer.y);
  }
}

void OnLeftButtonDown(intptr_t lParam) {
  if (FocusLost == 1 || MainWindowId == NoId) return;
  HandleTableClick(MessagePointX(lParam), MessagePointY(lParam));
}

void OnRightButtonDown(intptr_t lParam) {
  UpdatePopupMenu();
  OpenPopupMenu(MessagePointX(lParam), MessagePointY(lParam));
}

void OnDestroy() {
  HelpQuit();
  DestroyPopupMenu();
  // The 0 travels in the quit message's wParam and becomes the exit code that RunMessageLoop
  // returns.
  PostQuit(0);
}

}  // namespace

intptr_t MainWndProc(PlatformWindow window, int message, intptr_t wParam, intptr_t lParam) {
  switch (message) {
    case MsgSetFocus:
      return OnSetFocus(window, wParam, lParam);
    case MsgKillFocus:
      return OnKillFocus(window, wParam, lParam);
    case MsgPaint:
      return OnPaint(window);
    case MsgDisplayChange:
      // wParam is the new depth; lParam packs width and height the way a mouse message packs x and
      // y, so the same unpacking serves.
      if (TableExists(window)) {
        OnDisplayChange(window, static_cast<int>(wParam), MessagePointX(lParam),
                        MessagePointY(lParam));
      }
      return 1;
    case MsgKeyDown:
      OnKeyDown(static_cast<int>(wParam));
      return 0;
    case MsgCommand:
      // Just the low 16 bits name the command: 0x20005 runs command 5.
      RunCommand(static_cast<int>(wParam & 0xffff));
      return 0;
    case MsgLeftButtonDown:
      OnLeftButtonDown(lParam);
      return 0;
    case MsgRightButtonDown:
      OnRightButtonDown(lParam);
      return 0;
    case MsgDestroy:
      OnDestroy();
      return 0;
    default:
      return DefaultWindowProc(window, message, wParam, lParam);
  }
}
