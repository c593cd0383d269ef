// Saved-game images for the advisor's tests, laid out as the game writes
// them: 76 little-endian 32-bit words.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/byte_order.h"

using SavedImage = std::array<int32_t, 76>;

// Word offsets of the fields the tests change.
enum : int {
  ImageCards = 3,
  ImagePhase = 8,
  ImageBet = 10,
  ImageBetPanel = 11,
  ImageCredits = 13,
  ImageDealt = 14,
  ImageHeld = 66,
};

// A game saved after a deal: the given cards, bet and holds.
inline SavedImage DrawingImage(const int32_t cards[5], int32_t bet, const int32_t held[5]) {
  SavedImage image{};
  image[0] = image[1] = 2;  // bet buttons greyed
  image[ImagePhase] = 2;
  image[ImageBet] = image[ImageBetPanel] = bet;
  image[ImageCredits] = 995;
  for (int place = 0; place < 5; ++place) {
    image[ImageCards + place] = cards[place];
    image[ImageDealt + cards[place]] = 1;
    image[ImageHeld + place] = held[place];
  }
  return image;
}

// Writes `size` bytes of the image (or all of it), zeros past its end.
inline std::string WriteImage(const std::string& name, const SavedImage& image, int size = 304) {
  const std::string path = ::testing::TempDir() + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr) << path;
  if (!file) return path;
  unsigned char bytes[4 * 76 + 4] = {};
  for (int word = 0; word < 76; ++word) WriteInt32(bytes + 4 * word, image[word]);
  std::fwrite(bytes, 1, static_cast<size_t>(size), file);
  std::fclose(file);
  return path;
}
