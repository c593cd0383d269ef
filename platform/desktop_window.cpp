/*
 * Turns events of the backend's desktop window into messages and state changes for the main
 * window, which is looked up when needed, not stored.
 */
#include "platform/desktop_window.h"

#include "platform/messages.h"
#include "platform/window.h"
#include "platform/window_table.h"

void DesktopRequestClose() {
  const PlatformWindow main = WindowsOldestUnowned();
  if (main != 0) {
    PostWindowMessage(main, MsgClose, 0, 0);
  } else {
    PostQuit(0);
  }
}

void DesktopFollowMinimized(int minimized) {
  const PlatformWindow main = WindowsOldestUnowned();
  // Acting on a difference alone keeps a repeated notice without effect.
  if (main != 0 && WindowIsMinimized(main) != minimized)
    ShowWindowState(main, minimized ? ShowMinimized : ShowRestore);
}

const char* DesktopTitleToShow() {
  static int titled = 0;
  const PlatformWindow main = titled ? 0 : WindowsOldestUnowned();
  if (main == 0) return nullptr;
  titled = 1;
  return WindowTitle(main);
}
