// Nested modal loops for message boxes, dialog screens, the popup menu and
// the file chooser: while one runs, its window gets the input, the windows
// beneath keep getting paint, focus and timer messages, and input to a
// disabled window (the owner) or, under a system-modal window, to any other
// window is refused.
#pragma once

#include "platform/window.h"

enum ModalKind : int {
  ModalOwner = 0,   // disables the owner while the loop runs
  ModalSystem = 1,  // also refuses input to every other window
};

// Called by a message box or a dialog screen once its window exists: shows
// it, gives it the focus, disables the owner (when there is one and it was
// enabled) and dispatches messages until EndModalLoop(window, code); then
// re-enables the owner, destroys the window and gives the focus back to the
// owner. A quit message ends the loop with -1 and is posted again for the
// loop outside. When no input can ever arrive, the window is sent MsgClose
// (its cancel) and, if that does not end the loop, the loop ends with -1.
int RunModalLoop(PlatformWindow window, PlatformWindow owner, int kind);

// Called by the modal window's procedure: ends its loop with that code once
// the message being handled returns.
void EndModalLoop(PlatformWindow window, int code);

// The window of the innermost system-modal loop, or 0.
PlatformWindow SystemModalWindow();

// 1 when input meant for window is refused now: the window is disabled, or a
// system-modal loop runs and the window is neither its window nor that of a
// loop opened inside it.
int WindowInputBlocked(PlatformWindow window);

// Forgets every loop; called when a desktop starts or stops.
void ModalLoopsReset();
