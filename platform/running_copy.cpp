#include "platform/running_copy.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/window.h"

// The class name claimed, whose first window comes forward on request.
static char claimedName[64] = "";

int ClaimRunningCopy(const char* name) {
  std::strncpy(claimedName, name, sizeof claimedName - 1);
  return BackendClaimRunningCopy(name) == 0 ? 0 : 1;
}

void RunningCopyRaiseRequested() {
  const PlatformWindow window = WindowFindByClass(claimedName);
  if (window == 0) return;
  if (WindowIsMinimized(window)) ShowWindowState(window, ShowRestore);
  WindowBringToFront(window);
  WindowSetFocus(window);
}
