// The core's table of menus, for the units of the popup menu: its building
// (popup_menu.cpp, popup_menu_resource.cpp), drawing (popup_menu_draw.cpp)
// and tracking (popup_menu_track.cpp).
#pragma once

#include "platform/rooms/menu/popup_menu.h"

constexpr int MaxMenus = 32;
constexpr int MaxMenuItems = 32;
constexpr int MenuTextSize = 64;

struct MenuItem {
  int flags;             // MenuItemFlags
  int commandId;         // 0 for separators and submenus
  PlatformMenu submenu;  // 0 for a command or a separator
  char text[MenuTextSize];
};

struct MenuData {
  PlatformMenu handle;
  PlatformMenu parent;  // the menu that owns it as a submenu, or 0
  int count;
  MenuItem items[MaxMenuItems];
};

// The menu of that handle, or null when it does not exist.
const MenuData* MenuFind(PlatformMenu menu);

// 1 when the item can be highlighted (not a separator).
inline int MenuItemSelectable(const MenuItem& item) { return !(item.flags & MenuSeparator); }
