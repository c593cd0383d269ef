/*
 * Exercises a one-line text field that stores UTF-8 and keeps its caret and anchor as byte
 * offsets, so a caret of 3 can stand after two characters. The tests build a field with a known
 * text, feed it characters through EditTypeChar and movement or deletion keys through EditKey,
 * then compare the bytes and offsets left behind. Both calls answer whether the field took the
 * input, and the tests check that answer along with the text. Caret and anchor differ only while
 * something is selected.
 */
#include "platform/rooms/boxes/edit_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"

namespace {

// Hands the field back by value, so a test edits its own copy. Without selectAll the caret starts
// behind the last byte, which is why "abc" begins at 3 and not at 0.
EditText Field(const char* text, int selectAll) {
  EditText edit;
  EditSetText(&edit, text, selectAll);
  return edit;
}

TEST(EditText, SetTextSelectsAllWhenAsked) {
  const EditText edit = Field("Untitled.dmr", 1);
  EXPECT_EQ(EditSelectionStart(edit), 0);
  EXPECT_EQ(EditSelectionEnd(edit), 12);
  const EditText plain = Field("abc", 0);
  EXPECT_EQ(EditSelectionStart(plain), 3);
  EXPECT_EQ(EditSelectionEnd(plain), 3);
}

TEST(EditText, TypingReplacesTheSelection) {
  EditText edit = Field("*.dmr", 1);
  // The first character replaces the five selected bytes and leaves nothing selected, so the
  // second is appended. 'g' takes one byte and 0xE9 two, which puts the caret at 3.
  EXPECT_TRUE(EditTypeChar(&edit, 'g'));
  EXPECT_TRUE(EditTypeChar(&edit, 0xE9));
  EXPECT_STREQ(edit.text, "g\xc3\xa9");
  EXPECT_EQ(edit.caret, 3);
  // 31 is the last control code before the space, so it marks the lower edge of what can be typed.
  EXPECT_FALSE(EditTypeChar(&edit, 31));
}

struct KeyCase {
  const char* start;
  int selectAll;
  std::vector<int> keys;
  const char* text;
  int caret;
};

class EditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EditKeys, KeysEditAndMove) {
  EditText edit = Field(GetParam().start, GetParam().selectAll);
  // A key that belongs to the field is accepted even where it changes nothing, such as Delete at
  // the end or Left at the start.
  for (int key : GetParam().keys) EXPECT_TRUE(EditKey(&edit, key));
  EXPECT_STREQ(edit.text, GetParam().text);
  EXPECT_EQ(edit.caret, GetParam().caret);
  EXPECT_EQ(edit.anchor, edit.caret) << "no selection is left";
}

// With a selection, Left goes to its start and Right to its end instead of moving by one
// character, and both deleting keys remove it whole. The long string holds characters of two,
// three and four bytes, so the caret may stand at 0, 2, 5 or 9 and nowhere between.
INSTANTIATE_TEST_SUITE_P(
    Table, EditKeys,
    ::testing::Values(
        KeyCase{"abc", 1, {KeyBackspace}, "", 0}, KeyCase{"abc", 1, {KeyDelete}, "", 0},
        KeyCase{"abc", 0, {KeyBackspace}, "ab", 2}, KeyCase{"abc", 0, {KeyDelete}, "abc", 3},
        KeyCase{"abc", 0, {KeyHome, KeyDelete}, "bc", 0},
        KeyCase{"abc", 0, {KeyHome, KeyBackspace}, "abc", 0},
        KeyCase{"abc", 1, {KeyLeft}, "abc", 0}, KeyCase{"abc", 1, {KeyRight}, "abc", 3},
        KeyCase{"abc", 0, {KeyLeft, KeyLeft, KeyRight}, "abc", 2},
        KeyCase{"abc", 0, {KeyHome, KeyLeft, KeyEnd, KeyRight}, "abc", 3},
        KeyCase{"a\xc3\xa9z", 0, {KeyLeft, KeyLeft}, "a\xc3\xa9z", 1},
        KeyCase{"a\xc3\xa9z", 0, {KeyLeft, KeyBackspace}, "az", 1},
        KeyCase{"a\xc3\xa9z", 0, {KeyHome, KeyRight, KeyDelete}, "az", 1},
        // Backspace over a two-, a three- and a four-byte character.
        KeyCase{
            "\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80", 0, {KeyBackspace}, "\xd0\x98\xe4\xb8\xad", 5},
        KeyCase{
            "\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80", 0, {KeyBackspace, KeyBackspace}, "\xd0\x98", 2},
        KeyCase{"\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80",
                0,
                {KeyBackspace, KeyBackspace, KeyBackspace},
                "",
                0},
        KeyCase{"\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80",
                0,
                {KeyLeft, KeyLeft},
                "\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80",
                2},
        KeyCase{"\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80",
                0,
                {KeyHome, KeyRight, KeyRight},
                "\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80",
                5},
        KeyCase{"\xd0\x98\xe4\xb8\xad\xf0\x9f\x98\x80",
                0,
                {KeyHome, KeyRight, KeyDelete},
                "\xd0\x98\xf0\x9f\x98\x80",
                2}));

struct TypedCase {
  int codePoint;
  const char* text;  // what the field holds after "a", the character, "z"
};

class EditTyping : public ::testing::TestWithParam<TypedCase> {};

TEST_P(EditTyping, ACharacterIsStoredAsUtf8AndBackspaceTakesItWhole) {
  EditText edit = Field("", 0);
  ASSERT_TRUE(EditTypeChar(&edit, 'a'));
  ASSERT_TRUE(EditTypeChar(&edit, GetParam().codePoint));
  ASSERT_TRUE(EditTypeChar(&edit, 'z'));
  EXPECT_STREQ(edit.text, GetParam().text);
  // Left steps over the 'z', so Backspace meets the character under test. For 0x1F600 the caret
  // goes from 6 to 5 and then, past all four bytes, to 1.
  EXPECT_TRUE(EditKey(&edit, KeyLeft));
  EXPECT_TRUE(EditKey(&edit, KeyBackspace));
  EXPECT_STREQ(edit.text, "az");
  EXPECT_EQ(edit.caret, 1);
}

// In UTF-8 these take two, two, three, three and four bytes.
INSTANTIATE_TEST_SUITE_P(Characters, EditTyping,
                         ::testing::Values(TypedCase{0xE9, "a\xc3\xa9z"},
                                           TypedCase{0x418, "a\xd0\x98z"},
                                           TypedCase{0x20AC, "a\xe2\x82\xacz"},
                                           TypedCase{0x4E2D, "a\xe4\xb8\xadz"},
                                           TypedCase{0x1F600, "a\xf0\x9f\x98\x80z"}));

TEST(EditText, WhatTypesNoCharacterIsRefused) {
  EditText edit = Field("ab", 0);
  // Tab, delete and 0x85 are control codes, 0xD800 and 0xDFFF are the two ends of the surrogate
  // range, and 0x110000 is one past the last Unicode code point.
  for (const int c : {9, 0x7F, 0x85, 0xD800, 0xDFFF, 0x110000, -1}) {
    EXPECT_FALSE(EditTypeChar(&edit, c)) << c;
  }
  EXPECT_STREQ(edit.text, "ab");
}

TEST(EditText, OtherKeysAreNotTheField) {
  EditText edit = Field("abc", 0);
  EXPECT_FALSE(EditKey(&edit, KeyEnter));
  // Here 'A' is a key code, not text: letters reach the field through EditTypeChar, and EditKey
  // returns false so that the caller can use the key elsewhere.
  EXPECT_FALSE(EditKey(&edit, 'A'));
  EXPECT_STREQ(edit.text, "abc");
}

TEST(EditText, AFullFieldRefusesMore) {
  // EditTextSize includes the closing zero byte, so the longest text is EditTextSize - 1 bytes.
  // Starting one short of that leaves room for 'y' alone.
  EditText edit = Field(std::string(EditTextSize - 2, 'x').c_str(), 0);
  EXPECT_TRUE(EditTypeChar(&edit, 'y'));
  EXPECT_FALSE(EditTypeChar(&edit, 'z'));
  // A character of several bytes is refused as a whole; the length checked below shows that no
  // part of it was stored.
  EXPECT_FALSE(EditTypeChar(&edit, 0xE9));
  EXPECT_FALSE(EditTypeChar(&edit, 0x1F600));
  EXPECT_EQ(edit.length, EditTextSize - 1);
  EXPECT_EQ(edit.text[edit.length - 1], 'y');
}

TEST(EditText, TheCaretIsPlacedOnACharacterBoundary) {
  EditText edit = Field("a\xc3\xa9z", 1);
  // Offset 2 falls between the two bytes of the middle character, which starts at 1, so the caret
  // moves back to 1. The anchor follows, which drops the selection the field began with.
  EditPlaceCaret(&edit, 2);
  EXPECT_EQ(edit.caret, 1);
  EXPECT_EQ(edit.anchor, 1);
  // Offsets outside the text are brought to its nearest end: 99 becomes the length, 4, and -5
  // becomes 0.
  EditPlaceCaret(&edit, 99);
  EXPECT_EQ(edit.caret, 4);
  EditPlaceCaret(&edit, -5);
  EXPECT_EQ(edit.caret, 0);
}

}  // namespace
