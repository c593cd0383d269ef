/*
 * Compares the engine's global state at program load with its expected start values, and checks
 * the setter of the modified flag.
 */
#include "engine/game_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/random.h"

namespace {

// Copies taken during static initialisation, before any test changes them.
const GameState GameAtLoad = Game;
const int32_t ModifiedAtLoad = GameModified;
const uint32_t RandomStateAtLoad = RandomState;

// The comparison covers the whole struct, so a new field that starts at anything but zero must be
// added to expected.
TEST(GameState, ProgramLoadIsAllZeroButTheSoundOption) {
  GameState expected;
  std::memset(&expected, 0, sizeof expected);
  expected.soundOn = 1;
  EXPECT_EQ(std::memcmp(&GameAtLoad, &expected, sizeof expected), 0);
  EXPECT_EQ(GameAtLoad.fileName[0], '\0');
  EXPECT_EQ(ModifiedAtLoad, 0);
  EXPECT_EQ(RandomStateAtLoad, 1u);
}

TEST(GameState, SetGameModifiedStoresAndReturnsTheFlag) {
  EXPECT_EQ(SetGameModified(1), 1);
  EXPECT_EQ(GameModified, 1);
  EXPECT_EQ(SetGameModified(0), 0);
  EXPECT_EQ(GameModified, 0);
}

}  // namespace
