/*
 * Keeps the menus in a fixed table and gives out handles that name both a slot and one use of it.
 * Operations turn a handle into its slot through Find, which refuses stale ones. Submenus are
 * linked both ways: the item holds the child's handle and the child its parent's, so ownership is
 * checked upwards while searching and destroying go downwards. Both links must change together.
 */
#include "platform/rooms/menu/popup_menu.h"

#include "platform/rooms/menu/popup_menu_table.h"
#include "platform/text_copy.h"

namespace {

MenuData menus[MaxMenus];
// Handles carry a use count above the slot number, so that the handle of a
// destroyed menu never names the menu made later in its slot.
int uses = 0;

MenuData* Find(PlatformMenu menu) {
  // The low byte is the slot plus one, so 0x203 means slot 2. The whole handle is then compared,
  // which rejects one from an earlier use of the slot.
  const int slot = (menu & 0xff) - 1;
  if (menu <= 0 || slot < 0 || slot >= MaxMenus || menus[slot].handle != menu) return nullptr;
  return &menus[slot];
}

int Append(PlatformMenu menu, int flags, int commandId, PlatformMenu submenu, const char* text) {
  MenuData* m = Find(menu);
  if (m == nullptr || m->count == MaxMenuItems) return 0;
  MenuItem& item = m->items[m->count++];
  // The place may still hold an item that Unlink moved down, so it is cleared first.
  item = MenuItem{};
  item.flags = flags & (MenuSeparator | MenuGrayed | MenuChecked);
  item.submenu = submenu;
  if (item.flags & MenuSeparator) return 1;
  item.commandId = submenu != 0 ? 0 : commandId;
  CopyTextCut(item.text, sizeof item.text, text);
  return 1;
}

// The first command item with that id in menu and its submenus, depth first.
MenuItem* FindCommand(MenuData* m, int commandId, int depth) {
  // Bounds the recursion at the number of menus in the table.
  if (m == nullptr || depth > MaxMenus) return nullptr;
  for (int i = 0; i < m->count; ++i) {
    MenuItem& item = m->items[i];
    if (item.submenu != 0) {
      MenuItem* inner = FindCommand(Find(item.submenu), commandId, depth + 1);
      if (inner != nullptr) return inner;
    } else if (!(item.flags & MenuSeparator) && item.commandId == commandId) {
      return &item;
    }
  }
  return nullptr;
}

int SetFlag(PlatformMenu menu, int commandId, int flag, int on) {
  MenuItem* item = FindCommand(Find(menu), commandId, 0);
  if (item == nullptr) return -1;
  const int was = (item->flags & flag) != 0;
  item->flags = on ? item->flags | flag : item->flags & ~flag;
  return was;
}

// 1 when candidate is menu or one of the menus that own it.
int IsSelfOrOwner(PlatformMenu candidate, PlatformMenu menu) {
  for (const MenuData* m = Find(menu); m != nullptr; m = Find(m->parent)) {
    if (m->handle == candidate) return 1;
  }
  return 0;
}

// Leaves the parent's item alone: in the recursion the parent is cleared next, and for the top
// menu MenuDestroy has called Unlink. Clearing the handle frees the slot.
void DestroyTree(MenuData* m) {
  for (int i = 0; i < m->count; ++i) {
    MenuData* sub = Find(m->items[i].submenu);
    if (sub != nullptr) DestroyTree(sub);
  }
  *m = MenuData{};
}

// A submenu destroyed on its own leaves its owner without the item.
void Unlink(const MenuData& m) {
  MenuData* parent = Find(m.parent);
  if (parent == nullptr) return;
  int to = 0;
  for (int i = 0; i < parent->count; ++i) {
    if (parent->items[i].submenu != m.handle) parent->items[to++] = parent->items[i];
  }
  parent->count = to;
}

}  // namespace

const MenuData* MenuFind(PlatformMenu menu) { return Find(menu); }

PlatformMenu MenuCreate() {
  for (int slot = 0; slot < MaxMenus; ++slot) {
    if (menus[slot].handle != 0) continue;
    // The count wraps at 22 bits so that the shifted handle stays a positive int, at most 0x400000
    // << 8 plus the slot. The first menu gets 0x201.
    uses = (uses + 1) & 0x3fffff;
    menus[slot] = MenuData{};
    menus[slot].handle = (uses + 1) << 8 | (slot + 1);
    return menus[slot].handle;
  }
  return 0;
}

int MenuAppendItem(PlatformMenu menu, int flags, int commandId, const char* text) {
  return Append(menu, flags, commandId, 0, text);
}

int MenuAppendSubmenu(PlatformMenu menu, PlatformMenu submenu, const char* text) {
  MenuData* sub = Find(submenu);
  // Refuses a submenu that has an owner already, or that is menu itself or above it, which keeps
  // the links a tree without loops.
  if (sub == nullptr || sub->parent != 0 || IsSelfOrOwner(submenu, menu)) return 0;
  if (!Append(menu, MenuString, 0, submenu, text)) return 0;
  // Set only once the item is in, so after a failure the submenu is still unowned and the caller's
  // to destroy.
  sub->parent = menu;
  return 1;
}

int MenuSetChecked(PlatformMenu menu, int commandId, int checked) {
  return SetFlag(menu, commandId, MenuChecked, checked);
}

int MenuSetGrayed(PlatformMenu menu, int commandId, int grayed) {
  return SetFlag(menu, commandId, MenuGrayed, grayed);
}

void MenuDestroy(PlatformMenu menu) {
  MenuData* m = Find(menu);
  if (m == nullptr) return;
  // Must come before DestroyTree, which wipes the handle and parent that Unlink reads.
  Unlink(*m);
  DestroyTree(m);
}
