/*
 * Checks which sound requests reach the device and what becomes of them. PlayGameSound runs
 * against the headless sound backend, whose records hold the time, id and outcome of each request,
 * and the headless clock decides how long a sound lasts. A request stopped by the option or by its
 * id leaves no record, while one made during another sound leaves a dropped one.
 */
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "platform/backends/headless/clock.h"
#include "platform/backends/headless/sound.h"
#include "services/game_sound.h"

namespace {

class GameSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessClockSet(10000);
    HeadlessSoundReset();
    Game.soundOn = 1;
  }
  // Game is shared by the whole program, so the option is put back for later tests.
  void TearDown() override { Game.soundOn = 1; }

  static void ExpectRequest(int index, uint32_t time, int id, SoundOutcome outcome) {
    const HeadlessSoundRecord* r = HeadlessSoundAt(index);
    ASSERT_NE(r, nullptr) << "request " << index;
    EXPECT_EQ(r->time, time) << "request " << index;
    EXPECT_EQ(r->id, id) << "request " << index;
    EXPECT_EQ(r->outcome, outcome) << "request " << index;
  }
};

TEST_F(GameSoundTest, IdsThatReadAsZeroOrNegativeInSixteenBitsRequestNothing) {
  // Only the low half counts: 0x18000 leaves 0x8000, which is -32768 as a signed 16-bit number,
  // and 0x7FFF0000 leaves 0.
  for (int id : {0, -1, -129, 0x8000, 0x18000, 0x10000, 0x7FFF0000}) {
    PlayGameSound(id);
    EXPECT_EQ(HeadlessSoundCount(), 0) << "id " << id;
  }
}

TEST_F(GameSoundTest, OnlyTheLowSixteenBitsNameTheSound) {
  PlayGameSound(0x10000 + 129);
  ASSERT_EQ(HeadlessSoundCount(), 1);
  ExpectRequest(0, 10000, 129, SoundPlayed);
}

TEST_F(GameSoundTest, SoundOptionOffPlaysNothingAndOnAgainPlays) {
  Game.soundOn = 0;
  PlayGameSound(133);
  EXPECT_EQ(HeadlessSoundCount(), 0);
  Game.soundOn = 1;
  PlayGameSound(133);
  ASSERT_EQ(HeadlessSoundCount(), 1);
  ExpectRequest(0, 10000, 133, SoundPlayed);
}

TEST_F(GameSoundTest, AnyNonZeroSoundOptionCountsAsOn) {
  Game.soundOn = 7;
  PlayGameSound(137);
  ASSERT_EQ(HeadlessSoundCount(), 1);
  ExpectRequest(0, 10000, 137, SoundPlayed);
}

TEST_F(GameSoundTest, RequestWhileASoundPlaysIsDroppedNotQueued) {
  PlayGameSound(135);  // the royal flush fanfare, 5.93 s
  HeadlessClockAdvance(2000);
  PlayGameSound(129);
  EXPECT_EQ(HeadlessSoundPlayingId(), 135);
  // 2000 + 3929 is 5929 ms, one short of the fanfare's 5930, so this request must still be
  // dropped.
  HeadlessClockAdvance(3929);
  PlayGameSound(136);
  EXPECT_EQ(HeadlessSoundPlayingId(), 135);
  HeadlessClockAdvance(1);
  EXPECT_EQ(HeadlessSoundPlayingId(), 0);  // nothing queued took over
  PlayGameSound(129);
  EXPECT_EQ(HeadlessSoundPlayingId(), 129);
  ASSERT_EQ(HeadlessSoundCount(), 4);
  ExpectRequest(0, 10000, 135, SoundPlayed);
  ExpectRequest(1, 12000, 129, SoundDropped);
  ExpectRequest(2, 15929, 136, SoundDropped);
  ExpectRequest(3, 15930, 129, SoundPlayed);
}

}  // namespace
