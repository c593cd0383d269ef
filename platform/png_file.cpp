/*
 * Writes a picture through libpng, converting and passing on one row at a time. libpng reports an
 * error by jumping back to the setjmp in WritePngFile, so success and failure share the same
 * cleanup.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <vector>

static void WriteRows(png_structp png, int width, int height, const uint32_t* pixels, int alpha) {
  const int channels = alpha ? 4 : 3;
  std::vector<png_byte> row(static_cast<size_t>(width) * channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      png_byte* out = &row[static_cast<size_t>(x) * channels];
      // Shifts make the order independent of the machine's: 0x80FF4020 gives FF 40 20, then 80 as
      // alpha.
      out[0] = static_cast<png_byte>(p >> 16);
      out[1] = static_cast<png_byte>(p >> 8);
      out[2] = static_cast<png_byte>(p);
      if (alpha) out[3] = static_cast<png_byte>(p >> 24);
    }
    png_write_row(png, row.data());
  }
}

int WritePngFile(const char* path, int width, int height, const uint32_t* pixels, int alpha) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  int ok = 0;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    WriteRows(png, width, height, pixels, alpha);
    png_write_end(png, info);
    // Set after the last writing call, so an error jump leaves it 0.
    ok = 1;
  }
  png_destroy_write_struct(&png, &info);
  // Closing comes first so that it happens on failure too; it also flushes, so a write error may
  // show only here.
  return std::fclose(file) == 0 && ok;
}
