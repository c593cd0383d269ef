// Writes the program's menu resources in the layout of
// resources/menu_format.h and lists them in a manifest for pack_resources:
//
//   make_menus OUT_DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/menu_format.h"

namespace fs = std::filesystem;

namespace {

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

bool Encode(const MenuSource& menu, std::string* out) {
  if (menu.items.size() > MenuResourceMaxItems) return false;
  out->assign(MenuResourceMagic, sizeof MenuResourceMagic);
  PutU16(*out, static_cast<unsigned>(menu.items.size()));
  for (const MenuItemSource& item : menu.items) {
    const size_t length = std::strlen(item.text);
    if (length > MenuResourceMaxText) return false;
    PutU16(*out, item.flags);
    PutU16(*out, item.commandId);
    PutU16(*out, static_cast<unsigned>(length));
    out->append(item.text, length);
  }
  return true;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_menus OUT_DIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  std::string manifest;
  for (const MenuSource& menu : Menus) {
    std::string bytes;
    if (!Encode(menu, &bytes) || !WriteFile(out / menu.file, bytes)) {
      std::fprintf(stderr, "make_menus: cannot write menu %d\n", menu.id);
      return 1;
    }
    manifest += "menu " + std::to_string(menu.id) + " " + menu.file + "\n";
  }
  if (!WriteFile(out / "manifest.txt", manifest)) {
    std::fprintf(stderr, "make_menus: cannot write the manifest\n");
    return 1;
  }
  return 0;
}
