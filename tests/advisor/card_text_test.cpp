/*
 * Checks parsing against a table of good and bad texts, and formatting by writing every card and
 * reading it back.
 */
#include "advisor/card_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Written {
  const char* text;
  CardCode card;  // -1: no card
};

// Codes are suit * 13 + face, suits hearts, diamonds, spades, clubs.
constexpr Written Cases[] = {
    {"AS", 26},  {"as", 26},  {"aS", 26}, {"KS", 38}, {"Th", 9},   {"10h", 9},
    {"10H", 9},  {"2d", 14},  {"9C", 47}, {"jc", 49}, {"QD", 24},  {"AH", 0},
    {"KC", 51},  {"", -1},    {"A", -1},  {"AX", -1}, {"XS", -1},  {"1H", -1},
    {"11H", -1}, {"ASS", -1}, {"10", -1}, {"0H", -1}, {"1OH", -1}, {"A S", -1},
};

TEST(CardText, ReadsRankAndSuitInEitherCase) {
  for (const Written& w : Cases) {
    EXPECT_EQ(ParseCard(w.text, static_cast<int>(std::strlen(w.text))), w.card) << w.text;
  }
}

TEST(CardText, WritesEveryCardSoThatItReadsBack) {
  std::string seen;
  for (CardCode card = 0; card < DeckSize; ++card) {
    char text[3];
    FormatCard(card, text);
    ASSERT_EQ(std::strlen(text), 2u);
    EXPECT_EQ(ParseCard(text, 2), card) << text;
    // The space before each text keeps matches on whole entries, so this fails when two cards
    // share a text.
    EXPECT_EQ(seen.find(std::string(" ") + text), std::string::npos) << text;
    seen += std::string(" ") + text;
  }
  char ten[3];
  // 35 is 2 * 13 + 9, the ten of spades, written with T although "10" is read too.
  FormatCard(35, ten);
  EXPECT_STREQ(ten, "TS");
}

}  // namespace
