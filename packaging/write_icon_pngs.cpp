// write_icon_pngs DIR NAME: writes the images of the program's icon (icon
// resource 176) as DIR/hicolor/SIDExSIDE/apps/NAME.png, for the desktop's
// menus and launchers.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/icon_image.h"
#include "resources/resource_table.h"

namespace {

constexpr int IconResource = 176;
constexpr int Sides[] = {16, 32};

int WritePng(const std::string& path, const uint32_t* pixels, int side) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  int ok = 0;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_byte row[4 * IconMaxSide];
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const uint32_t p = pixels[y * side + x];
        row[4 * x] = static_cast<png_byte>(p >> 16);
        row[4 * x + 1] = static_cast<png_byte>(p >> 8);
        row[4 * x + 2] = static_cast<png_byte>(p);
        row[4 * x + 3] = static_cast<png_byte>(p >> 24);
      }
      png_write_row(png, row);
    }
    png_write_end(png, info);
    ok = 1;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_icon_pngs DIR NAME\n");
    return 2;
  }
  const ResourceData icon = FindResourceData(ResourceIcon, IconResource);
  static uint32_t pixels[IconMaxSide * IconMaxSide];
  for (const int side : Sides) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / size / "apps";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string path = (dir / (std::string(argv[2]) + ".png")).string();
    if (!DecodeIconImage(icon.bytes, icon.size, side, pixels) || !WritePng(path, pixels, side)) {
      std::fprintf(stderr, "write_icon_pngs: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
