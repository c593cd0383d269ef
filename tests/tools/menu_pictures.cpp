// Writes PNG pictures of the popup menu over a new game's table, so that a
// person can look at how the platform draws it:
//
//   menu_pictures [OUT_DIR]
//
// menu_file.png (the File submenu open, Save greyed) and menu_options.png
// (the Options submenu open, Auto Hold checked).
#include <cstdio>
#include <string>

#include "engine/game_state.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "services/main_window.h"
#include "tests/tools/picture_tool.h"

namespace {

std::string OutDir;
const char* NextName = "";
bool Written = true;

// At the submenu's opening the screen is saved and the menu closed.
void SaveOpenSubmenu(int kind, int level, int, int) {
  if (kind != MenuEventOpen || level != 1) return;
  if (!SaveScreenPng(OutDir + "/menu_" + NextName + ".png")) Written = false;
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
}

PlatformMenu BuildMenu() {
  const PlatformMenu menu = MenuCreate();
  MenuAppendSubmenu(menu, MenuLoadResource(173), "File");
  MenuAppendSubmenu(menu, MenuLoadResource(174), "Options");
  MenuAppendItem(menu, MenuSeparator, 0, nullptr);
  MenuAppendItem(menu, MenuString, 40104, "Help...");
  MenuAppendItem(menu, MenuString, 40102, "About...");
  MenuAppendItem(menu, MenuSeparator, 0, nullptr);
  MenuAppendItem(menu, MenuString, 40103, "Minimize");
  MenuSetGrayed(menu, 40030, 1);
  MenuSetChecked(menu, 40035, 0);
  return menu;
}

}  // namespace

int main(int argc, char** argv) {
  OutDir = PictureFolder(argc, argv);
  if (OpenNewGameTable(800, 600) != 1) return 1;
  const PlatformMenu menu = BuildMenu();
  MenuSetObserver(SaveOpenSubmenu);
  const int keys[][2] = {{1, 'F'}, {2, 'O'}};
  for (const auto& [downs, name] : keys) {
    NextName = name == 'F' ? "file" : "options";
    for (int i = 0; i < downs; ++i) HeadlessQueueKey(HeadlessNext, KeyDown);
    HeadlessQueueKey(HeadlessNext, KeyRight);
    MenuTrack(menu, 400, 300, MainWindowHandle);
  }
  MenuSetObserver(nullptr);
  MenuDestroy(menu);
  CloseHeadlessTable();
  return Written ? 0 : 1;
}
