// write_icon_pngs DIR NAME: writes the images of the program's icon (icon
// resource 176) as DIR/hicolor/SIDExSIDE/apps/NAME.png, for the desktop's
// menus and launchers.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/icon_image.h"
#include "platform/png_file.h"
#include "resources/resource_table.h"

namespace {

constexpr int IconResource = 176;
// Each side is both the image asked of the icon and the folder's name, such as 16x16.
constexpr int Sides[] = {16, 32};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_icon_pngs DIR NAME\n");
    return 2;
  }
  const ResourceData icon = FindResourceData(ResourceIcon, IconResource);
  // One buffer with room for the largest icon, overwritten for each side.
  static uint32_t pixels[IconMaxSide * IconMaxSide];
  for (const int side : Sides) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / size / "apps";
    // The error is not examined: if the folder is missing, writing the PNG fails and is reported
    // below.
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string path = (dir / (std::string(argv[2]) + ".png")).string();
    // Decoding comes first and a failure skips the writing, so no file is made from the previous
    // side's pixels. Files already written for earlier sides stay.
    if (!DecodeIconImage(icon.bytes, icon.size, side, pixels) ||
        !WritePngFile(path.c_str(), side, side, pixels, 1)) {
      std::fprintf(stderr, "write_icon_pngs: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
