#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/backends/sdl/running_copy_marker.h"
#include "platform/backends/sdl/state.h"
#include "platform/clock.h"
#include "tests/platform/temp_folder.h"

namespace {

// The first copy answers for a main thread that never brings the window
// forward after this long; an answer seen sooner came before the window.
constexpr uint32_t ForwardWaitLimitMs = 100;
constexpr uint32_t RequestLimitMs = 5000;

class RunningCopyAnswerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    name = "answer-test-" + std::to_string(getpid());
    ASSERT_EQ(BackendClaimRunningCopy(name.c_str()), 1);
    // As the backend's start does once SDL's video is up.
    SdlRunningCopyListen();
  }

  // A second start's connection, its request sent; -1 when it cannot be made.
  int Ask() {
    const Marker marker = MakeMarker(name.c_str(), 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&marker.address), marker.length) != 0 ||
        send(fd, "raise\n", 6, MSG_NOSIGNAL) != 6) {
      close(fd);
      return -1;
    }
    return fd;
  }

  TempFolder folder;
  std::string name;
};

int AnswerWaiting(int fd, int waitMs) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, waitMs) == 1;
}

// The main thread takes the request and looks at the second start's socket
// before it brings the window forward: no answer may be there yet. The
// request was noted after lastMiss (the start of the last look that found
// none), so an answer there less than the wait limit after lastMiss was sent
// before the window came forward. A look that took longer (a stalled
// machine) proves nothing and is made again.
TEST_F(RunningCopyAnswerTest, TheSecondStartIsAnsweredOnlyOnceTheWindowIsForward) {
  int conclusive = 0;
  for (int attempt = 0; attempt < 10 && !conclusive; ++attempt) {
    const uint32_t asked = ClockNowMs();
    const int fd = Ask();
    ASSERT_GE(fd, 0);
    uint32_t lastMiss = asked;
    int taken = 0;
    while (!taken && ClockNowMs() - asked < RequestLimitMs) {
      const uint32_t look = ClockNowMs();
      taken = SdlTakeRaiseRequest();
      if (!taken) lastMiss = look;
    }
    ASSERT_TRUE(taken) << "the request never reached the main thread";
    const int early = AnswerWaiting(fd, 0);
    conclusive = ClockNowMs() - lastMiss < ForwardWaitLimitMs;
    if (conclusive) {
      EXPECT_FALSE(early) << "answered before the window came forward";
    }
    SdlBroughtForward();
    ASSERT_TRUE(AnswerWaiting(fd, static_cast<int>(RequestLimitMs)));
    char got[4] = {};
    EXPECT_EQ(recv(fd, got, 3, 0), 3);
    EXPECT_STREQ(got, "ok\n");
    close(fd);
  }
  EXPECT_TRUE(conclusive) << "every look took longer than the wait limit";
}

}  // namespace
