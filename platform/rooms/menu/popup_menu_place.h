// Where the levels of a popup menu open on the screen, for
// popup_menu_track.cpp.
#pragma once

#include "platform/geometry.h"
#include "platform/rooms/menu/popup_menu_draw.h"

// The menu itself: centred on x with its top at y; one that would run off
// the bottom opens upwards from y instead when it fits there; pulled onto
// the screen at its edges.
Rect MenuPlaceRoot(const MenuLayout& layout, int x, int y);

// A submenu beside item of its parent at screen rectangle parent, its first
// item level with that item: to the right, or to the left where the right
// has no room; raised to end level with the item where it would run off the
// bottom; pulled onto the screen at its edges.
Rect MenuPlaceSubmenu(const Rect& parent, const MenuLayout& parentLayout, int item,
                      const MenuLayout& layout);
