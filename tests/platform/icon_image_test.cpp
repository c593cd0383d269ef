/*
 * Builds a tiny icon file byte by byte and checks that DecodeIconImage returns the right pixels
 * and refuses sizes the icon lacks or data cut short. The program's own icon is then decoded at
 * two sizes and judged by pixel counts. Decoded pixels are 32-bit values with alpha in the top
 * byte, then red, green and blue.
 */
#include "platform/icon_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/resource_table.h"

namespace {

// Icon files store numbers with the low byte first; the casts keep the lowest 8 bits.
void Put16(std::vector<unsigned char>* out, uint32_t v) {
  out->push_back(static_cast<unsigned char>(v));
  out->push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>* out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// An icon of one 2 x 2 image at 4 bits: colours 1 (red) and 2 (green) on the
// top row, 3 (blue) and a masked pixel on the bottom row.
std::vector<unsigned char> TinyIcon() {
  // Comes to 72 bytes: a 40-byte header, 16 bytes of colour table, 8 of colour rows and 8 of mask
  // rows.
  std::vector<unsigned char> image;
  Put32(&image, 40);
  Put32(&image, 2);
  // The colour rows and the mask rows are counted together.
  Put32(&image, 4);  // twice the height
  Put16(&image, 1);
  Put16(&image, 4);
  Put32(&image, 0);
  Put32(&image, 16);
  Put32(&image, 0);
  Put32(&image, 0);
  Put32(&image, 4);
  Put32(&image, 0);
  // Entries are blue, green, red and a zero byte, so {0, 0, 255, 0} is red.
  const unsigned char table[4][4] = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
  for (const auto& e : table) image.insert(image.end(), e, e + 4);
  // Colour rows, bottom first: (3, 0) then (1, 2); then the mask rows.
  image.insert(image.end(), {0x30, 0, 0, 0, 0x12, 0, 0, 0});
  // Each row is padded to four bytes. In 0x40 the second bit from the left is set, which masks the
  // second pixel of the bottom row.
  image.insert(image.end(), {0x40, 0, 0, 0, 0x00, 0, 0, 0});
  std::vector<unsigned char> icon;
  Put16(&icon, 0);
  Put16(&icon, 1);
  Put16(&icon, 1);
  icon.insert(icon.end(), {2, 2, 16, 0});
  Put16(&icon, 1);
  Put16(&icon, 4);
  Put32(&icon, static_cast<uint32_t>(image.size()));
  // The image starts at byte 22, after the 6-byte file header and one 16-byte entry.
  Put32(&icon, 22);
  icon.insert(icon.end(), image.begin(), image.end());
  return icon;
}

TEST(IconImageTest, ReadsColoursTopRowFirstAndTheMaskAsTransparency) {
  const std::vector<unsigned char> icon = TinyIcon();
  uint32_t px[4] = {};
  ASSERT_EQ(DecodeIconImage(icon.data(), static_cast<uint32_t>(icon.size()), 2, px), 1);
  EXPECT_EQ(px[0], 0xFFFF0000u);
  EXPECT_EQ(px[1], 0xFF00FF00u);
  EXPECT_EQ(px[2], 0xFF0000FFu);
  // Only the alpha is checked, as the colour of a clear pixel does not show.
  EXPECT_EQ(px[3] >> 24, 0u);
}

TEST(IconImageTest, RefusesMissingSizesAndCutBytes) {
  const std::vector<unsigned char> icon = TinyIcon();
  uint32_t px[16 * 16] = {};
  EXPECT_EQ(DecodeIconImage(icon.data(), static_cast<uint32_t>(icon.size()), 16, px), 0);
  // Tries each length from 0 to 93 of the 94 bytes, so a cut in the headers, table, colours or
  // mask must be noticed.
  for (size_t cut = 0; cut < icon.size(); ++cut) {
    EXPECT_EQ(DecodeIconImage(icon.data(), static_cast<uint32_t>(cut), 2, px), 0) << cut;
  }
  EXPECT_EQ(DecodeIconImage(nullptr, 0, 2, px), 0);
}

class ProgramIconTest : public ::testing::TestWithParam<int> {};

TEST_P(ProgramIconTest, HasAnOpaqueCardOnAClearGround) {
  const int side = GetParam();
  const ResourceData data = FindResourceData(ResourceIcon, 176);
  std::vector<uint32_t> px(static_cast<size_t>(side * side));
  ASSERT_EQ(DecodeIconImage(data.bytes, data.size, side, px.data()), 1);
  int opaque = 0, white = 0, black = 0;
  for (const uint32_t p : px) {
    opaque += (p >> 24) == 255;
    white += p == 0xFFFFFFFFu;
    black += p == 0xFF000000u;
  }
  // At 16 x 16 this means more than 64 and fewer than 256 opaque pixels: neither a nearly empty
  // image nor one whose mask was ignored.
  EXPECT_GT(opaque, side * side / 4);
  EXPECT_LT(opaque, side * side);
  EXPECT_GT(white, 0) << "the card's face";
  EXPECT_GT(black, 0) << "the spade";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconTest, ::testing::Values(16, 32));

}  // namespace
