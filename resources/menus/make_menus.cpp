// Writes the program's menu resources in the layout of
// resources/menu_format.h and lists them in a manifest for pack_resources:
//
//   make_menus OUT_DIR
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "resources/menu_format.h"
#include "resources/tools/table_generator.h"

namespace {

// One menu line; both numbers are stored as 16 bits, so a command id has to stay below 65536.
struct MenuItemSource {
  uint16_t flags;
  uint16_t commandId;
  const char* text;
};

struct MenuSource {
  int id;
  const char* file;
  std::vector<MenuItemSource> items;
};

const MenuItemSource Separator = {MenuResourceSeparator, 0, ""};

// 173 is the File submenu, 174 the Options submenu.
const MenuSource Menus[] = {
    {173,
     "menu_173.bin",
     {{0, 40028, "&New"},
      {0, 40029, "&Open"},
      Separator,
      {0, 40030, "&Save"},
      {0, 40031, "Save &As..."},
      Separator,
      {0, 40001, "&Quit"}}},
    {174,
     "menu_174.bin",
     {{0, 40032, "&Show Hint Card..."},
      {0, 40033, "Show &Game Stats..."},
      Separator,
      {MenuResourceChecked, 40034, "Auto Hold"},
      {MenuResourceChecked, 40035, "Sound"}}},
};

void PutU16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8 & 0xff));
}

// Writes the item count, then each item as three 16-bit numbers and its text. "&New" with command
// 40028 becomes 00 00, 5C 9C, 04 00 and four characters, 10 bytes in all.
bool Encode(const MenuSource& menu, std::string* out) {
  // Tested before out is touched, so a menu with too many items leaves the caller's string as it
  // was.
  if (menu.items.size() > MenuResourceMaxItems) return false;
  out->assign(MenuResourceMagic, sizeof MenuResourceMagic);
  PutU16(*out, static_cast<unsigned>(menu.items.size()));
  for (const MenuItemSource& item : menu.items) {
    const size_t length = std::strlen(item.text);
    // Stops before this item is written, but the header and the earlier items stay in out, so its
    // content counts only when the result is true.
    if (length > MenuResourceMaxText) return false;
    PutU16(*out, item.flags);
    PutU16(*out, item.commandId);
    PutU16(*out, static_cast<unsigned>(length));
    out->append(item.text, length);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return GenerateTableResources(argc, argv, "make_menus", "menu", Menus, Encode);
}
