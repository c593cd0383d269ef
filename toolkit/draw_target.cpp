/*
 * Gives a drawing call its context for either kind of id, and ends the call by presenting what
 * changed in a window. Both steps split ids at FirstWindowId, so release needs the id that was
 * acquired.
 */
#include "toolkit/draw_target.h"

#include "toolkit/slots.h"

void AcquireTarget(int id, DrawTarget* target) {
  *target = DrawTarget{};
  if (id < FirstWindowId) {
    target->context = WritableBitmapContext(id);
    return;
  }
  const WindowSlot* slot = WindowSlotOf(id);
  const PlatformWindow window = slot != nullptr ? slot->handle : 0;
  Surface* framebuffer = window != 0 ? WindowFramebuffer(window) : nullptr;
  if (framebuffer == nullptr) return;
  target->windowContext = DrawContext{framebuffer, nullptr, 0, 0, 0, 0, window};
  target->context = &target->windowContext;
}

int ReleaseTarget(DrawTarget& target, const Rect& changed, int id) {
  if (id < FirstWindowId) return 1;
  if (target.context == nullptr) return 0;
  const Surface& framebuffer = *target.context->surface;
  // In a 640 x 480 framebuffer, (700, 10, 600, 50) normalises to (600, 10, 700, 50) and is
  // presented as (600, 10, 640, 50).
  const Rect shown =
      IntersectRects(NormalizedRect(changed), Rect{0, 0, framebuffer.width, framebuffer.height});
  if (!RectIsEmpty(shown)) PresentWindowRect(target.context->window, shown);
  target.context = nullptr;
  return 1;
}

const PaletteEntry* ContextColors(const DrawContext& context) {
  return context.window != 0 ? nullptr : context.palette;
}
