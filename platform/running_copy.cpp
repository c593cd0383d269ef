/*
 * Remembers the class name claimed at start-up, so that a later request can find that window and
 * bring it forward.
 */
#include "platform/running_copy.h"

#include "platform/backend.h"
#include "platform/text_copy.h"
#include "platform/window.h"

// The class name this copy claimed; "" until it claims one.
static char claimedName[64];

int ClaimRunningCopy(const char* name) {
  // A failed claim (-1) passes too, so the name is still kept.
  if (BackendClaimRunningCopy(name) == 0) return 0;
  CopyTextCut(claimedName, sizeof claimedName, name);
  return 1;
}

void RunningCopyRaiseRequested() {
  if (claimedName[0] == '\0') return;
  const PlatformWindow window = WindowFindByClass(claimedName);
  if (window == 0) return;
  if (WindowIsMinimized(window)) ShowWindowState(window, ShowRestore);
  WindowBringToFront(window);
  WindowSetFocus(window);
}
