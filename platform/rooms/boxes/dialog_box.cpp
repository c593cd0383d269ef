/*
 * Runs modal dialogs from a small stack of open records, which nested dialogs share. DialogRun
 * creates the window, pushes its record, sends MsgInitDialog and then enters the modal loop.
 * DialogWindowProc looks the record up by window and offers each message to the dialog's procedure
 * before the default handling. DialogEnd stops a running loop, or leaves its code in the record if
 * the loop has not begun.
 */
#include "platform/rooms/boxes/dialog_box.h"

#include "platform/rooms/boxes/dialog_template.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "platform/system_colors.h"

namespace {

// Dialogs can open inside a dialog's loop (a screen over a screen).
constexpr int MaxOpenDialogs = 4;

struct OpenDialog {
  PlatformWindow window;
  DialogProc proc;
  int looping;  // 1 once its modal loop runs
  int ended;    // 1 when DialogEnd came before the loop ran
  int code;
};

OpenDialog dialogs[MaxOpenDialogs];
int openCount = 0;

OpenDialog* FindDialog(PlatformWindow window) {
  for (int i = openCount - 1; i >= 0; --i) {
    if (dialogs[i].window == window) return &dialogs[i];
  }
  return nullptr;
}

intptr_t DialogWindowProc(PlatformWindow window, int message, intptr_t wParam, intptr_t lParam) {
  const OpenDialog* dialog = FindDialog(window);
  // A message that arrives before DialogRun has stored the record finds no dialog and goes to the
  // default handling.
  if (dialog != nullptr && dialog->proc(window, message, wParam, lParam) != 0) return 1;
  return DefaultDialogProc(window, message, wParam, lParam);
}

// The caption is tested first and wins over a modal frame; the system menu bit counts only
// together with a caption.
int WindowStyleOf(const DialogTemplate& t) {
  if (t.style & DialogStyleCaption) {
    return WindowCaptioned | (t.extendedStyle & DialogExtendedClientEdge ? WindowClientEdge : 0) |
           (t.style & DialogStyleSystemMenu ? WindowCloseBox : 0);
  }
  if (t.style & DialogStyleModalFrame) {
    return WindowFramed | (t.extendedStyle & DialogExtendedClientEdge ? WindowClientEdge : 0);
  }
  return WindowPlain;
}

// Where the template puts its window before the dialog's own sizing: its
// size in dialog units, centred on the desktop or at its corner.
Rect TemplateRect(const DialogTemplate& t) {
  int width = 0;
  int height = 0;
  DialogUnitsToPixels(t.width, t.height, t.face, t.pointSize, &width, &height);
  const Rect desktop = ScreenRect();
  int left = desktop.left;
  int top = desktop.top;
  if (t.style & DialogStyleCentre) {
    // On a desktop 800 pixels wide starting at 0, a dialog 300 wide gets left = 250.
    left += (desktop.right - desktop.left - width) / 2;
    top += (desktop.bottom - desktop.top - height) / 2;
  }
  return Rect{left, top, left + width, top + height};
}

PlatformWindow MakeDialogWindow(const DialogTemplate& t, const char* className,
                                PlatformWindow owner) {
  WindowSpec spec{};
  spec.className = className;
  spec.title = t.caption;
  spec.screenRect = TemplateRect(t);
  spec.proc = DialogWindowProc;
  spec.style = WindowStyleOf(t);
  spec.owner = owner;
  spec.background = FaceColor;
  return WindowCreate(spec);
}

// Runs the loop of the dialog at index, unless it ended while it was made.
int RunDialog(int index, PlatformWindow owner, int kind) {
  // No modal loop has run in this case, so the window is destroyed here and the code that
  // DialogEnd stored is returned.
  if (dialogs[index].ended) {
    WindowDestroy(dialogs[index].window);
    return dialogs[index].code;
  }
  // Set before the loop starts, so that a DialogEnd made from inside it reaches EndModalLoop.
  dialogs[index].looping = 1;
  return RunModalLoop(dialogs[index].window, owner, kind);
}

}  // namespace

int DialogRun(int templateId, const char* className, PlatformWindow owner, DialogProc proc) {
  DialogTemplate t;
  if (proc == nullptr || openCount == MaxOpenDialogs || !LoadDialogTemplate(templateId, &t)) {
    return -1;
  }
  const PlatformWindow window = MakeDialogWindow(t, className, owner);
  if (window == 0) return -1;
  const int index = openCount++;
  // The record must be in place before MsgInitDialog is sent: the procedure is found through it,
  // and may already call DialogEnd.
  dialogs[index] = OpenDialog{window, proc, 0, 0, -1};
  SendWindowMessage(window, MsgInitDialog, 0, 0);
  const int kind = t.style & DialogStyleSystemModal ? ModalSystem : ModalOwner;
  const int code = RunDialog(index, owner, kind);
  // Dialogs opened from within this one's loop have returned and popped their records by now, so
  // the top record is this one.
  --openCount;
  return code;
}

void DialogEnd(PlatformWindow dialog, int code) {
  OpenDialog* open = FindDialog(dialog);
  if (open == nullptr) return;
  if (open->looping) {
    EndModalLoop(dialog, code);
  } else if (!open->ended) {
    // Before the loop runs the first code is kept; further calls change nothing.
    open->ended = 1;
    open->code = code;
  }
}

intptr_t DefaultDialogProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam) {
  if (message == MsgKeyDown && (wParam == KeyEscape || wParam == KeyEnter)) {
    // The command is sent to the dialog's window, so its own procedure sees it first. Nothing here
    // ends the dialog; that takes a DialogEnd call.
    SendWindowMessage(dialog, MsgCommand, wParam == KeyEscape ? DialogIdCancel : DialogIdOk, 0);
    return 0;
  }
  if (message == MsgClose) {
    SendWindowMessage(dialog, MsgCommand, DialogIdCancel, 0);
    return 0;
  }
  return DefaultWindowProc(dialog, message, wParam, lParam);
}

void DialogUnitsToPixels(int width, int height, const char* face, int pointSize, int* outWidth,
                         int* outHeight) {
  // Points at 96 pixels per inch, rounded.
  const int pixels = (pointSize * 96 + 36) / 72;
  // At 8 points the sum above is 804 / 72 = 11 pixels; a size that comes to zero or less is raised
  // to 1.
  const FontSpec font{face, FontFamilySwiss, pixels > 0 ? pixels : 1, FontWeightNormal, 0, 0, 0, 0};
  static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const int letters = FontMeasureText(font, Letters, sizeof Letters - 1);
  // Average width of the 52 letters, rounded: a total of 312 gives 312 / 26 = 12, then 13 / 2 = 6.
  // A width of 200 units then becomes 200 * 6 / 4 = 300 pixels.
  const int baseX = (letters / 26 + 1) / 2;
  const int baseY = FontGetMetrics(font).height;
  const int w = width * baseX / 4;
  const int h = height * baseY / 8;
  *outWidth = w > 0 ? w : 1;
  *outHeight = h > 0 ? h : 1;
}
