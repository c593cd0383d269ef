// The popup menu: the File and Options submenus from menu resources 173 and
// 174 and the items appended to them, built once at start-up; its check
// marks and the greyed Save follow the game before every opening.
#pragma once

#include "platform/rooms/menu/popup_menu.h"

// The popup menu; 0 until BuildPopupMenu and after its destruction.
extern PlatformMenu PopupMenu;

// Called once by the start-up: "File", "Options", a separator, "Help...",
// "About...", a separator and "Minimize".
void BuildPopupMenu();

// Called before every opening: Auto Hold and Sound checked while on, Save
// greyed while the game has no unsaved change.
void UpdatePopupMenu();

// Opens the popup centred horizontally on (x, y) with its top at y, given in
// the main window's client coordinates (which are the screen's there), and
// returns when it has closed; the chosen item's command message follows.
void OpenPopupMenu(int x, int y);

// Called by the main window's destruction.
void DestroyPopupMenu();
