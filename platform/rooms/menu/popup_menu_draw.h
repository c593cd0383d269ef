// Layout and drawing of one open level of a popup menu, for
// popup_menu_track.cpp: a raised grey frame, items of the system font with
// a check-mark column on the left and a submenu arrow on the right, the
// highlighted item in navy.
#pragma once

#include "platform/geometry.h"
#include "platform/rooms/menu/popup_menu_table.h"
#include "platform/surface.h"

struct MenuLayout {
  int width;
  int height;
  int itemLeft;  // items span itemLeft to itemRight, inside the frame
  int itemRight;
  int itemTop[MaxMenuItems];  // client coordinates; the item runs to itemTop[i + 1]
  int itemBottom[MaxMenuItems];
};

// Sizes the menu's window and places its items.
void LayOutMenu(const MenuData& menu, MenuLayout* out);

// Draws the whole menu; highlight is the index of the highlighted item, -1
// for none.
void DrawMenu(Surface& client, const MenuData& menu, const MenuLayout& layout, int highlight);

// The index of the item under the client point, -1 over the frame or
// outside.
int MenuItemAt(const MenuData& menu, const MenuLayout& layout, Point client);

// The access letter of an item's text, upper case (the character after a
// single ampersand), or 0 when it has none.
int MenuAccessLetter(const char* text);
