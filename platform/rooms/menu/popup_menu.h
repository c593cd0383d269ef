// Popup menus drawn by the core: items with access letters (an ampersand
// marks the underlined letter), separators, submenus that open on hover and
// on click, check marks and greyed items. While a menu is tracked it runs a
// modal loop with the pointer captured; the left button and the keyboard
// (arrows, Enter, Escape, access letters) choose.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/window.h"

// Handle of a menu; 0 is none.
using PlatformMenu = int;

enum MenuItemFlags : int {
  MenuString = 0,
  MenuSeparator = 1,
  MenuGrayed = 2,   // shown greyed; cannot be chosen
  MenuChecked = 4,  // a check mark beside the text
};

// Makes an empty menu; 0 when the menu table is full.
PlatformMenu MenuCreate();

// Makes a menu from the program's menu resource id (resources/); 0 when
// there is no such resource or it is damaged.
PlatformMenu MenuLoadResource(int id);

// Makes a menu from bytes in the layout of a menu resource
// (resources/menu_format.h); 0 when they are not a whole, valid one.
PlatformMenu MenuLoadBytes(const unsigned char* bytes, uint32_t size);

// Appends an item (text copied; ignored for a separator) with the command id
// it sends when chosen. Returns 1, 0 for a menu that does not exist or is full.
int MenuAppendItem(PlatformMenu menu, int flags, int commandId, const char* text);

// Appends submenu under the caption text; the menu owns it from now on and
// destroys it with itself. Returns 1 or 0 as MenuAppendItem.
int MenuAppendSubmenu(PlatformMenu menu, PlatformMenu submenu, const char* text);

// Sets or clears the check mark, or the greyed state, of the item with that
// command id, searched in the menu and all its submenus. Returns the item's
// previous state (1 or 0), -1 when no item has that id.
int MenuSetChecked(PlatformMenu menu, int commandId, int checked);
int MenuSetGrayed(PlatformMenu menu, int commandId, int grayed);

// Destroys the menu and its submenus; nothing for 0 or a menu gone already.
void MenuDestroy(PlatformMenu menu);

// Opens the menu centred horizontally on screen point (x, y) with its top
// edge at y (moved to stay on the screen near an edge), runs until an item
// is chosen or the menu is dismissed (Escape, a click outside it), and
// returns; a chosen item's command id is then posted to owner as
// MsgCommand. Returns the chosen command id, 0 when dismissed.
int MenuTrack(PlatformMenu menu, int x, int y, PlatformWindow owner);

// The menu being tracked now (for a test or the driver to read), or 0.
PlatformMenu MenuTracked();

// What a test or the scripted driver sees of the menu being tracked: the
// highlighted item of a level (-1 for none; level 0 is the menu itself, 1 its
// open submenu), and the screen rectangle of an item inside the frame (0 when
// there is no such level or item, else 1).
int MenuTrackedHighlight(int level);
int MenuTrackedItemRect(int level, int index, Rect* out);

enum MenuEventKind : int {
  MenuEventOpen,     // a level opened: the menu itself (level 0) with (a, b) the
                     // point MenuTrack was given, a submenu with (a, b) its
                     // window's top-left corner; called once it is drawn,
                     // before it takes input
  MenuEventChoose,   // a is the chosen command id; the menu has closed and the
                     // command is not posted yet
  MenuEventDismiss,  // the menu closed with nothing chosen
};

// Called by MenuTrack for each MenuEventKind; tests and the scripted driver
// watch menus here (and may queue input from it). Null removes the observer.
using MenuObserver = void (*)(int kind, int level, int a, int b);
void MenuSetObserver(MenuObserver observer);
