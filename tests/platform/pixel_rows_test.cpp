#include "platform/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct LayoutCase {
  PixelLayout32 layout;
  uint32_t first;   // what (blue 0x11, green 0x22, red 0x33) becomes
  uint32_t second;  // what (blue 0xf0, green 0x0f, red 0x80) becomes
};

class PixelRowsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PixelRowsTest, EachPixelGetsItsChannelsInTheLayoutAndNothingPastTheCount) {
  const LayoutCase& c = GetParam();
  // Odd counts and more pixels than a vector holds, so that a vectorised
  // loop's tail is reached.
  for (int count : {1, 2, 17, 33}) {
    std::vector<unsigned char> row;
    for (int x = 0; x < count; ++x) {
      const bool odd = x % 2 != 0;
      row.insert(row.end(), {static_cast<unsigned char>(odd ? 0xf0 : 0x11),
                             static_cast<unsigned char>(odd ? 0x0f : 0x22),
                             static_cast<unsigned char>(odd ? 0x80 : 0x33)});
    }
    std::vector<uint32_t> out(count + 1, 0xdeadbeefu);
    ConvertRow24To32(row.data(), count, out.data(), c.layout);
    for (int x = 0; x < count; ++x) {
      EXPECT_EQ(out[x], x % 2 != 0 ? c.second : c.first) << "pixel " << x << " of " << count;
    }
    EXPECT_EQ(out[count], 0xdeadbeefu) << "written past " << count;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PixelRowsTest,
    ::testing::Values(LayoutCase{{16, 8, 0, 0}, 0x00332211u, 0x00800ff0u},
                      LayoutCase{{16, 8, 0, 0xff000000u}, 0xff332211u, 0xff800ff0u},
                      LayoutCase{{0, 8, 16, 0xff000000u}, 0xff112233u, 0xfff00f80u},
                      LayoutCase{{24, 16, 8, 0}, 0x33221100u, 0x800ff000u}));

}  // namespace
