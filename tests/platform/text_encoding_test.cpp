/*
 * Tests the conversions between Windows-1252, code points and UTF-8, the steps over characters in
 * a UTF-8 text, and the filter that turns typed text into code points. Decoded walks a string with
 * Utf8Decode and serves as the check for both encoders. Malformed input runs through all of it:
 * decoding reports a broken byte, stepping passes over it as one unit, and the typed text filter
 * drops it.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The code point of each character of utf8, -1 for a byte that starts none.
std::vector<int> Decoded(const std::string& utf8) {
  std::vector<int> out;
  const int count = static_cast<int>(utf8.size());
  for (int at = 0; at < count;) {
    uint32_t codePoint = 0;
    const int length = Utf8Decode(utf8.data(), count, at, &codePoint);
    out.push_back(length > 0 ? static_cast<int>(codePoint) : -1);
    // A byte that starts no character still moves on by one; without that the loop would never
    // end. Each such byte thus gives its own -1.
    at += length > 0 ? length : 1;
  }
  return out;
}

TEST(TextEncoding, EveryWindows1252CharacterRoundTripsThroughUtf8) {
  // Starts at 1 because a NUL ends the text in Cp1252ToUtf8. The run includes the few bytes to
  // which Windows-1252 assigns no character, so these have to survive the round trip as well.
  for (int c = 1; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    const std::string utf8 = Cp1252ToUtf8(&byte, 1);
    ASSERT_EQ(Decoded(utf8), std::vector<int>{static_cast<int>(Cp1252CodePoint(byte))})
        << "character " << c;
    EXPECT_EQ(Cp1252Code(Cp1252CodePoint(static_cast<unsigned char>(c))), c) << "character " << c;
  }
}

TEST(TextEncoding, KnownCodePoints) {
  // Windows-1252 departs from Latin-1 between 0x80 and 0x9F, so the first two need a table, while
  // 0xE9 is its own code point.
  EXPECT_EQ(Cp1252CodePoint(0x80), 0x20ACu);
  EXPECT_EQ(Cp1252CodePoint(0x9F), 0x0178u);
  EXPECT_EQ(Cp1252CodePoint(0xE9), 0x00E9u);
  EXPECT_EQ(Cp1252ToUtf8("\x80", 1), "\xe2\x82\xac");
  EXPECT_EQ(Cp1252Code(0x416), -1) << "Cyrillic Zhe";
  // One past the largest byte: it must be refused, not cut down to its low byte 0.
  EXPECT_EQ(Cp1252Code(0x100), -1);
}

TEST(TextEncoding, Windows1252TextStopsAtCountOrNul) {
  // The count is in bytes and leaves out the final s, although the text goes on. In the next check
  // the NUL comes before the count and wins.
  EXPECT_EQ(Cp1252ToUtf8("caf\xe9s", 4), "caf\xc3\xa9");
  EXPECT_EQ(Cp1252ToUtf8("ab\0cd", 5), "ab");
  EXPECT_EQ(Cp1252ToUtf8(nullptr, 3), "");
}

// An empty utf8 marks a code point that has no encoding; the encoder then returns length 0.
struct EncodeCase {
  uint32_t codePoint;
  const char* utf8;
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, WritesTheShortestFormAndDecodesBack) {
  char out[4];
  const int length = Utf8Encode(GetParam().codePoint, out);
  // The encoder's result is taken by its length, since four bytes leave no room for a terminator
  // after the longest form.
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), GetParam().utf8);
  if (length > 0) {
    EXPECT_EQ(Decoded(GetParam().utf8), std::vector<int>{static_cast<int>(GetParam().codePoint)});
  }
}

// The values sit on both sides of the points where the length grows: 0x7F and 0x80, 0x7FF and
// 0x800, then 0x10000 as the first of four bytes and 0x10FFFF as the last code point of all.
INSTANTIATE_TEST_SUITE_P(
    CodePoints, EncodeTest,
    ::testing::Values(EncodeCase{'A', "A"}, EncodeCase{0x7F, "\x7f"}, EncodeCase{0x80, "\xc2\x80"},
                      EncodeCase{0x416, "\xd0\x96"}, EncodeCase{0x7FF, "\xdf\xbf"},
                      EncodeCase{0x800, "\xe0\xa0\x80"}, EncodeCase{0x4E2D, "\xe4\xb8\xad"},
                      EncodeCase{0xFFFD, "\xef\xbf\xbd"}, EncodeCase{0x10000, "\xf0\x90\x80\x80"},
                      EncodeCase{0x1F600, "\xf0\x9f\x98\x80"},
                      EncodeCase{0x10FFFF, "\xf4\x8f\xbf\xbf"},
                      EncodeCase{0xD800, ""},      // a surrogate
                      EncodeCase{0x110000, ""}));  // past Unicode

TEST(TextEncoding, BrokenSequencesStartNoCharacter) {
  // The literal is split because a hex escape takes as many hex digits as follow, and b is one.
  EXPECT_EQ(Decoded("a\xe4\xb8\xad"
                    "b"),
            (std::vector<int>{'a', 0x4E2D, 'b'}));
  // 0xFF can start no character, and 0xC3 needs a second byte that the text does not have.
  EXPECT_EQ(Decoded("\xff\xc3"), (std::vector<int>{-1, -1}));
  EXPECT_EQ(Decoded("\xc0\xaf"), (std::vector<int>{-1, -1})) << "an overlong slash";
  EXPECT_EQ(Decoded("\xed\xa0\x80"), (std::vector<int>{-1, -1, -1})) << "a surrogate";
  EXPECT_EQ(Decoded("\xf4\x90\x80\x80"), (std::vector<int>{-1, -1, -1, -1})) << "past Unicode";
}

TEST(TextEncoding, StepsGoOverWholeCharacters) {
  const char text[] =
      "a\xc3\xa9\xe2\x82\xac\xff"
      "b";
  const int count = static_cast<int>(std::strlen(text));
  // Where characters start: a at 0, the two-byte e acute at 1, the three-byte euro sign at 3, the
  // stray 0xFF at 6 and b at 7, with the end at 8.
  const int forward[] = {0, 1, 3, 6, 7, 8};
  int at = 0;
  for (int i = 1; i < 6; ++i) {
    at = Utf8Next(text, count, at);
    EXPECT_EQ(at, forward[i]);
  }
  // Stepping stays put at either end, so a caller cannot run out of the text.
  EXPECT_EQ(Utf8Next(text, count, count), count);
  for (int i = 5; i > 0; --i) EXPECT_EQ(Utf8Previous(text, forward[i]), forward[i - 1]);
  EXPECT_EQ(Utf8Previous(text, 0), 0);
}

std::vector<int> Typed(const char* utf8, int room = 16) {
  std::vector<int> out(static_cast<size_t>(room));
  // The buffer starts with the full room and shrinks to the count returned, so only codes actually
  // written are compared.
  out.resize(static_cast<size_t>(Utf8ToTypedCodePoints(utf8, out.data(), room)));
  return out;
}

struct TypedCase {
  const char* utf8;
  std::vector<int> codes;
};

class TypedTextTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTextTest, KeepsEveryPrintableCharacterAndDropsTheRest) {
  EXPECT_EQ(Typed(GetParam().utf8), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextTest,
    ::testing::Values(TypedCase{"a", {'a'}}, TypedCase{"Az 9~?", {'A', 'z', ' ', '9', '~', '?'}},
                      TypedCase{"\xC3\xA9", {0xE9}},                    // e acute
                      TypedCase{"\xE2\x82\xAC", {0x20AC}},              // euro sign
                      TypedCase{"\xD0\x98\xD0\xB3", {0x418, 0x433}},    // Cyrillic
                      TypedCase{"x\xE4\xB8\xADy", {'x', 0x4E2D, 'y'}},  // CJK
                      TypedCase{"\xF0\x9F\x98\x80!", {0x1F600, '!'}},   // emoji
                      TypedCase{"\t\x7F\xC2\x81\xC2\x9F", {}},          // controls dropped
                      TypedCase{"\xC0\xA1z", {'z'}},                    // overlong dropped
                      TypedCase{"\xE9\xA9z", {'z'}},                    // broken sequence dropped
                      TypedCase{"\xED\xA0\x80q", {'q'}},                // surrogate dropped
                      TypedCase{"\xC3", {}}));                          // cut short

TEST(TextEncoding, TypedTextStopsAtTheRoomGiven) {
  // The room counts code points, and what does not fit is left out without an error.
  EXPECT_EQ(Typed("abcdef", 3), (std::vector<int>{'a', 'b', 'c'}));
  EXPECT_TRUE(Typed(nullptr).empty());
}

}  // namespace
