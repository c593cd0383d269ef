// Modal dialogs made from the program's dialog templates: a window with the
// template's frame and caption, sized from its dialog units and centred on
// the desktop, whose messages go first to the dialog's procedure and then,
// when it leaves them, to the default dialog handling.
#pragma once

#include <cstdint>

#include "platform/window.h"

// Command ids that the default handling sends: Enter gives DialogIdOk;
// Escape and a close request (the caption's close button, or a loop that no
// input can reach any more) give DialogIdCancel.
enum DialogCommandId : int {
  DialogIdOk = 1,
  DialogIdCancel = 2,
};

// A dialog procedure: non-zero when it handled the message, 0 to leave it to
// the default dialog handling.
using DialogProc = intptr_t (*)(PlatformWindow dialog, int message, intptr_t wParam,
                                intptr_t lParam);

// Called by the dialog screens: makes the dialog of template templateId with
// the class name className (copied), owned by owner (0 for none), sends it
// MsgInitDialog, then shows it and dispatches messages until the procedure
// calls DialogEnd; the owner is disabled meanwhile, and a system-modal
// template refuses input to every other window. Returns the end code, or -1
// when the template is missing or damaged or no window can be made (the
// procedure then gets no message).
int DialogRun(int templateId, const char* className, PlatformWindow owner, DialogProc proc);

// Called by a dialog's procedure: the dialog ends with code once the message
// being handled returns, and its window goes.
void DialogEnd(PlatformWindow dialog, int code);

// The default dialog handling: Escape, Enter and the close request become
// the command message as above; everything else as DefaultWindowProc, but
// for the close request, which does not destroy the dialog.
intptr_t DefaultDialogProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam);

// Converts a template's width and height in dialog units to pixels for its
// font: a quarter of the font's average character width across and an
// eighth of its line height down; each result at least 1.
void DialogUnitsToPixels(int width, int height, const char* face, int pointSize, int* outWidth,
                         int* outHeight);
