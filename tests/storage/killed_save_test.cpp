// A save cut off by SIGKILL at any moment leaves the old file or the new
// one, whole: never a torn file, never none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "storage/saved_game.h"
#include "tests/storage/storage_fixture.h"

namespace {

constexpr int CreditsOffset = 52;

class KilledSaveTest : public StorageFixture {
 protected:
  // In a child: saves again and again, the credits going back and forth
  // between the two values, until it is killed.
  [[noreturn]] static void SaveForEver() {
    for (int n = 0;; ++n) {
      Game.credits = n % 2 ? 2222 : 1111;
      if (SaveGame(0) != 0) _exit(5);
    }
  }

  static void SleepMicroseconds(long us) {
    const timespec pause{0, us * 1000};
    nanosleep(&pause, nullptr);
  }

  // The credits the file holds now; 0 when it cannot be read whole.
  static int32_t SavedCredits(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    return bytes.size() == 304u ? ReadInt32(bytes.data() + CreditsOffset) : 0;
  }
};

TEST_F(KilledSaveTest, TheFileIsAlwaysTheOldOrTheNewGameWhole) {
  Game.credits = 1111;
  ASSERT_EQ(SaveGame(0), 0);
  // Each child starts from 1111 saved, so that its first save shows.
  const std::string path = folder / "Untitled.dmr";
  for (int round = 0; round < 24; ++round) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver();
    // The child's first save flips the credits: from then on it is saving.
    for (int wait = 0; wait < 5000 && SavedCredits(path) != 2222; ++wait) SleepMicroseconds(1000);
    SleepMicroseconds(200 + 700 * round);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    const std::vector<unsigned char> bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 304u) << "round " << round;
    const int32_t credits = ReadInt32(bytes.data() + CreditsOffset);
    EXPECT_TRUE(credits == 1111 || credits == 2222) << "round " << round << ": " << credits;
    Game.credits = 1111;
    ASSERT_EQ(SaveGame(0), 0);
  }
}

}  // namespace
