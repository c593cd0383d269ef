/*
 * Checks the conversions between Windows-1252 bytes and Unicode code points in both directions,
 * and the reduction of UTF-8 text to the bytes the code page can show. The two single-value
 * functions are checked against each other over all 256 bytes. The text conversion runs through
 * Codes, which turns its output buffer into a vector that compares directly with an expected list.
 */
#include "platform/windows_1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Codes(const char* utf8, int room = 16) {
  std::vector<int> out(static_cast<size_t>(room));
  // The buffer goes in at its full room and is then cut to the returned count, so a wrong count
  // shows as a wrong length. A negative count would become a huge size_t and make resize throw.
  out.resize(static_cast<size_t>(Utf8ToWindows1252(utf8, out.data(), room)));
  return out;
}

TEST(Windows1252Test, EveryByteRoundTripsThroughUnicode) {
  for (int byte = 0; byte < 256; ++byte) {
    const uint32_t cp = Windows1252ToUnicode(static_cast<unsigned char>(byte));
    // This holds for all 256 bytes only if Windows1252ToUnicode gives each one a code point of its
    // own.
    EXPECT_EQ(UnicodeToWindows1252(cp), byte) << byte;
  }
  EXPECT_EQ(Windows1252ToUnicode(0x80), 0x20ACu);
  EXPECT_EQ(Windows1252ToUnicode(0x9F), 0x0178u);
  EXPECT_EQ(Windows1252ToUnicode(0xE9), 0xE9u);
}

TEST(Windows1252Test, CodePointsOutsideTheCodePageHaveNoByte) {
  EXPECT_EQ(UnicodeToWindows1252(0x0100), -1);
  EXPECT_EQ(UnicodeToWindows1252(0x4E2D), -1);
  EXPECT_EQ(UnicodeToWindows1252(0x1F600), -1);
}

struct TextCase {
  const char* utf8;
  std::vector<int> codes;
};

class TypedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedTextTest, KeepsWhatTheCodePageCanShow) {
  EXPECT_EQ(Codes(GetParam().utf8), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedTextTest,
                         ::testing::Values(TextCase{"a", {'a'}},
                                           TextCase{"Az 9~", {'A', 'z', ' ', '9', '~'}},
                                           TextCase{"\xC3\xA9", {0xE9}},            // e acute
                                           TextCase{"\xE2\x82\xAC", {0x80}},        // euro sign
                                           TextCase{"\xC5\x92", {0x8C}},            // OE ligature
                                           TextCase{"x\xE4\xB8\xADy", {'x', 'y'}},  // CJK dropped
                                           TextCase{"\xF0\x9F\x98\x80!", {'!'}},    // emoji dropped
                                           TextCase{"\t\x7F\xC2\x81", {}},  // controls dropped
                                           TextCase{"\xC0\xA1z", {'z'}},    // overlong dropped
                                           TextCase{"\xE9\xA9z", {'z'}},  // broken sequence dropped
                                           TextCase{"\xED\xA0\x80q", {'q'}},  // surrogate dropped
                                           TextCase{"\xC3", {}}));            // cut short

TEST(Windows1252Test, StopsAtTheRoomGiven) {
  EXPECT_EQ(Codes("abcdef", 3), (std::vector<int>{'a', 'b', 'c'}));
  EXPECT_TRUE(Codes(nullptr).empty());
}

}  // namespace
