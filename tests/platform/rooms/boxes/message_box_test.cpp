/*
 * Runs real modal message boxes on the headless backend and checks their answers, looks and effect
 * on other windows. ShowMessageBox does not return until the box is answered, so input has to be
 * queued beforehand or by an observer, which is called with the box's record while it is open.
 * When the input runs out unanswered, the box takes a default answer and its record says so. The
 * record stays in a log that the tests read after the box has closed. Observers have no captures
 * and pass what they see through variables at namespace scope.
 */
#include "platform/rooms/boxes/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "tests/platform/message_log.h"

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(640, 480, 24));
    main = OpenLoggedWindow(Rect{0, 0, 640, 480}, WindowPlain, "main");
    // Opening the window produces messages of its own. They are delivered and then cleared, so
    // that later counts hold only what the test caused.
    DispatchPending();
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }
  PlatformWindow main = 0;
};

// byDefault is 1 when no key answered the box and it closed with its default answer.
struct KeyCase {
  int buttons;
  std::vector<int> keys;
  int answer;
  int byDefault;
};

// The parameters come from WithParamInterface because the fixture already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class MessageBoxKeys : public MessageBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MessageBoxKeys, KeysGiveTheAnswer) {
  for (int key : GetParam().keys) HeadlessQueueKey(HeadlessNext, key);
  EXPECT_EQ(ShowMessageBox(0, "Text", "Caption", GetParam().buttons, IconQuestion, ModalSystem),
            GetParam().answer);
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_EQ(HeadlessBoxAt(0)->answer, GetParam().answer);
  EXPECT_EQ(HeadlessBoxAt(0)->answeredByDefault, GetParam().byDefault);
}

// Escape answers a box with a Cancel button and a lone OK, but does nothing in a Yes/No box: there
// the next key decides, or the default, Yes, with byDefault set. Letters that name no button are
// passed over, as 'N' and 'Y' are in the OK box. The arrows wrap around, so Left from Yes reaches
// Cancel and three steps Right come back to Yes.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxKeys,
    ::testing::Values(
        KeyCase{BoxOk, {KeyEnter}, AnswerOk, 0}, KeyCase{BoxOk, {KeyEscape}, AnswerOk, 0},
        KeyCase{BoxOk, {'N', 'Y', KeySpace}, AnswerOk, 0},
        KeyCase{BoxYesNo, {KeyEnter}, AnswerYes, 0}, KeyCase{BoxYesNo, {'N'}, AnswerNo, 0},
        KeyCase{BoxYesNo, {KeyEscape, 'N'}, AnswerNo, 0},
        KeyCase{BoxYesNo, {KeyTab, KeyEnter}, AnswerNo, 0},
        KeyCase{BoxYesNo, {KeyEscape}, AnswerYes, 1},
        KeyCase{BoxYesNoCancel, {KeyEscape}, AnswerCancel, 0},
        KeyCase{BoxYesNoCancel, {'Y'}, AnswerYes, 0},
        KeyCase{BoxYesNoCancel, {KeyLeft, KeyEnter}, AnswerCancel, 0},
        KeyCase{BoxYesNoCancel, {KeyRight, KeyRight, KeyRight, KeyEnter}, AnswerYes, 0},
        KeyCase{BoxYesNoCancel, {}, AnswerCancel, 1}, KeyCase{BoxOk, {}, AnswerOk, 1}));

// The observer clicks the centre of button clickIndex, or presses it and
// lets go outside when dragOff is set.
int clickIndex = 0;
int dragOff = 0;

// Takes the position from the open box's own record, because the place of a button is known only
// once the box has been laid out.
void ClickButton(const BoxRecord& box) {
  const Rect& r = box.buttonRects[clickIndex];
  const int x = (r.left + r.right) / 2;
  const int y = (r.top + r.bottom) / 2;
  if (!dragOff) {
    HeadlessQueueClick(HeadlessNext, x, y);
    return;
  }
  HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, x, y, 0});
  // The pointer leaves the button 20 ms after the press and is released 20 ms later, 30 pixels
  // below it. Escape is queued as well, since the drag itself gives no answer.
  HeadlessQueue(HeadlessEvent{HeadlessMove, ClockNowMs() + 20, x, r.bottom + 30, 0});
  HeadlessQueue(HeadlessEvent{HeadlessRelease, ClockNowMs() + 40, x, r.bottom + 30, 0});
  HeadlessQueueKey(HeadlessNext, KeyEscape);
}

TEST_F(MessageBoxTest, ClicksOnEachButtonGiveItsAnswer) {
  HeadlessSetBoxObserver(ClickButton);
  const int expected[] = {AnswerYes, AnswerNo, AnswerCancel};
  // The loop counter is the variable that ClickButton reads, so each round clicks the next button.
  // It ends at 3, which is no button, and is therefore set back to 0 for later tests.
  for (clickIndex = 0; clickIndex < 3; ++clickIndex) {
    EXPECT_EQ(ShowMessageBox(0, "Save?", "Attention...", BoxYesNoCancel, IconQuestion, ModalSystem),
              expected[clickIndex]);
  }
  clickIndex = 0;
}

TEST_F(MessageBoxTest, PressDraggedOffTheButtonAnswersNothing) {
  HeadlessSetBoxObserver(ClickButton);
  dragOff = 1;
  // Button 1 is No, so a release that counted would give AnswerNo and be told apart from the
  // Escape.
  clickIndex = 1;
  EXPECT_EQ(ShowMessageBox(0, "Save?", "Attention...", BoxYesNoCancel, IconQuestion, ModalSystem),
            AnswerCancel);  // the Escape after the drag
  dragOff = 0;
  clickIndex = 0;
}

TEST_F(MessageBoxTest, SwappedButtonsClickWithThePhysicalRightButton) {
  HeadlessSetSwappedButtons(1);
  HeadlessSetBoxObserver([](const BoxRecord& box) {
    const Rect& r = box.buttonRects[1];
    // Button 1 is No, while an unanswered Yes/No box gives Yes, so AnswerNo can come only from
    // this click.
    HeadlessQueue(HeadlessEvent{HeadlessRightClick, HeadlessNext, r.left + 5, r.top + 5, 0});
  });
  EXPECT_EQ(ShowMessageBox(0, "Quit?", "Attention...", BoxYesNo, IconQuestion, ModalSystem),
            AnswerNo);
}

const BoxRecord* seen = nullptr;
// -1 is neither enabled nor disabled, so a test can tell that the observer never ran.
int ownerEnabledWhileOpen = -1;
PlatformWindow ownerOfBox = 0;

TEST_F(MessageBoxTest, BoxIsCentredAndRecordsWhatItShows) {
  // Hands the window to the observer, which captures nothing and cannot reach the fixture's
  // member.
  ownerOfBox = main;
  HeadlessSetBoxObserver([](const BoxRecord&) {
    seen = HeadlessOpenBox();
    ownerEnabledWhileOpen = WindowIsEnabled(ownerOfBox);
  });
  ShowMessageBox(main, "Out of credits.", "Attention!", BoxOk, IconInformation, ModalOwner);
  ASSERT_NE(seen, nullptr);
  EXPECT_STREQ(seen->caption, "Attention!");
  EXPECT_STREQ(seen->text, "Out of credits.");
  EXPECT_EQ(seen->buttonCount, 1);
  EXPECT_STREQ(seen->buttonLabels[0], "OK");
  const Rect& r = seen->screenRect;
  // left + right is twice the centre. A box of odd width cannot be centred exactly: one 301 wide
  // might span 169 to 470, which adds up to 639, hence the tolerance of 1.
  EXPECT_LE(std::abs((r.left + r.right) - 640), 1);
  EXPECT_LE(std::abs((r.top + r.bottom) - 480), 1);
  // The owner is disabled while its box is open and must be enabled again afterwards, or it would
  // take no more input.
  EXPECT_EQ(ownerEnabledWhileOpen, 0);
  EXPECT_TRUE(WindowIsEnabled(main));
  EXPECT_EQ(HeadlessOpenBox(), nullptr);
  EXPECT_EQ(CountLogged(main, MsgSetFocus), 1) << "the owner has the focus back";
}

TEST_F(MessageBoxTest, SystemModalBoxRefusesClicksOnOtherWindows) {
  // The main window covers the whole screen, so this point belongs to it and lies outside the
  // centred box. The box has no owner here, so the refusal comes from ModalSystem. The Enter that
  // follows closes the box and must not reach the main window either.
  HeadlessQueueClick(HeadlessNext, 5, 5);
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  ShowMessageBox(0, "Error", "Error...", BoxOk, IconExclamation, ModalSystem);
  EXPECT_EQ(CountLogged(main, MsgLeftButtonDown), 0);
  EXPECT_EQ(CountLogged(main, MsgKeyDown), 0);
}

TEST_F(MessageBoxTest, BoxLooksLikeABoxAtBothDepths) {
  for (int depth : {24, 8}) {
    // The fixture starts at 24 bits, so the desktop is started again for each depth. The expected
    // colours are the same at both.
    ASSERT_TRUE(HeadlessStart(640, 480, depth));
    HeadlessSetBoxObserver([](const BoxRecord& box) {
      const Rect& r = box.screenRect;
      EXPECT_EQ(HeadlessPixel(r.left + 10, r.top + FrameWidth + 2), 0x000080u) << "caption";
      EXPECT_EQ(HeadlessPixel(r.left + FrameWidth + 20, r.bottom - FrameWidth - 4), 0xc0c0c0u);
      const Rect& b = box.buttonRects[0];
      EXPECT_EQ(HeadlessPixel(b.left, b.top), 0x000000u) << "default button outline";
      // The exclamation triangle's yellow inside the icon.
      int yellow = 0;
      for (int y = r.top + 30; y < r.top + 70; ++y) {
        // Each comparison adds 0 or 1, counting yellow pixels in a 40 by 40 area. Only a rough
        // minimum is asked for, so the exact shape of the icon may change.
        for (int x = r.left + 10; x < r.left + 50; ++x) yellow += HeadlessPixel(x, y) == 0xffff00u;
      }
      EXPECT_GT(yellow, 100);
    });
    ShowMessageBox(0, "Error", "Error...", BoxOk, IconExclamation, ModalSystem);
  }
}

TEST_F(MessageBoxTest, LongTextWrapsWithinTheDesktop) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "word ";
  HeadlessSetBoxObserver([](const BoxRecord& box) {
    EXPECT_GE(box.screenRect.left, 0);
    EXPECT_LE(box.screenRect.right, 640);
    EXPECT_GT(box.screenRect.bottom - box.screenRect.top, 120) << "several lines";
  });
  // Nothing is queued, so the box closes by its default answer once the observer has looked at it.
  ShowMessageBox(0, text.c_str(), "Caption", BoxOk, IconInformation, ModalSystem);
}

std::string openText;
Rect openRect;

// However long, the text is shown and recorded whole: the box grows up to
// the desktop and the text wraps inside it, wider than usual when it needs
// the room.
TEST_F(MessageBoxTest, TextIsNeverCutAndTheBoxGrowsUpToTheDesktop) {
  std::string text;
  while (text.size() < 2400) text += "The casino forwards you another $500 so that you can play. ";
  text += "The end.";
  HeadlessSetBoxObserver([](const BoxRecord& box) {
    // Copied into a string, since the comparison takes place after the box has closed.
    openText = box.text;
    openRect = box.screenRect;
  });
  ShowMessageBox(main, text.c_str(), "Attention!", BoxOk, IconInformation, ModalOwner);
  EXPECT_EQ(openText, text);
  EXPECT_GE(openRect.left, 0);
  EXPECT_GE(openRect.top, 0);
  EXPECT_LE(openRect.right, 640);
  EXPECT_LE(openRect.bottom, 480);
  EXPECT_GT(openRect.right - openRect.left, 500) << "wider than a box of the usual width";
  // The log keeps its own copy, also once another box has been shown.
  ShowMessageBox(main, "Short.", "Attention!", BoxOk, IconInformation, ModalOwner);
  ASSERT_EQ(HeadlessBoxCount(), 2);
  EXPECT_EQ(std::string(HeadlessBoxAt(0)->text), text);
  EXPECT_STREQ(HeadlessBoxAt(1)->text, "Short.");
}

TEST_F(MessageBoxTest, WithNoDesktopTheBoxFailsButIsRecorded) {
  // TearDown stops the backend once more, so a second HeadlessStop has to be harmless.
  HeadlessStop();
  EXPECT_EQ(ShowMessageBox(0, "x", "y", BoxOk, IconInformation, ModalSystem), AnswerFailed);
  // The log outlives the desktop, and a box that could not be shown still counts in it.
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_STREQ(HeadlessBoxAt(0)->text, "x");
  EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerFailed);
}

TEST_F(MessageBoxTest, LogKeepsTheLatestBoxes) {
  // Five more than the log holds, so boxes 0 to 4 drop out and 5 is the oldest left. The index
  // counts from the first box shown, not from the oldest one kept, and HeadlessBoxCount includes
  // those dropped.
  const int total = HeadlessBoxLogSize + 5;
  for (int i = 0; i < total; ++i) {
    ShowMessageBox(0, std::to_string(i).c_str(), "Error...", BoxOk, IconExclamation, ModalSystem);
  }
  ASSERT_EQ(HeadlessBoxCount(), total);
  EXPECT_EQ(HeadlessBoxAt(4), nullptr);
  ASSERT_NE(HeadlessBoxAt(5), nullptr);
  EXPECT_STREQ(HeadlessBoxAt(5)->text, "5");
  EXPECT_STREQ(HeadlessBoxAt(total - 1)->text, std::to_string(total - 1).c_str());
  EXPECT_EQ(HeadlessBoxAt(total), nullptr);
}

}  // namespace

static int presentsWhileOpen = -1;

TEST_F(MessageBoxTest, ABoxOpenedWhilePresentsAreHeldIsShown) {
  ScreenHoldPresents();
  const int before = HeadlessPresentCount();
  // This call runs from inside the box's own loop, ahead of the Enter that closes it, so it sees
  // the number of presents while the box is still open.
  ASSERT_TRUE(HeadlessQueueCall(HeadlessNext, [] { presentsWhileOpen = HeadlessPresentCount(); }));
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  EXPECT_EQ(ShowMessageBox(main, "Text", "Caption", BoxOk, IconQuestion, ModalOwner), AnswerOk);
  EXPECT_GT(presentsWhileOpen, before);
  // The test never releases its hold; opening the box has ended it.
  EXPECT_EQ(ScreenPresentsHeld(), 0);
}
