/*
 * Sends scripted or directly delivered input through the platform layer and checks which window
 * gets it, as which message, and at which client coordinates. Events enter through the headless
 * script or through DeliverInput, are taken by DispatchPending or PeekMessageNow, and end in the
 * logging window procedure, whose log the tests read back. The log is one list for the whole
 * program, so the fixtures clear it once the messages from opening the windows are dispatched. The
 * parameterised part at the middle does the same for presses on a caption's close box, and one
 * plain test checks how that box is placed and drawn.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/backends/headless/headless.h"
#include "platform/window_frame.h"
#include "tests/platform/message_log.h"

namespace {

// Two overlapping windows on a 400 by 300 desktop. back fills it without a frame, so its client
// coordinates equal the screen's; front covers 100..300 by 50..250 and its client area starts
// FrameWidth further in. front is opened last, so it lies on top and has the focus when a test
// begins.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(400, 300, 24));
    back = OpenLoggedWindow(Rect{0, 0, 400, 300}, WindowPlain, "back");
    front = OpenLoggedWindow(Rect{100, 50, 300, 250}, WindowFramed, "front");
    // The opening messages must be dispatched before the log is cleared; otherwise they would turn
    // up later and shift the positions and counts the tests rely on.
    DispatchPending();
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }

  // The button messages that reached w, as (id, client x, client y).
  std::vector<std::array<int, 3>> Presses(PlatformWindow w) {
    std::vector<std::array<int, 3>> out;
    for (const LoggedMessage& m : MessageLog()) {
      // Releases are left out, so a whole click adds one entry.
      if (m.window == w && (m.id == MsgLeftButtonDown || m.id == MsgRightButtonDown)) {
        out.push_back({m.id, MessagePointX(m.lParam), MessagePointY(m.lParam)});
      }
    }
    return out;
  }
  PlatformWindow back = 0;
  PlatformWindow front = 0;
};

TEST_F(InputTest, PressGoesToTheTopmostWindowInItsClientCoordinates) {
  // This point is 50 right of and 10 below front's corner, which gives client (50 - FrameWidth, 10
  // - FrameWidth).
  HeadlessQueueClick(HeadlessNext, 150, 60);
  HeadlessQueueClick(HeadlessNext, 101, 51);  // on the frame: not the client's
  // (10, 20) lies outside front, so the press falls through to back with its coordinates
  // unchanged.
  HeadlessQueue(HeadlessEvent{HeadlessRightClick, HeadlessNext, 10, 20, 0});
  while (HeadlessScriptPending() > 0) DispatchPending();
  using P = std::array<int, 3>;
  EXPECT_EQ(Presses(front),
            (std::vector<P>{P{MsgLeftButtonDown, 150 - 100 - FrameWidth, 60 - 50 - FrameWidth}}));
  EXPECT_EQ(Presses(back), (std::vector<P>{P{MsgRightButtonDown, 10, 20}}));
  // The last press moved both the focus and the stacking order: (150, 60) is inside both windows
  // and belonged to front a moment ago.
  EXPECT_EQ(WindowFocus(), back);
  EXPECT_EQ(WindowAtPoint(Point{150, 60}), back) << "the pressed window came to the front";
}

TEST_F(InputTest, SwappedButtonsMakeThePhysicalRightButtonPrimary) {
  // With the buttons swapped, a physical right press arrives as MsgLeftButtonDown and a physical
  // left press as MsgRightButtonDown.
  HeadlessSetSwappedButtons(1);
  HeadlessQueue(HeadlessEvent{HeadlessRightPress, HeadlessNext, 150, 100, 0});
  DispatchPending();
  EXPECT_EQ(PrimaryButtonDown(), 1);
  HeadlessQueue(HeadlessEvent{HeadlessRightRelease, HeadlessNext, 150, 100, 0});
  HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, 150, 100, 0});
  EXPECT_EQ(PrimaryButtonDown(), 0);  // this poll takes the release
  EXPECT_EQ(PrimaryButtonDown(), 0) << "the left button is not the primary one";
  // Polling the button state must not cost the window a message: whichever call takes the left
  // press from the script, front still has to get it.
  DispatchPending();
  ASSERT_EQ(Presses(front).size(), 2u);
  EXPECT_EQ(Presses(front)[0][0], MsgLeftButtonDown);
  EXPECT_EQ(Presses(front)[1][0], MsgRightButtonDown);
}

// 'B' is typed between the focus going out and coming back, so no window may see it, while 'A' and
// 'C' reach front. The loss and the return show up as one MsgKillFocus and one MsgSetFocus.
TEST_F(InputTest, KeysGoToTheFocusWindowAndNotWhileAnotherProgramHasTheFocus) {
  HeadlessQueueKey(HeadlessNext, 'A');
  HeadlessQueue(HeadlessEvent{HeadlessFocusOut, HeadlessNext, 0, 0, 0});
  HeadlessQueueKey(HeadlessNext, 'B');
  HeadlessQueue(HeadlessEvent{HeadlessFocusIn, HeadlessNext, 0, 0, 0});
  HeadlessQueueKey(HeadlessNext, 'C');
  while (HeadlessScriptPending() > 0) DispatchPending();
  std::vector<int> keys;
  std::vector<int> focus;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.id == MsgKeyDown) keys.push_back(static_cast<int>(m.wParam));
    if (m.id == MsgKillFocus || m.id == MsgSetFocus) focus.push_back(m.id);
    // front holds the focus on both sides of the gap, so back has no reason to get any message at
    // all.
    EXPECT_NE(m.window, back);
  }
  EXPECT_EQ(keys, (std::vector<int>{'A', 'C'}));
  EXPECT_EQ(focus, (std::vector<int>{MsgKillFocus, MsgSetFocus}));
}

// The press itself still reaches back, but the window focus does not follow it as long as the
// desktop is without the focus.
TEST_F(InputTest, PressWhileAnotherProgramHasTheFocusMovesNoFocus) {
  HeadlessQueue(HeadlessEvent{HeadlessFocusOut, HeadlessNext, 0, 0, 0});
  HeadlessQueueClick(HeadlessNext, 10, 10);
  while (HeadlessScriptPending() > 0) DispatchPending();
  EXPECT_EQ(Presses(back).size(), 1u);
  EXPECT_EQ(CountLogged(back, MsgSetFocus), 0);
  EXPECT_FALSE(DesktopHasFocus());
}

// The order matters to a window procedure: by the time it handles the press, the old window has
// lost the focus and its own window has it.
TEST_F(InputTest, PressOnAnotherEnabledWindowGivesItTheFocusFirst) {
  HeadlessQueueClick(HeadlessNext, 10, 10);
  DispatchPending();
  // Stops the test here if messages are lacking, since the lines below index the log directly.
  ASSERT_GE(MessageLog().size(), 3u);
  EXPECT_EQ(MessageLog()[0].window, front);
  EXPECT_EQ(MessageLog()[0].id, MsgKillFocus);
  EXPECT_EQ(MessageLog()[1].window, back);
  EXPECT_EQ(MessageLog()[1].id, MsgSetFocus);
  EXPECT_EQ(MessageLog()[2].id, MsgLeftButtonDown);
}

// Capture outranks both the pointer's position and the disabled state of the window beneath it.
TEST_F(InputTest, CaptureTakesEveryPressEvenOverADisabledWindow) {
  WindowEnable(back, 0);
  SetPointerCapture(front);
  // x 350 is past front's right edge at 300, and y 280 past its bottom at 250. The coordinates are
  // still counted from front's client corner, so they come out as (250 - FrameWidth, 230 -
  // FrameWidth), outside its client area.
  HeadlessQueueClick(HeadlessNext, 350, 280);  // on the disabled back window
  HeadlessQueue(HeadlessEvent{HeadlessRightClick, HeadlessNext, 150, 60, 0});
  while (HeadlessScriptPending() > 0) DispatchPending();
  using P = std::array<int, 3>;
  EXPECT_EQ(Presses(front),
            (std::vector<P>{P{MsgLeftButtonDown, 350 - 100 - FrameWidth, 280 - 50 - FrameWidth},
                            P{MsgRightButtonDown, 150 - 100 - FrameWidth, 60 - 50 - FrameWidth}}));
  // A destroyed window must not keep the capture, or later presses would be sent to a window that
  // is gone.
  WindowDestroy(front);
  EXPECT_EQ(PointerCapture(), 0);
}

TEST_F(InputTest, MovesReleasesAndTheWheelGoToTheWindowUnderThePointer) {
  HeadlessQueueMove(HeadlessNext, 150, 60);
  // The last field holds the notches, here two in the negative direction; it has to come through
  // wParam with its sign.
  HeadlessQueue(HeadlessEvent{HeadlessWheel, HeadlessNext, 200, 100, -2});
  HeadlessQueueClick(HeadlessNext, 20, 30);
  while (HeadlessScriptPending() > 0) DispatchPending();
  std::vector<std::array<int, 4>> got;  // window, id, x, y
  for (const LoggedMessage& m : MessageLog()) {
    // The press of the click is left out here, so the click at (20, 30) adds just its release on
    // back.
    if (m.id == MsgMouseMove || m.id == MsgLeftButtonUp || m.id == MsgMouseWheel) {
      got.push_back({m.window, m.id, MessagePointX(m.lParam), MessagePointY(m.lParam)});
    }
  }
  const int inset = FrameWidth;
  using G = std::array<int, 4>;
  EXPECT_EQ(got, (std::vector<G>{G{front, MsgMouseMove, 50 - inset, 10 - inset},
                                 G{front, MsgMouseWheel, 100 - inset, 50 - inset},
                                 G{back, MsgLeftButtonUp, 20, 30}}));
  for (const LoggedMessage& m : MessageLog()) {
    if (m.id == MsgMouseWheel) {
      EXPECT_EQ(m.wParam, -2) << "the wheel's notches";
    }
  }
}

// Three moves are delivered before anything is taken, and front sees one MsgMouseMove with the
// last x: 140 - 100 - FrameWidth.
TEST_F(InputTest, MovesStillQueuedAreCoalescedIntoTheNewest) {
  InputEvent move{InputMove, 120, 60, 0, 0};
  DeliverInput(move);
  move.x = 130;
  DeliverInput(move);
  move.x = 140;
  DeliverInput(move);
  DispatchPending();
  // The assert also guards the next line, as back() on an empty log would be undefined.
  ASSERT_EQ(CountLogged(front, MsgMouseMove), 1);
  EXPECT_EQ(MessagePointX(MessageLog().back().lParam), 140 - 100 - FrameWidth);
}

TEST_F(InputTest, TypedCharactersGoToTheFocusWindowAndControlCodesAreDropped) {
  WindowSetFocus(front);
  // Four of the eight are dropped: 7 and 0x85 are control codes, 0xD800 is half of a surrogate
  // pair, and 0x110000 is past the last Unicode code point. 0x1F600 does not fit in 16 bits, yet
  // arrives whole in one MsgChar.
  for (const int c : {int{'a'}, 7, 0xe9, 0x85, 0x416, 0xD800, 0x1F600, 0x110000})
    DeliverInput(InputEvent{InputText, 0, 0, 0, c});
  DispatchPending();
  std::vector<int> chars;
  for (const LoggedMessage& m : MessageLog()) {
    if (m.id == MsgChar) {
      EXPECT_EQ(m.window, front);
      chars.push_back(static_cast<int>(m.wParam));
    }
  }
  EXPECT_EQ(chars, (std::vector<int>{'a', 0xe9, 0x416, 0x1F600}));
}

}  // namespace

namespace {

struct CloseBoxCase {
  const char* name;
  int style;
  int dx;  // the press, from the close box's centre
  int dy;
  int kind;  // a HeadlessEventKind
  // How many MsgClose messages the window must get.
  int closes;
};

// One window, 300 wide with its corner at (50, 40), in the style of the case.
class CloseBox : public ::testing::TestWithParam<CloseBoxCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(400, 300, 24));
    window = OpenLoggedWindow(Rect{50, 40, 350, 240}, GetParam().style, "captioned");
    DispatchPending();
    MessageLog().clear();
  }
  void TearDown() override { HeadlessStop(); }
  PlatformWindow window = 0;
};

TEST_P(CloseBox, APrimaryPressOnTheCaptionsCloseBoxAsksTheWindowToClose) {
  const CloseBoxCase& c = GetParam();
  // The rectangle is worked out for a style that has the box even when the case's window has none,
  // so that "CaptionWithoutABox" presses the same spot. It counts from the window's corner, hence
  // the 50 and 40 added below; 300 is the window's width.
  const Rect box = WindowCloseBoxRect(WindowCaptioned | WindowCloseBox, 300);
  const int x = 50 + (box.left + box.right) / 2 + c.dx;
  const int y = 40 + (box.top + box.bottom) / 2 + c.dy;
  HeadlessQueue(HeadlessEvent{c.kind, HeadlessNext, x, y, 0});
  DispatchPending();
  // The log keeps its entries after the default handling of MsgClose has destroyed the window, so
  // counting by its number still works.
  EXPECT_EQ(CountLogged(window, MsgClose), c.closes);
  // The caption is not client area: a press there gives no button message, whether or not it
  // closes the window.
  EXPECT_EQ(CountLogged(window, MsgLeftButtonDown) + CountLogged(window, MsgRightButtonDown), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseBox,
    ::testing::Values(
        CloseBoxCase{"OnTheBox", WindowCaptioned | WindowCloseBox, 0, 0, HeadlessClick, 1},
        CloseBoxCase{"RightButton", WindowCaptioned | WindowCloseBox, 0, 0, HeadlessRightClick, 0},
        CloseBoxCase{"BesideTheBox", WindowCaptioned | WindowCloseBox, -20, 0, HeadlessClick, 0},
        CloseBoxCase{"CaptionWithoutABox", WindowCaptioned, 0, 0, HeadlessClick, 0}),
    [](const ::testing::TestParamInfo<CloseBoxCase>& param) { return param.param.name; });

TEST(CloseBoxDrawing, IsDrawnOnlyWithTheStyleAndLeavesTheTitleRoom) {
  // The box needs both styles: a caption without WindowCloseBox has none, and neither has a plain
  // frame with it.
  EXPECT_TRUE(RectIsEmpty(WindowCloseBoxRect(WindowCaptioned, 300)));
  EXPECT_TRUE(RectIsEmpty(WindowCloseBoxRect(WindowFramed | WindowCloseBox, 300)));
  const Rect box = WindowCloseBoxRect(WindowCaptioned | WindowCloseBox, 300);
  EXPECT_FALSE(RectIsEmpty(box));
  EXPECT_LE(box.right, 300 - FrameWidth);
  EXPECT_GE(box.top, FrameWidth);
  EXPECT_LE(box.bottom, FrameWidth + CaptionHeight);
  ASSERT_TRUE(HeadlessStart(400, 300, 24));
  // The window's corner is at (0, 0), so the box's window coordinates can be used as screen
  // coordinates for the pixels below.
  OpenLoggedWindow(Rect{0, 0, 300, 200}, WindowCaptioned | WindowCloseBox, "boxed");
  // The box's face and its cross, where the bare caption is plain.
  EXPECT_EQ(HeadlessPixel(box.left, box.top + 3), 0xffffffu);
  EXPECT_EQ(HeadlessPixel(box.left + 2, box.top + 2), 0xc0c0c0u);
  EXPECT_EQ(HeadlessPixel((box.left + box.right) / 2, (box.top + box.bottom) / 2), 0u);
  // Three pixels left of the box the caption's own colour must still show.
  EXPECT_EQ(HeadlessPixel(box.left - 3, box.top + 3), 0x000080u);
  HeadlessStop();
}

// A key's character goes where the key went: when the key's window is gone
// by the time the character is taken, nobody gets it; a character alone
// goes to the focus window, and a key routed later to the new focus window
// takes its own character with it.
TEST_F(InputTest, ACharacterFollowsItsKeyAndGoesWithAWindowThatClosed) {
  WindowSetFocus(front);
  DeliverInput(InputEvent{InputKey, 0, 0, 0, 'N'});
  DeliverInput(InputEvent{InputText, 0, 0, 0, 'n'});
  Message m;
  // Takes the key alone; its 'n' stays queued, bound to front.
  ASSERT_EQ(PeekMessageNow(&m), 1);
  EXPECT_EQ(m.window, front);
  EXPECT_EQ(m.id, MsgKeyDown);
  // The focus passes to back, but the waiting 'n' must not pass with it. 'x' has no key of its own
  // and goes to the focus window, and 'y' follows 'Y' there.
  WindowDestroy(front);  // the key answered it
  EXPECT_EQ(WindowFocus(), back);
  DeliverInput(InputEvent{InputText, 0, 0, 0, 'x'});
  DeliverInput(InputEvent{InputKey, 0, 0, 0, 'Y'});
  DeliverInput(InputEvent{InputText, 0, 0, 0, 'y'});
  DispatchPending();
  std::vector<int> chars;
  for (const LoggedMessage& logged : MessageLog()) {
    if (logged.id == MsgChar) {
      EXPECT_EQ(logged.window, back);
      chars.push_back(static_cast<int>(logged.wParam));
    }
  }
  EXPECT_EQ(chars, (std::vector<int>{'x', 'y'}));
}

// Input is routed when it is taken, after the messages posted meanwhile: a
// key delivered before a command reaches the window that the command opened.
TEST_F(InputTest, PostedMessagesComeFirstAndInputIsRoutedWhenTaken) {
  WindowSetFocus(back);
  // Delivered first but taken second, because the posted command overtakes it.
  DeliverInput(InputEvent{InputKey, 0, 0, 0, KeyEscape});
  PostWindowMessage(back, MsgCommand, 40031, 0);
  Message m;
  ASSERT_EQ(PeekMessageNow(&m), 1);
  EXPECT_EQ(m.id, MsgCommand);
  // The focus changes between the two takes, so the key goes to front although back had the focus
  // when it was delivered.
  WindowSetFocus(front);  // what the command opened
  ASSERT_EQ(PeekMessageNow(&m), 1);
  EXPECT_EQ(m.id, MsgKeyDown);
  EXPECT_EQ(m.window, front);
}

// The popup menu uses up the key it takes: the character that follows goes
// nowhere.
TEST_F(InputTest, AKeyUsedUpTakesItsCharacterAlong) {
  WindowSetFocus(back);
  DeliverInput(InputEvent{InputKey, 0, 0, 0, 'S'});
  DeliverInput(InputEvent{InputText, 0, 0, 0, 's'});
  Message m;
  ASSERT_EQ(PeekMessageNow(&m), 1);
  // Has to come after the key is taken and before its character is; here the 's' is still waiting.
  UseUpKeyCharacter();
  DispatchPending();
  EXPECT_EQ(CountLogged(back, MsgChar), 0);
}

}  // namespace
