/*
 * Runs the game's error, notice and question boxes on a headless desktop and checks their look,
 * their answers and their hold on the main window. A box call returns only once it is answered, so
 * each test queues its keys and clicks beforehand. An observer notes the state while the box is
 * open, and the box records and the message log are read afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/modal_loop.h"
#include "services/main_window.h"
#include "services/message_boxes.h"
#include "tests/platform/message_log.h"

namespace {

class MessageBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    MainWindowHandle = OpenLoggedWindow(Rect{0, 0, 800, 600}, WindowPlain, "main");
    DispatchPending();
    // Opening the window logs messages of its own, which would spoil the focus counts below.
    MessageLog().clear();
    HeadlessSetBoxObserver(Observe);
  }
  void TearDown() override {
    HeadlessStop();
    MainWindowHandle = 0;
  }

  // What the box showed while it was open.
  struct Seen {
    std::string caption;
    std::vector<std::string> buttons;
    int icon;
    int kind;
    int mainEnabled;
    int mainInputBlocked;
  };
  // Static because the observer is a plain function without a fixture to reach.
  static Seen seen;
  static void Observe(const BoxRecord& box) {
    seen = Seen{box.caption,
                {},
                box.icon,
                box.kind,
                WindowIsEnabled(MainWindowHandle),
                WindowInputBlocked(MainWindowHandle)};
    for (int i = 0; i < box.buttonCount; ++i) seen.buttons.push_back(box.buttonLabels[i]);
  }
};
MessageBoxesTest::Seen MessageBoxesTest::seen;

using Labels = std::vector<std::string>;

TEST_F(MessageBoxesTest, ErrorBoxIsSystemModalWithOk) {
  // HeadlessNext puts the key into the script now; the box takes it once it is open.
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  ShowErrorBox("Invalid bitmap! (tb_GetBitmapRect)");
  EXPECT_EQ(seen.caption, "Error...");
  EXPECT_EQ(seen.buttons, Labels{"OK"});
  EXPECT_EQ(seen.icon, IconExclamation);
  EXPECT_EQ(seen.kind, ModalSystem);
  EXPECT_EQ(seen.mainEnabled, 1) << "no owner";
  // The window stays enabled because the box has no owner, yet gets no input because the box is
  // system modal. The two states are separate.
  EXPECT_EQ(seen.mainInputBlocked, 1);
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_STREQ(HeadlessBoxAt(0)->text, "Invalid bitmap! (tb_GetBitmapRect)");
  // The queued Enter gave the answer, not the backend's own default.
  EXPECT_EQ(HeadlessBoxAt(0)->answeredByDefault, 0);
}

TEST_F(MessageBoxesTest, NoticeDisablesTheMainWindowWhileItShows) {
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  ShowNotice("Could not open the file.");
  EXPECT_EQ(seen.caption, "Attention!");
  EXPECT_EQ(seen.buttons, Labels{"OK"});
  EXPECT_EQ(seen.icon, IconInformation);
  EXPECT_EQ(seen.mainEnabled, 0);
  EXPECT_TRUE(WindowIsEnabled(MainWindowHandle));
  // Focus leaves the main window once for the box and comes back once after it.
  EXPECT_EQ(CountLogged(MainWindowHandle, MsgKillFocus), 1);
  EXPECT_EQ(CountLogged(MainWindowHandle, MsgSetFocus), 1);
}

TEST_F(MessageBoxesTest, NoticeBeforeTheMainWindowExistsHasNoOwner) {
  // Clearing the handle matters as much as destroying the window, since the handle is what tells
  // that there is no main window yet.
  WindowDestroy(MainWindowHandle);
  MainWindowHandle = 0;
  ShowNotice("Early.");
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerOk);
}

// One run of a question box: the keys fed to it and the code expected back, 1 for Yes, 0 for No
// and -1 for Cancel.
struct Question {
  int yesNoCancel;  // 1 AskYesNoCancel, 0 AskYesNo
  std::vector<int> keys;
  int result;
};

class Questions : public MessageBoxesTest, public ::testing::WithParamInterface<Question> {};

TEST_P(Questions, AnswerCodes) {
  for (int key : GetParam().keys) HeadlessQueueKey(HeadlessNext, key);
  const char* text = "Do you want to Quit now?";
  const int result = GetParam().yesNoCancel ? AskYesNoCancel(text) : AskYesNo(text);
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(seen.caption, "Attention...");
  EXPECT_EQ(seen.icon, IconQuestion);
  EXPECT_EQ(seen.kind, ModalSystem);
  EXPECT_EQ(seen.buttons,
            GetParam().yesNoCancel ? (Labels{"Yes", "No", "Cancel"}) : (Labels{"Yes", "No"}));
  // The box must have used up every key. This shows that the two Escapes before 'N' were taken by
  // a Yes/No box without closing it.
  EXPECT_EQ(HeadlessScriptPending(), 0);
}

// Tab moves on from Yes, the first default: two Tabs reach Cancel in the box of three, one reaches
// No in the box of two.
INSTANTIATE_TEST_SUITE_P(Table, Questions,
                         ::testing::Values(Question{1, {'Y'}, 1}, Question{1, {'N'}, 0},
                                           Question{1, {KeyEscape}, -1},
                                           Question{1, {KeyTab, KeyTab, KeyEnter}, -1},
                                           Question{1, {KeyEnter}, 1}, Question{0, {'Y'}, 1},
                                           Question{0, {'N'}, 0},
                                           Question{0, {KeyEscape, KeyEscape, 'N'}, 0},
                                           Question{0, {KeyTab, KeySpace}, 0}));

TEST_F(MessageBoxesTest, ClickOnNoAnswersZero) {
  // The button's place is known only once the box is open, so the click is queued from the
  // observer. Button 1 is No.
  HeadlessSetBoxObserver([](const BoxRecord& box) {
    const Rect& r = box.buttonRects[1];
    HeadlessQueueClick(HeadlessNext, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  });
  EXPECT_EQ(AskYesNoCancel("Save first?"), 0);
}

TEST_F(MessageBoxesTest, ClickOnTheMainWindowDuringAQuestionIsRefused) {
  // The click comes first and must neither answer the question nor reach the window; 'N' then ends
  // the box.
  HeadlessQueueClick(HeadlessNext, 10, 10);
  HeadlessQueueKey(HeadlessNext, 'N');
  EXPECT_EQ(AskYesNo("Do you want to Quit now?"), 0);
  EXPECT_EQ(CountLogged(MainWindowHandle, MsgLeftButtonDown), 0);
}

}  // namespace
