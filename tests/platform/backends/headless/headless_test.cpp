/*
 * Drives the headless desktop with scripted input and checks what the program side sees: button
 * polls, messages, the virtual clock, pixels and message boxes. Events are queued first and taken
 * later, when a poll or a wait asks for input; a feeder can supply more once the script is empty.
 * The feeder and observers are plain functions that record into globals, so a test clears the
 * lists it checks before it starts.
 */
#include "platform/backends/headless/headless.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/rooms/boxes/message_box.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/modal_loop.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "tests/platform/message_log.h"

namespace {

// Each test gets a fresh 64 by 48 desktop at 24 bits. Some tests call HeadlessStart again in the
// middle, and TearDown then stops that later desktop.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessStart(64, 48, 24)); }
  void TearDown() override { HeadlessStop(); }
};

// Polls as a button-tracking loop does; returns the polls it took.
int TrackUntilReleased() {
  // The loop ends only because polling itself moves the script and the clock on. If it did not,
  // the test would hang here.
  int polls = 0;
  while (PrimaryButtonDown()) ++polls;
  return polls;
}

TEST_F(HeadlessTest, PollingLetsTheVirtualClockRunUntilTheScriptedRelease) {
  const uint32_t start = ClockNowMs();
  // Times are absolute on the virtual clock, hence the offsets from start.
  HeadlessQueue(HeadlessEvent{HeadlessPress, start, 5, 5, 0});
  HeadlessQueue(HeadlessEvent{HeadlessMove, start + 100, 30, 20, 0});
  HeadlessQueue(HeadlessEvent{HeadlessRelease, start + 300, 30, 20, 0});
  EXPECT_EQ(PrimaryButtonDown(), 1);
  TrackUntilReleased();
  const uint32_t spent = ClockNowMs() - start;
  // The release is due at 300 ms, so the loop cannot end sooner. The 10 ms above that allow for
  // the clock's advance between polls.
  EXPECT_GE(spent, 300u);
  EXPECT_LE(spent, 310u);
  const Point p = ReadPointerScreen();
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 20);
}

TEST_F(HeadlessTest, ButtonLeftDownByASpentScriptIsReleased) {
  // No release is queued, so the backend has to let the button go itself or a tracking loop would
  // never end.
  HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, 5, 5, 0});
  EXPECT_EQ(PrimaryButtonDown(), 1);
  const int polls = TrackUntilReleased();
  EXPECT_GT(polls, 10);
  EXPECT_LT(polls, 1000);
}

TEST_F(HeadlessTest, ClickReleasesAtThePollAfterThePress) {
  // One call queues both press and release, yet they are taken by separate polls, so a tracking
  // loop gets to see the button down.
  HeadlessQueueClick(HeadlessNext, 7, 8);
  EXPECT_EQ(PrimaryButtonDown(), 1);
  EXPECT_EQ(PrimaryButtonDown(), 0);
  EXPECT_EQ(HeadlessScriptPending(), 0);
}

TEST_F(HeadlessTest, StartForgetsTheEarlierDesktop) {
  // The window, the unread key and the swapped buttons are there to give the second start
  // something to forget.
  const PlatformWindow w = OpenLoggedWindow(Rect{0, 0, 10, 10});
  HeadlessQueueKey(HeadlessNext, 'A');
  HeadlessSetSwappedButtons(1);
  ASSERT_TRUE(HeadlessStart(32, 16, 8));
  EXPECT_FALSE(WindowExists(w));
  EXPECT_EQ(HeadlessScriptPending(), 0);
  EXPECT_EQ(SwappedButtons(), 0);
  EXPECT_EQ(HeadlessBoxCount(), 0);
  // The last pixel of the new 32 by 16 desktop, in the bare desktop colour.
  EXPECT_EQ(HeadlessPixel(31, 15), 0x008080u);
  EXPECT_EQ(HeadlessPixel(32, 0), 0u) << "outside the desktop";
  // A zero width and a depth of 16 are both refused.
  EXPECT_FALSE(HeadlessStart(0, 10, 24));
  EXPECT_FALSE(HeadlessStart(10, 10, 16));
}

TEST_F(HeadlessTest, FullScriptRefusesMore) {
  // Nothing polls in between, so no event is taken and the queue fills to exactly its capacity.
  for (int i = 0; i < HeadlessScriptSize; ++i) ASSERT_TRUE(HeadlessQueueMove(HeadlessNext, i, 0));
  EXPECT_FALSE(HeadlessQueueMove(HeadlessNext, 0, 0));
}

// Reads the PNG back: its size and the pixel at (x, y) as 0xRRGGBB.
uint32_t ReadPngPixel(const std::string& path, int x, int y, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The failure value has its top byte set, so it can never equal a 0xRRGGBB pixel. Width and
  // height are left untouched.
  if (!png_image_begin_read_from_file(&image, path.c_str())) return 0xffffffffu;
  // The format must be set before PNG_IMAGE_SIZE, which depends on it: 64 * 48 * 3 = 9216 bytes.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  // Rows are packed without padding, as the stride of 0 above asks. Pixel (15, 15) starts at (15 *
  // 64 + 15) * 3 = 2925.
  const png_byte* p = &pixels[(static_cast<size_t>(y) * image.width + x) * 3];
  return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

TEST_F(HeadlessTest, SavedPngHoldsTheScreen) {
  const PlatformWindow w = OpenLoggedWindow(Rect{10, 10, 20, 20});
  Surface* fb = WindowFramebuffer(w);
  RasterFill(*fb, Rect{0, 0, 10, 10}, ColorFromRgb(200, 100, 50), nullptr);
  PresentWindowRect(w, Rect{0, 0, 10, 10});
  const std::string path = ::testing::TempDir() + "headless_screen.png";
  ASSERT_TRUE(HeadlessSavePng(path.c_str()));
  int width = 0;
  int height = 0;
  // Screen (15, 15) is (5, 5) in the window, inside the filled square; 200, 100, 50 is c8, 64, 32
  // in hex.
  EXPECT_EQ(ReadPngPixel(path, 15, 15, &width, &height), 0xc86432u);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  EXPECT_EQ(ReadPngPixel(path, 0, 0, &width, &height), 0x008080u);
  std::remove(path.c_str());
  EXPECT_FALSE(HeadlessSavePng("/nonexistent-dir/x.png"));
}

// A feeder that hands out one key per call, noting how each call came.
std::vector<int> feederCalls;
int keysToFeed = 0;
int FeedOneKey(int idle) {
  // Noted before the nested poll, so a feeder called again from within itself would leave an extra
  // entry.
  feederCalls.push_back(idle);
  // A request for input made while feeding does not come back here.
  PrimaryButtonDown();
  if (keysToFeed == 0) return 0;
  --keysToFeed;
  // The count has already dropped, so starting from 2 the keys come as 'B' and then 'A'.
  HeadlessQueueKey(HeadlessNext, 'A' + keysToFeed);
  return 1;
}

std::vector<int> takenKinds;
void NoteTaken(const HeadlessEvent& e) { takenKinds.push_back(e.kind); }

TEST_F(HeadlessTest, TheFeederIsAskedWhenTheScriptIsEmptyAndTheProgramWaits) {
  feederCalls.clear();
  keysToFeed = 2;
  OpenLoggedWindow(Rect{0, 0, 64, 48});
  MessageLog().clear();
  HeadlessSetFeeder(FeedOneKey);
  Message m{};
  std::vector<intptr_t> keys;
  // Ends once the feeder returns 0 and leaves nothing to wait for.
  while (GetMessageWait(&m) > 0) {
    if (m.id == MsgKeyDown) keys.push_back(m.wParam);
    DispatchWindowMessage(m);
  }
  EXPECT_EQ(keys, (std::vector<intptr_t>{'B', 'A'}));
  // Two calls that gave a key and at least one that had none.
  ASSERT_GE(feederCalls.size(), 3u);
  for (int idle : feederCalls) EXPECT_EQ(idle, 1);
  HeadlessSetFeeder(nullptr);
}

TEST_F(HeadlessTest, APollAsksTheFeederAsNotIdleAndTakesWhatItQueues) {
  feederCalls.clear();
  keysToFeed = 1;
  HeadlessSetFeeder(FeedOneKey);
  takenKinds.clear();
  HeadlessSetInputObserver(NoteTaken);
  // A single poll both asks the feeder, with idle 0, and takes the key it queued, so nothing is
  // left pending.
  PrimaryButtonDown();
  EXPECT_EQ(feederCalls, (std::vector<int>{0}));
  EXPECT_EQ(takenKinds, (std::vector<int>{HeadlessKey}));
  EXPECT_EQ(HeadlessScriptPending(), 0);
}

TEST_F(HeadlessTest, ATickOnlyLetsTheClockReachItsTime) {
  takenKinds.clear();
  HeadlessSetInputObserver(NoteTaken);
  const uint32_t start = ClockNowMs();
  HeadlessQueue(HeadlessEvent{HeadlessTick, start + 250, 0, 0, 0});
  HeadlessQueueClick(HeadlessNext, 3, 4);
  Message m{};
  ASSERT_EQ(GetMessageWait(&m), -1);  // no window takes the click
  // Exactly 250: the click queued as HeadlessNext follows the tick without adding time.
  EXPECT_EQ(ClockNowMs() - start, 250u);
  EXPECT_EQ(takenKinds, (std::vector<int>{HeadlessTick, HeadlessPress, HeadlessRelease}));
}

TEST_F(HeadlessTest, StartForgetsTheFeederAndTheObservers) {
  feederCalls.clear();
  HeadlessSetFeeder(FeedOneKey);
  takenKinds.clear();
  HeadlessSetInputObserver(NoteTaken);
  ASSERT_TRUE(HeadlessStart(64, 48, 24));
  // Gives an observer that survived the restart something to note.
  HeadlessQueueKey(HeadlessNext, 'K');
  PrimaryButtonDown();
  EXPECT_TRUE(feederCalls.empty());
  EXPECT_TRUE(takenKinds.empty());
}

std::vector<std::string> answered;
void NoteAnswered(const BoxRecord& box) {
  answered.push_back(std::string(box.caption) + " " + std::to_string(box.answer));
}

TEST_F(HeadlessTest, TheAnsweredObserverSeesEachBoxWithItsAnswer) {
  answered.clear();
  HeadlessSetBoxAnsweredObserver(NoteAnswered);
  // Queued before the box opens, because ShowMessageBox returns only once it has an answer.
  HeadlessQueueKey(HeadlessNext, 'N');
  EXPECT_EQ(ShowMessageBox(0, "Quit?", "Ask", BoxYesNo, IconQuestion, ModalSystem), AnswerNo);
  EXPECT_EQ(answered, (std::vector<std::string>{"Ask 7"}));
  EXPECT_EQ(HeadlessOpenBox(), nullptr);
}

}  // namespace
