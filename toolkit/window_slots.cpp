/*
 * Opens windows into a fixed table and turns their ids into platform handles. tb_OpenWindow takes
 * the first free slot and returns its index plus FirstWindowId; later lookups by id go back
 * through WindowSlotOf. The first window opened also becomes the main one, and later ones leave
 * that choice alone.
 */
#include "services/main_window.h"
#include "services/message_boxes.h"
#include "toolkit/bitmap_table.h"
#include "toolkit/slots.h"

// Zero-initialised storage has free at 0, which reads as in use, so no slot can be taken until
// ResetWindowSlots has run.
WindowSlot WindowSlots[WindowSlotCount];
WindowProc ToolkitWindowProc = nullptr;
int ShowCommand = ShowNormal;

WindowSlot* WindowSlotOf(int id) {
  const int index = id - FirstWindowId;
  return id >= FirstWindowId && index < WindowSlotCount ? &WindowSlots[index] : nullptr;
}

int WindowInUse(int id) {
  const WindowSlot* slot = WindowSlotOf(id);
  return slot != nullptr && !slot->free;
}

void ResetWindowSlots() {
  for (WindowSlot& slot : WindowSlots) {
    slot.free = 1;
    slot.handle = 0;
  }
  MainWindowHandle = 0;
}

WindowId tb_OpenWindow(const Rect* position, const char* title) {
  int index = 0;
  while (index < WindowSlotCount && !WindowSlots[index].free) ++index;
  if (index == WindowSlotCount) {
    ShowErrorBox("No more available Windows! (tb_OpenWindow)");
    return NoId;
  }
  WindowSpec spec{};
  spec.className = ToolkitWindowClass;
  spec.title = title != nullptr ? title : "";
  spec.screenRect = *position;
  spec.proc = ToolkitWindowProc;
  spec.style = WindowPlain;
  const PlatformWindow window = WindowCreate(spec);
  if (window == 0) {
    ShowErrorBox("Failed to create Window! (tb_OpenWindow)");
    return NoId;
  }
  if (MainWindowHandle == 0) MainWindowHandle = window;
  // The slot is claimed only now, so a failed creation leaves it free for the next call.
  WindowSlots[index].handle = window;
  WindowSlots[index].free = 0;
  ShowWindowState(window, ShowCommand);
  WindowUpdate(window);
  return FirstWindowId + index;
}

void tb_GetClientRect(WindowId id, Rect* out) {
  if (!WindowInUse(id)) {
    ShowErrorBox("Invalid window! (tb_GetClientRect)");
    return;
  }
  WindowGetClientRect(WindowSlotOf(id)->handle, out);
}

PlatformWindow tb_GetWindowHandle(WindowId id) {
  return WindowInUse(id) ? WindowSlotOf(id)->handle : 0;
}
