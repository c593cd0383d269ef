/*
 * Writes small pictures with WritePngFile and reads them back through libpng's simplified
 * interface, to show that pixels keep their place and their channels. What goes in and what should
 * come out are lists of 0xAARRGGBB words, row after row, for a picture three wide and two high.
 */
#include "platform/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace {

// The file's pixels read back as 0xAARRGGBB, row after row; empty when it
// cannot be read.
std::vector<uint32_t> ReadBack(const std::string& path, int* width, int* height, int* alpha) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  *alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // The file's own format has to be looked at before this line overwrites it. Asking for RGBA
  // makes libpng supply an alpha of 255 where the file has none, and PNG_IMAGE_SIZE below depends
  // on it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  std::vector<uint32_t> out;
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // The bytes come as R, G, B, A: c8 64 32 80 becomes 0x80c86432. Widening to unsigned first
    // keeps an alpha of 0x80 or more out of the sign bit of an int.
    out.push_back(uint32_t{bytes[i + 3]} << 24 | uint32_t{bytes[i]} << 16 |
                  uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
  }
  return out;
}

struct PngCase {
  int alpha;
  std::vector<uint32_t> written;
  std::vector<uint32_t> read;  // opaque where the file has no alpha
};

class PngFileTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngFileTest, PixelsComeBackInPlaceAndOrder) {
  const TempFolder folder;
  const std::string path = folder.path() + "/picture.png";
  const PngCase& c = GetParam();
  ASSERT_EQ(WritePngFile(path.c_str(), 3, 2, c.written.data(), c.alpha), 1);
  // alpha starts at -1, so a failed read cannot pass for a file without alpha.
  int width = 0, height = 0, alpha = -1;
  EXPECT_EQ(ReadBack(path, &width, &height, &alpha), c.read);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(alpha, c.alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PngFileTest,
    ::testing::Values(
        // RGB ignores the top byte.
        PngCase{0,
                {0x12c86432u, 0x00000000u, 0x00ffffffu, 0x00010203u, 0xff808080u, 0x000000ffu},
                {0xffc86432u, 0xff000000u, 0xffffffffu, 0xff010203u, 0xff808080u, 0xff0000ffu}},
        PngCase{1,
                {0x80c86432u, 0x00000000u, 0xffffffffu, 0x01010203u, 0xff808080u, 0x7f0000ffu},
                {0x80c86432u, 0x00000000u, 0xffffffffu, 0x01010203u, 0xff808080u, 0x7f0000ffu}}));

TEST(PngFile, AFileThatCannotBeMadeIsReported) {
  const uint32_t pixel = 0;
  EXPECT_EQ(WritePngFile("/nonexistent-dir/x.png", 1, 1, &pixel, 0), 0);
}

}  // namespace
