/*
 * Runs NewGame on a deliberately scrambled game, using the headless clock and sound backends. The
 * fixture rebuilds that state before each test, so one test's changes don't reach the next. The
 * tests then check which fields are replaced, which survive, and how sound and pause are ordered.
 */
#include "play/new_game.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/sound.h"

namespace {

// The game as the program loads it, taken before any test changes it.
const GameState GameAtLoad = Game;

// A state in which every field holds a value NewGame must replace or keep.
GameState Scrambled() {
  GameState s;
  // A stats counter that NewGame skipped would read 0x5A5A5A5A, not 0.
  std::memset(&s, 0x5A, sizeof s);
  s.phase = PhaseDrawing;
  for (int i = 0; i < DeckSize; ++i) s.dealt[i] = i % 3;
  for (int i = 0; i < CardPlaceCount; ++i) s.scoringMarks[i] = i % 2;
  s.autoHold = 1;
  s.soundOn = 1;
  // The old name's tail would survive a plain string copy, which the byte loop in the first test
  // catches.
  std::strcpy(s.fileName, "/somewhere/else/a longer name than the new one.dmr");
  return s;
}

class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessClockSet(50000);
    HeadlessSoundReset();
    Game = Scrambled();
    GameModified = 1;
    FillPayTable();
    // Must follow FillPayTable, or the snapshot would not hold the filled table.
    std::memcpy(payBefore, PayTable, sizeof PayTable);
  }
  // Later suites in this program start from the game as the program loads it.
  void TearDown() override { Game = GameAtLoad; }
  int32_t payBefore[HandRankCount * (MaxCoins + 1)];
};

TEST_F(NewGameTest, SetsEveryGameFieldAndKeepsThePlayersOnes) {
  const GameState before = Game;
  NewGame();
  EXPECT_EQ(GameModified, 0);
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
  // Starts at index 12, the terminator, and runs to the buffer's end.
  for (int i = std::strlen("Untitled.dmr"); i < FileNameSize; ++i) {
    ASSERT_EQ(Game.fileName[i], '\0') << "byte " << i;
  }
  EXPECT_EQ(Game.phase, PhaseBetting);
  // Codes run 13 to a suit: 35 is 2 * 13 + 9, the ten, and 26 is 2 * 13 + 0, the ace.
  const CardCode royal[CardPlaceCount] = {35, 36, 37, 38, 26};
  for (int i = 0; i < CardPlaceCount; ++i) {
    EXPECT_EQ(Game.cards[i], royal[i]);
    EXPECT_EQ(Game.held[i], 0);
    EXPECT_EQ(Game.scoringMarks[i], before.scoringMarks[i]);
  }
  for (int b = 0; b < ButtonCount; ++b) EXPECT_EQ(Game.buttonStates[b], ButtonDisabled);
  EXPECT_EQ(std::memcmp(Game.dealt, before.dealt, sizeof Game.dealt), 0);
  EXPECT_EQ(Game.credits, 1000);
  EXPECT_EQ(Game.bet, 0);
  EXPECT_EQ(Game.betPanelValue, 0);
  EXPECT_EQ(Game.lastWin, 0);
  EXPECT_EQ(Game.lastRank, LosingHand);
  for (int32_t counter : Game.stats) EXPECT_EQ(counter, 0);
  EXPECT_EQ(Game.autoHold, 1);
  EXPECT_EQ(Game.soundOn, 1);
  EXPECT_EQ(std::memcmp(PayTable, payBefore, sizeof PayTable), 0);
}

TEST_F(NewGameTest, PlaysTheNewGameSoundThenPauses1200Ms) {
  NewGame();
  ASSERT_EQ(HeadlessSoundCount(), 1);
  EXPECT_EQ(HeadlessSoundAt(0)->id, 133);
  // Still the starting time, so the sound comes before the pause.
  EXPECT_EQ(HeadlessSoundAt(0)->time, 50000u);
  EXPECT_EQ(HeadlessSoundAt(0)->outcome, SoundPlayed);
  EXPECT_EQ(ClockNowMs(), 51200u);
}

TEST_F(NewGameTest, WithSoundOffStillPausesButPlaysNothing) {
  // Overrides the 1 that SetUp installed through Scrambled.
  Game.soundOn = 0;
  NewGame();
  EXPECT_EQ(HeadlessSoundCount(), 0);
  EXPECT_EQ(ClockNowMs(), 51200u);
  EXPECT_EQ(Game.soundOn, 0);
}

}  // namespace
