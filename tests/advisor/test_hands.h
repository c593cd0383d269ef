// Hands written as a player types them, for the advisor's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "advisor/card_text.h"
#include "tests/advisor/brute_force.h"

inline Hand HandOf(const std::string& text) {
  Hand hand{};
  std::istringstream words(text);
  std::string word;
  int place = 0;
  while (words >> word && place < CardPlaceCount) {
    hand[place++] = ParseCard(word.c_str(), static_cast<int>(word.size()));
  }
  EXPECT_EQ(place, CardPlaceCount) << text;
  return hand;
}

// The mask of the places whose cards are named, in any order.
inline int MaskOf(const Hand& hand, const std::string& kept) {
  int mask = 0;
  std::istringstream words(kept);
  std::string word;
  while (words >> word) {
    const CardCode card = ParseCard(word.c_str(), static_cast<int>(word.size()));
    for (int place = 0; place < CardPlaceCount; ++place) {
      if (hand[place] == card) mask |= 1 << place;
    }
  }
  return mask;
}
