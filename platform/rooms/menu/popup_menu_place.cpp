#include "platform/rooms/menu/popup_menu_place.h"

#include "platform/screen.h"

namespace {

// A submenu overlaps its parent by the width of the frame.
constexpr int SubmenuOverlap = 3;

// Moves r by (dx, dy).
Rect Shifted(const Rect& r, int dx, int dy) {
  return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Pulls r onto the screen, left and top edges last so that they win.
Rect OnScreen(Rect r) {
  if (r.right > ScreenWidth()) r = Shifted(r, ScreenWidth() - r.right, 0);
  if (r.bottom > ScreenHeight()) r = Shifted(r, 0, ScreenHeight() - r.bottom);
  if (r.left < 0) r = Shifted(r, -r.left, 0);
  if (r.top < 0) r = Shifted(r, 0, -r.top);
  return r;
}

}  // namespace

Rect MenuPlaceRoot(const MenuLayout& layout, int x, int y) {
  const int left = x - layout.width / 2;
  Rect r{left, y, left + layout.width, y + layout.height};
  if (r.bottom > ScreenHeight() && y - layout.height >= 0) r = Shifted(r, 0, -layout.height);
  return OnScreen(r);
}

Rect MenuPlaceSubmenu(const Rect& parent, const MenuLayout& parentLayout, int item,
                      const MenuLayout& layout) {
  const int top = parent.top + parentLayout.itemTop[item] - SubmenuOverlap;
  Rect r{parent.right - SubmenuOverlap, top, parent.right - SubmenuOverlap + layout.width,
         top + layout.height};
  if (r.right > ScreenWidth()) {
    r = Shifted(r, parent.left + SubmenuOverlap - layout.width - r.left, 0);
  }
  if (r.bottom > ScreenHeight()) {
    const int bottom = parent.top + parentLayout.itemBottom[item] + SubmenuOverlap;
    r = Shifted(r, 0, bottom - r.bottom);
  }
  return OnScreen(r);
}
