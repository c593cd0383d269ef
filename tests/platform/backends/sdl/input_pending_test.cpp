#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

// Events that make no message of their own.
constexpr Uint32 Silent[] = {SDL_KEYMAPCHANGED, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED,
                             SDL_AUDIODEVICEADDED, SDL_CLIPBOARDUPDATE};

class InputPendingTest : public ::testing::TestWithParam<Uint32> {
 protected:
  void SetUp() override {
    ASSERT_EQ(ScreenStart(), 1) << "no display";
    window = WindowCreate(WindowSpec{"pending", "", Rect{0, 0, 200, 200}, nullptr, WindowPlain,
                                     0, 0});
    ASSERT_NE(window, 0);
    ShowWindowState(window, ShowNormal);
    // What the server sent so far, out of the way.
    const uint32_t start = ClockNowMs();
    while (ClockNowMs() - start < 300) BackendPumpInput(0);
    InputReset();
  }
  void TearDown() override { WindowDestroy(window); }

  // A release at (20, 30) queued behind an event that makes no message.
  static void QueueBehindSilent(Uint32 type) {
    SDL_Event silent;
    SDL_zero(silent);
    silent.type = type;
    ASSERT_EQ(SDL_PushEvent(&silent), 1) << SDL_GetError();
    SDL_Event release;
    SDL_zero(release);
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.x = 20;
    release.button.y = 30;
    ASSERT_EQ(SDL_PushEvent(&release), 1) << SDL_GetError();
  }

  // 1 when a left release is among the input taken now, without a pump.
  int ReleaseTaken() const {
    Message m;
    while (InputPending()) {
      if (TakeInputMessage(&m) && m.id == MsgLeftButtonUp && m.window == window) return 1;
    }
    return 0;
  }

  PlatformWindow window = 0;
};

TEST_P(InputPendingTest, OnePumpDeliversTheClickBehind) {
  QueueBehindSilent(GetParam());
  BackendPumpInput(0);
  EXPECT_TRUE(ReleaseTaken());
}

TEST_P(InputPendingTest, OneWaitDeliversTheClickBehind) {
  QueueBehindSilent(GetParam());
  EXPECT_EQ(BackendWaitInput(1, ClockNowMs() + 1000), 1);
  EXPECT_TRUE(ReleaseTaken());
}

INSTANTIATE_TEST_SUITE_P(Silent, InputPendingTest, ::testing::ValuesIn(Silent));

}  // namespace
