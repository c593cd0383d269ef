#include "platform/running_copy.h"

#include "platform/backend.h"
#include "platform/modal_loop.h"
#include "platform/text_copy.h"
#include "platform/window.h"

// The class name this copy claimed; "" until it claims one.
static char claimedName[64];

int ClaimRunningCopy(const char* name) {
  if (BackendClaimRunningCopy(name) == 0) return 0;
  CopyTextCut(claimedName, sizeof claimedName, name);
  return 1;
}

void RunningCopyRaiseRequested() {
  if (claimedName[0] == '\0') return;
  const PlatformWindow window = WindowFindByClass(claimedName);
  if (window == 0) return;
  if (WindowIsMinimized(window)) ShowWindowState(window, ShowRestore);
  // While a modal loop runs (a box, a dialog screen) its window stays on top
  // with the focus: the window is disabled under it, or every window is
  // under a system-modal one.
  if (!WindowIsEnabled(window) || SystemModalWindow() != 0) return;
  WindowBringToFront(window);
  WindowSetFocus(window);
}
