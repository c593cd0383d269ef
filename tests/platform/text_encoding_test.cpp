/*
 * Checks conversion between UTF-8 and Windows-1252 and stepping through UTF-8 text by character.
 * Conversions go through ToCp1252, which returns the terminated output as a string. Bytes that
 * form no character count singly, both when replaced and when stepped over.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The buffer is fixed, so size must not exceed 64; a smaller one shows how output is cut.
std::string ToCp1252(const std::string& utf8, int size = 64) {
  char out[64];
  Utf8ToCp1252(utf8.data(), static_cast<int>(utf8.size()), out, size);
  return out;
}

TEST(TextEncoding, EveryWindows1252CharacterRoundTripsThroughUtf8) {
  for (int c = 32; c < 256; ++c) {
    char utf8[4];
    const int length = Cp1252ToUtf8(static_cast<unsigned char>(c), utf8);
    ASSERT_GE(length, 1);
    EXPECT_EQ(ToCp1252(std::string(utf8, length)), std::string(1, static_cast<char>(c)))
        << "character " << c;
  }
}

TEST(TextEncoding, KnownCodePoints) {
  EXPECT_EQ(Cp1252CodePoint(0x80), 0x20ACu);
  EXPECT_EQ(Cp1252CodePoint(0x9F), 0x0178u);
  EXPECT_EQ(Cp1252CodePoint(0xE9), 0x00E9u);
  char utf8[4];
  ASSERT_EQ(Cp1252ToUtf8(0x80, utf8), 3);
  EXPECT_EQ(std::string(utf8, 3), "\xe2\x82\xac");
}

TEST(TextEncoding, WhatWindows1252LacksAndBrokenBytesBecomeQuestionMarks) {
  // The literal is split because a hex escape would take the following b as another digit.
  EXPECT_EQ(ToCp1252("a\xe4\xb8\xad"
                     "b"),
            "a?b");  // a CJK character
  EXPECT_EQ(ToCp1252("\xff\xc3"), "??");
  EXPECT_EQ(ToCp1252("\xc0\xaf"), "??") << "an overlong slash";
  EXPECT_EQ(ToCp1252("\xed\xa0\x80"), "???") << "a surrogate";
}

TEST(TextEncoding, OutputIsCutAndTerminated) { EXPECT_EQ(ToCp1252("abcdef", 4), "abc"); }

TEST(TextEncoding, StepsGoOverWholeCharacters) {
  const char text[] =
      "a\xc3\xa9\xe2\x82\xac\xff"
      "b";
  const int count = static_cast<int>(std::strlen(text));
  // Character starts: a at 0, two bytes at 1, three at 3, the stray byte at 6, b at 7 and the end
  // at 8.
  const int forward[] = {0, 1, 3, 6, 7, 8};
  int at = 0;
  for (int i = 1; i < 6; ++i) {
    at = Utf8Next(text, count, at);
    EXPECT_EQ(at, forward[i]);
  }
  EXPECT_EQ(Utf8Next(text, count, count), count);
  for (int i = 5; i > 0; --i) EXPECT_EQ(Utf8Previous(text, forward[i]), forward[i - 1]);
  EXPECT_EQ(Utf8Previous(text, 0), 0);
}

}  // namespace
