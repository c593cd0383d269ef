// MenuTrack: the popup menu's own loop. The menu's windows are disabled, so
// that they never take the keyboard focus from the owner; the first holds
// the pointer capture, and the loop takes every key and pointer message for
// itself, whichever window it was meant for, while it dispatches the rest
// (paints, timers, focus) as usual.
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "platform/rooms/menu/popup_menu_draw.h"
#include "platform/rooms/menu/popup_menu_place.h"
#include "platform/rooms/menu/popup_menu_table.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/system_colors.h"

namespace {

// Submenus nested deeper than this do not open.
constexpr int MaxLevels = 8;

struct Level {
  PlatformMenu menu;
  PlatformWindow window;
  MenuLayout layout;
  Rect rect;  // screen coordinates
  int highlight;
  int item;  // the item of the level above that opened it; -1 for the menu itself
};

struct Tracking {
  int active;
  PlatformMenu root;
  PlatformWindow owner;
  Point at;  // where the menu was asked to open
  int levelCount;
  Level levels[MaxLevels];
  int pressedInside;  // a left press inside the menu waits for its release
  int done;
  int chosen;
};

Tracking track;
MenuObserver observer = nullptr;

void Notify(int kind, int level, int a, int b) {
  if (observer != nullptr) observer(kind, level, a, b);
}

Level* LevelOfWindow(PlatformWindow window) {
  for (int i = 0; i < track.levelCount; ++i) {
    if (track.levels[i].window == window) return &track.levels[i];
  }
  return nullptr;
}

void Redraw(const Level& level) {
  const MenuData* menu = MenuFind(level.menu);
  Surface* client = WindowFramebuffer(level.window);
  if (menu == nullptr || client == nullptr) return;
  DrawMenu(*client, *menu, level.layout, level.highlight);
  PresentWindowRect(level.window, Rect{0, 0, client->width, client->height});
}

void SetHighlight(Level& level, int item) {
  if (level.highlight == item) return;
  level.highlight = item;
  Redraw(level);
}

// A display change: each level placed again by its rule on the new desktop,
// the menu itself where it was asked to open, each submenu beside its item.
void PlaceAgain() {
  for (int i = 0; i < track.levelCount; ++i) {
    Level& l = track.levels[i];
    const Level* parent = i > 0 ? &track.levels[i - 1] : nullptr;
    l.rect = parent == nullptr ? MenuPlaceRoot(l.layout, track.at.x, track.at.y)
                               : MenuPlaceSubmenu(parent->rect, parent->layout, l.item, l.layout);
    WindowMove(l.window, l.rect, 0);
    Redraw(l);
  }
}

intptr_t LevelProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  const Level* level = LevelOfWindow(window);
  if (level == nullptr) return DefaultWindowProc(window, id, wParam, lParam);
  switch (id) {
    case MsgPaint:
      WindowBeginPaint(window);
      Redraw(*level);
      return 0;
    case MsgEraseBackground:
      return 1;  // the paint covers the whole client area
    case MsgDisplayChange:
      // Every level gets the message; the first places them all.
      if (level == &track.levels[0]) PlaceAgain();
      return 0;
    default:
      return DefaultWindowProc(window, id, wParam, lParam);
  }
}

// Opens menu as the next level at rect; 0 when its window cannot be made.
int OpenLevel(PlatformMenu menu, const MenuLayout& layout, const Rect& rect, const char* title,
              int highlight, int item) {
  if (track.levelCount == MaxLevels) return 0;
  const WindowSpec spec{"#menu", title, rect, LevelProc, WindowPlain, track.owner, FaceColor};
  const PlatformWindow window = WindowCreate(spec);
  if (window == 0) return 0;
  WindowEnable(window, 0);
  Level& level = track.levels[track.levelCount++];
  level = Level{menu, window, layout, rect, highlight, item};
  Redraw(level);
  ShowWindowState(window, ShowNormal);
  return 1;
}

void CloseLevelsFrom(int first) {
  while (track.levelCount > first) WindowDestroy(track.levels[--track.levelCount].window);
}

const MenuItem* ItemOf(const Level& level, int index) {
  const MenuData* menu = MenuFind(level.menu);
  if (menu == nullptr || index < 0 || index >= menu->count) return nullptr;
  return &menu->items[index];
}

// The first selectable item of menu, -1 for none.
int FirstSelectable(const MenuData& menu) {
  for (int i = 0; i < menu.count; ++i) {
    if (MenuItemSelectable(menu.items[i])) return i;
  }
  return -1;
}

// Opens the submenu of item at level unless it is open already, with its
// first item highlighted when highlightFirst is set; 1 when it is open
// afterwards.
int OpenSubmenu(int level, int item, int highlightFirst) {
  const MenuItem* it = ItemOf(track.levels[level], item);
  if (it == nullptr || it->submenu == 0 || (it->flags & MenuGrayed)) return 0;
  if (track.levelCount > level + 1 && track.levels[level + 1].menu == it->submenu) return 1;
  CloseLevelsFrom(level + 1);
  const MenuData* sub = MenuFind(it->submenu);
  if (sub == nullptr) return 0;
  MenuLayout layout;
  LayOutMenu(*sub, &layout);
  const Rect rect =
      MenuPlaceSubmenu(track.levels[level].rect, track.levels[level].layout, item, layout);
  const int highlight = highlightFirst ? FirstSelectable(*sub) : -1;
  if (!OpenLevel(it->submenu, layout, rect, it->text, highlight, item)) return 0;
  Notify(MenuEventOpen, level + 1, rect.left, rect.top);
  return 1;
}

// The pointer is over item of level: it is highlighted, deeper levels that
// it did not open close, and a submenu under it opens.
void Hover(int level, int item) {
  const MenuItem* it = ItemOf(track.levels[level], item);
  if (it != nullptr && !MenuItemSelectable(*it)) item = -1;
  const int keepsChild = item >= 0 && track.levelCount > level + 1 && it->submenu != 0 &&
                         track.levels[level + 1].menu == it->submenu;
  if (!keepsChild) CloseLevelsFrom(level + 1);
  SetHighlight(track.levels[level], item);
  if (keepsChild) SetHighlight(track.levels[level + 1], -1);
  if (item >= 0) OpenSubmenu(level, item, 0);
}

// The deepest level whose window holds the screen point, -1 for none.
int LevelAt(Point screen) {
  for (int i = track.levelCount - 1; i >= 0; --i) {
    if (RectContains(track.levels[i].rect, screen)) return i;
  }
  return -1;
}

int ItemAt(int level, Point screen) {
  const Level& l = track.levels[level];
  const MenuData* menu = MenuFind(l.menu);
  if (menu == nullptr) return -1;
  return MenuItemAt(*menu, l.layout, Point{screen.x - l.rect.left, screen.y - l.rect.top});
}

void Choose(int commandId) {
  track.chosen = commandId;
  track.done = 1;
}

// Enter on an item: a submenu opens with its first item highlighted, an
// enabled command is chosen, a greyed one does nothing.
void Activate(int level, int item) {
  const MenuItem* it = ItemOf(track.levels[level], item);
  if (it == nullptr || !MenuItemSelectable(*it) || (it->flags & MenuGrayed)) return;
  if (it->submenu == 0) {
    Choose(it->commandId);
    return;
  }
  if (track.levelCount > level + 1 && track.levels[level + 1].menu == it->submenu) {
    Level& sub = track.levels[level + 1];
    const MenuData* menu = MenuFind(sub.menu);
    if (sub.highlight < 0 && menu != nullptr) SetHighlight(sub, FirstSelectable(*menu));
    return;
  }
  OpenSubmenu(level, item, 1);
}

// The next selectable item of level after from (step 1) or before it
// (step -1), wrapping; -1 when there is none.
int NextSelectable(const Level& level, int from, int step) {
  const MenuData* menu = MenuFind(level.menu);
  if (menu == nullptr || menu->count == 0) return -1;
  int i = from;
  for (int n = 0; n < menu->count; ++n) {
    i = (i + step + menu->count) % menu->count;
    if (MenuItemSelectable(menu->items[i])) return i;
  }
  return -1;
}

// A letter: the one item with that access letter is activated; with
// several, the highlight moves to the next of them.
void OnLetter(int key) {
  const int level = track.levelCount - 1;
  Level& l = track.levels[level];
  const MenuData* menu = MenuFind(l.menu);
  if (menu == nullptr) return;
  int matches = 0;
  int next = -1;
  int first = -1;
  for (int i = 0; i < menu->count; ++i) {
    if (!MenuItemSelectable(menu->items[i]) || MenuAccessLetter(menu->items[i].text) != key)
      continue;
    ++matches;
    if (first < 0) first = i;
    if (next < 0 && i > l.highlight) next = i;
  }
  if (matches == 0) return;
  if (matches == 1) {
    SetHighlight(l, first);
    Activate(level, first);
    return;
  }
  SetHighlight(l, next >= 0 ? next : first);
}

void OnKey(int key) {
  const int level = track.levelCount - 1;
  Level& l = track.levels[level];
  if (key == KeyEscape || (key == KeyLeft && level > 0)) {
    if (level == 0) track.done = 1;
    CloseLevelsFrom(level);
  } else if (key == KeyDown || key == KeyUp) {
    const int from = l.highlight >= 0 ? l.highlight : (key == KeyDown ? -1 : 0);
    SetHighlight(l, NextSelectable(l, from, key == KeyDown ? 1 : -1));
  } else if (key == KeyHome) {
    SetHighlight(l, NextSelectable(l, -1, 1));
  } else if (key == KeyEnd) {
    SetHighlight(l, NextSelectable(l, 0, -1));
  } else if (key == KeyRight || key == KeyEnter) {
    const MenuItem* it = ItemOf(l, l.highlight);
    if (key == KeyEnter || (it != nullptr && it->submenu != 0)) Activate(level, l.highlight);
  } else if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    OnLetter(key);
  }
}

// A pointer message holds client coordinates of the window it was meant for.
Point ScreenPointOf(const Message& m) {
  return WindowClientToScreen(m.window, MessagePoint(m.lParam));
}

void OnPointer(const Message& m) {
  const Point at = ScreenPointOf(m);
  const int level = LevelAt(at);
  const int item = level >= 0 ? ItemAt(level, at) : -1;
  if (m.id == MsgLeftButtonDown || m.id == MsgRightButtonDown) {
    // A press outside closes the menu; the right button chooses nothing.
    if (level < 0) {
      track.done = 1;
      return;
    }
    if (m.id == MsgRightButtonDown) return;
    track.pressedInside = 1;
    Hover(level, item);
  } else if (m.id == MsgLeftButtonUp) {
    const int pressed = track.pressedInside;
    track.pressedInside = 0;
    const MenuItem* it = level >= 0 ? ItemOf(track.levels[level], item) : nullptr;
    if (pressed && it != nullptr && MenuItemSelectable(*it) && it->submenu == 0 &&
        !(it->flags & MenuGrayed)) {
      Choose(it->commandId);
    }
  } else if (m.id == MsgMouseMove) {
    if (level >= 0) {
      Hover(level, item);
    } else if (track.levelCount > 0) {
      // Off the menu, the deepest level loses its highlight.
      SetHighlight(track.levels[track.levelCount - 1], -1);
    }
  }
}

int IsMenuInput(int id) {
  return id == MsgKeyDown || id == MsgChar || id == MsgLeftButtonDown || id == MsgLeftButtonUp ||
         id == MsgRightButtonDown || id == MsgRightButtonUp || id == MsgMouseMove ||
         id == MsgMouseWheel;
}

// Whatever the loop cannot go on without ends it with nothing chosen.
int MustDismiss() {
  if (!DesktopHasFocus() || track.levelCount == 0) return 1;
  if (track.owner != 0 && !WindowExists(track.owner)) return 1;
  for (int i = 0; i < track.levelCount; ++i) {
    if (MenuFind(track.levels[i].menu) == nullptr || !WindowExists(track.levels[i].window))
      return 1;
  }
  return 0;
}

void RunLoop() {
  while (!track.done) {
    Message m;
    const int got = GetMessageWait(&m);
    if (got == 0) PostQuit(static_cast<int>(m.wParam));
    if (got <= 0) break;
    if (IsMenuInput(m.id)) {
      if (m.id == MsgKeyDown) {
        OnKey(static_cast<int>(m.wParam));
        UseUpKeyCharacter();
      }
      if (m.id != MsgKeyDown && m.id != MsgChar) OnPointer(m);
    } else {
      DispatchWindowMessage(m);
    }
    if (!track.done && MustDismiss()) break;
  }
}

}  // namespace

int MenuTrack(PlatformMenu menu, int x, int y, PlatformWindow owner) {
  const MenuData* data = MenuFind(menu);
  if (data == nullptr || track.active || !ScreenActive()) return 0;
  track = Tracking{};
  track.active = 1;
  track.root = menu;
  track.owner = WindowExists(owner) ? owner : 0;
  MenuLayout layout;
  LayOutMenu(*data, &layout);
  track.at = Point{x, y};
  if (OpenLevel(menu, layout, MenuPlaceRoot(layout, x, y), "", -1, -1)) {
    SetPointerCapture(track.levels[0].window);
    Notify(MenuEventOpen, 0, x, y);
    RunLoop();
  }
  CloseLevelsFrom(0);
  SetPointerCapture(0);
  const int chosen = track.chosen;
  track = Tracking{};
  if (chosen != 0) {
    Notify(MenuEventChoose, 0, chosen, 0);
    if (owner != 0) PostWindowMessage(owner, MsgCommand, chosen, 0);
  } else {
    Notify(MenuEventDismiss, 0, 0, 0);
  }
  return chosen;
}

PlatformMenu MenuTracked() { return track.active ? track.root : 0; }

int MenuTrackedHighlight(int level) {
  return level >= 0 && level < track.levelCount ? track.levels[level].highlight : -1;
}

int MenuTrackedItemRect(int level, int index, Rect* out) {
  if (level < 0 || level >= track.levelCount) return 0;
  const Level& l = track.levels[level];
  const MenuData* menu = MenuFind(l.menu);
  if (menu == nullptr || index < 0 || index >= menu->count) return 0;
  *out = Rect{l.rect.left + l.layout.itemLeft, l.rect.top + l.layout.itemTop[index],
              l.rect.left + l.layout.itemRight, l.rect.top + l.layout.itemBottom[index]};
  return 1;
}

void MenuSetObserver(MenuObserver menuObserver) { observer = menuObserver; }
