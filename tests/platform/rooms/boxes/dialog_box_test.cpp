/*
 * Checks dialogs from their resource bytes to their result: parsing templates, turning dialog
 * units into pixels, and running the dialog. DialogRun blocks until the dialog ends, so keys and
 * clicks are queued before it is called. The dialog is destroyed by the time it returns, so the
 * dialog procedures copy what the tests want to see into globals while it still exists. The run
 * fixture resets the log and the init switch before each test.
 */
#include "platform/rooms/boxes/dialog_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rooms/boxes/dialog_template.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"
#include "resources/resource_table.h"
#include "tests/platform/message_log.h"

namespace {

// What one template must hold once it is loaded. Width and height are in dialog units, not pixels.
struct TemplateCase {
  int id;
  int form;
  uint32_t style;
  uint32_t extendedStyle;
  int width;
  int height;
  const char* caption;
};

// The style bits that all three templates share; the table adds to them what each has of its own.
constexpr uint32_t Common = DialogStylePopup | DialogStyleVisible | DialogStyleCentre |
                            DialogStyleSetFont | DialogStyleSystemModal;

class DialogTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(DialogTemplates, CarryTheirFormStyleSizeCaptionAndFont) {
  const TemplateCase& c = GetParam();
  DialogTemplate t;
  ASSERT_EQ(LoadDialogTemplate(c.id, &t), 1);
  EXPECT_EQ(t.form, c.form);
  EXPECT_EQ(t.style, c.style);
  EXPECT_EQ(t.extendedStyle, c.extendedStyle);
  EXPECT_EQ(t.width, c.width);
  EXPECT_EQ(t.height, c.height);
  EXPECT_STREQ(t.caption, c.caption);
  EXPECT_STREQ(t.face, "MS Sans Serif");
  EXPECT_EQ(t.pointSize, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogTemplates,
    ::testing::Values(TemplateCase{173, DialogFormExtended, Common | DialogStyleModalFrame,
                                   DialogExtendedClientEdge, 189, 94, ""},
                      TemplateCase{174, DialogFormPlain, Common, 0, 189, 95, ""},
                      TemplateCase{175, DialogFormExtended,
                                   Common | DialogStyleModalFrame | DialogStyleCaption |
                                       DialogStyleSystemMenu,
                                   DialogExtendedClientEdge, 189, 94, "About Tallowmere Poker"}),
    [](const ::testing::TestParamInfo<TemplateCase>& param) {
      return "Template" + std::to_string(param.param.id);
    });

// The numbers just below and just above the three templates must be refused.
TEST(DialogTemplate, NoOtherDialogResourceExists) {
  DialogTemplate t;
  EXPECT_EQ(LoadDialogTemplate(172, &t), 0);
  EXPECT_EQ(LoadDialogTemplate(176, &t), 0);
}

// Template 175's bytes, damaged by a change.
std::vector<unsigned char> AboutBytes() {
  // A copy, so that a case can damage it without touching the resource that other tests load.
  const ResourceData data = FindResourceData(ResourceDialog, 175);
  return std::vector<unsigned char>(data.bytes, data.bytes + data.size);
}

// A named change to the bytes. The lambdas in the table capture nothing, so they convert to this
// plain function pointer.
struct DamageCase {
  const char* name;
  void (*damage)(std::vector<unsigned char>&);
};

class DamagedTemplates : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTemplates, AreRefused) {
  std::vector<unsigned char> bytes = AboutBytes();
  GetParam().damage(bytes);
  DialogTemplate t;
  // The size is passed after the damage, so a case that shortens or lengthens the bytes is parsed
  // with its true length. The bytes must fit exactly: one missing and one extra are both refused.
  EXPECT_EQ(ParseDialogTemplate(bytes.data(), static_cast<uint32_t>(bytes.size()), &t), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedTemplates,
    ::testing::
        Values(
            DamageCase{"Magic", [](std::vector<unsigned char>& b) { b[0] = 'X'; }},
            DamageCase{"Form", [](std::vector<unsigned char>& b) { b[4] = 2; }},
            DamageCase{"StyleBit", [](std::vector<unsigned char>& b) { b[7] = 1; }},
            DamageCase{"ExtendedBit", [](std::vector<unsigned char>& b) { b[10] = 2; }},
            DamageCase{"CaptionPastTheEnd", [](std::vector<unsigned char>& b) { b[20] = 200; }},
            DamageCase{"CaptionTooLong", [](std::vector<unsigned char>& b) { b[20] = 64; }},
            DamageCase{"Cut", [](std::vector<unsigned char>& b) { b.pop_back(); }},
            DamageCase{"Fixed", [](std::vector<unsigned char>& b) { b.resize(21); }},
            DamageCase{"TrailingByte", [](std::vector<unsigned char>& b) { b.push_back(0); }},
            DamageCase{
                "NoFace",
                [](std::vector<unsigned char>& b) {
                  // Takes off 13 bytes, as many as "MS Sans Serif" has letters, and then clears
                  // the last byte but one of what is left. The case stands for a template without
                  // a face name, not for one that is merely cut off.
                  b.resize(b.size() - 13);
                  b[b.size() - 2] = 0;
                }}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

TEST(DialogUnits, FollowTheFontsAverageWidthAndLineHeight) {
  int w = 0, h = 0;
  DialogUnitsToPixels(189, 94, "MS Sans Serif", 8, &w, &h);
  const FontSpec font{"MS Sans Serif", FontFamilySwiss, 11, FontWeightNormal, 0, 0, 0, 0};
  // The average letter width, rounded to the nearest pixel. 52 letters divided by 26 give twice
  // the average, and adding 1 before halving rounds it: a text of 338 pixels gives 13, then 14 / 2
  // = 7 for a true average of 6.5.
  const int baseX =
      (FontMeasureText(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52) / 26 + 1) /
      2;
  // A horizontal unit is a quarter of the average width and a vertical one an eighth of the line
  // height, rounded down. With a baseX of 6, 189 units would be 1134 / 4 = 283 pixels.
  EXPECT_EQ(w, 189 * baseX / 4);
  EXPECT_EQ(h, 94 * FontGetMetrics(font).height / 8);
  EXPECT_GT(w, 189);
  EXPECT_GT(h, 94);
  // A size of zero still gives one pixel each way, so a dialog does not end up with an empty
  // rectangle.
  DialogUnitsToPixels(0, 0, "MS Sans Serif", 8, &w, &h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
}

// A dialog procedure that records what it gets and ends the dialog on its
// commands, with the command id as the code.
std::vector<LoggedMessage> dialogLog;
// The dialog's outer rectangle as it is during MsgInitDialog; it cannot be asked for after
// DialogRun.
Rect rectAtInit{};
// When not 0, RecordingProc ends the dialog with 77 while it is still being initialised.
int endAtInit = 0;

intptr_t RecordingProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam) {
  dialogLog.push_back(LoggedMessage{dialog, message, wParam, lParam});
  if (message == MsgInitDialog) {
    WindowGetRect(dialog, &rectAtInit);
    if (endAtInit) DialogEnd(dialog, 77);
    // 1 says that the message was handled; the 0 at the end leaves the rest to the default
    // handling.
    return 1;
  }
  if (message == MsgCommand) {
    DialogEnd(dialog, static_cast<int>(wParam));
    return 1;
  }
  return 0;
}

// Counts in dialogLog, for whichever dialog got the message, while CountLogged looks at the
// owner's log.
int Logged(int id) {
  int n = 0;
  for (const LoggedMessage& m : dialogLog) n += m.id == id;
  return n;
}

class DialogRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    owner = OpenLoggedWindow(Rect{0, 0, 800, 600}, WindowPlain, "owner");
    Message m;
    while (PeekMessageNow(&m)) DispatchWindowMessage(m);
    // These globals outlive a test, so what the one before left in them is reset here.
    dialogLog.clear();
    endAtInit = 0;
  }
  void TearDown() override { HeadlessStop(); }
  PlatformWindow owner = 0;
};

// A failed load must leave no trace: the procedure is not called and the owner is not left
// disabled.
TEST_F(DialogRunTest, MissingTemplateRunsNothing) {
  EXPECT_EQ(DialogRun(999, "#test", owner, RecordingProc), -1);
  EXPECT_TRUE(dialogLog.empty());
  EXPECT_EQ(WindowIsEnabled(owner), 1);
}

TEST_F(DialogRunTest, EscapeGivesCancelAndEnterGivesOk) {
  // Each run needs its own key, queued before the call. The key becomes a MsgCommand, and
  // RecordingProc ends the dialog with that command's id.
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  EXPECT_EQ(DialogRun(173, "#test", owner, RecordingProc), DialogIdCancel);
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  EXPECT_EQ(DialogRun(173, "#test", owner, RecordingProc), DialogIdOk);
}

TEST_F(DialogRunTest, InitComesFirstWithTheTemplatesSizeCentredAndTheFrameOfItsStyle) {
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  PlatformWindow dialog = 0;
  DialogRun(173, "#test", owner, RecordingProc);
  ASSERT_FALSE(dialogLog.empty());
  EXPECT_EQ(dialogLog[0].id, MsgInitDialog);
  dialog = dialogLog[0].window;
  int w = 0, h = 0;
  DialogUnitsToPixels(189, 94, "MS Sans Serif", 8, &w, &h);
  EXPECT_EQ(rectAtInit.right - rectAtInit.left, w);
  EXPECT_EQ(rectAtInit.bottom - rectAtInit.top, h);
  // Centred on the 800 by 600 screen, which the owner fills as well.
  EXPECT_EQ(rectAtInit.left, (800 - w) / 2);
  EXPECT_EQ(rectAtInit.top, (600 - h) / 2);
  EXPECT_EQ(WindowExists(dialog), 0);
}

// The class name, frame and modality as seen from inside the loop.
std::string classSeen;
Rect clientSeen{};
// Starts at -1, so a dialog that was never painted fails the check for 0.
int ownerEnabledSeen = -1;
PlatformWindow ownerOfTest = 0;

// Looks at the dialog during its paint, when the frame is settled and the loop is running, and
// leaves the answers to RecordingProc.
intptr_t InspectingProc(PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam) {
  if (message == MsgPaint) {
    classSeen = WindowClassName(dialog);
    WindowGetClientRect(dialog, &clientSeen);
    ownerEnabledSeen = WindowIsEnabled(ownerOfTest);
  }
  return RecordingProc(dialog, message, wParam, lParam);
}

struct FrameCase {
  int id;
  int insetX;  // outer width minus client width
  int insetY;
};

// DialogRunTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class DialogFrames : public DialogRunTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DialogFrames, ClientAreaIsInsideTheTemplatesFrame) {
  ownerOfTest = owner;
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  DialogRun(GetParam().id, "#framed", owner, InspectingProc);
  int w = 0, h = 0;
  // Template 174 is 95 units high, the other two 94.
  DialogUnitsToPixels(189, GetParam().id == 174 ? 95 : 94, "MS Sans Serif", 8, &w, &h);
  EXPECT_EQ(classSeen, "#framed");
  EXPECT_EQ(clientSeen.right, w - GetParam().insetX);
  EXPECT_EQ(clientSeen.bottom, h - GetParam().insetY);
  // Disabled while the dialog ran, and enabled again after it.
  EXPECT_EQ(ownerEnabledSeen, 0);
  EXPECT_EQ(WindowIsEnabled(owner), 1);
}

// The insets count both sides, hence the factor 2. Template 175 has a caption, which takes from
// the height alone, and 174 has no frame, so its client area is the whole window.
INSTANTIATE_TEST_SUITE_P(Table, DialogFrames,
                         ::testing::Values(FrameCase{173, 2 * (FrameWidth + ClientEdgeWidth),
                                                     2 * (FrameWidth + ClientEdgeWidth)},
                                           FrameCase{174, 0, 0},
                                           FrameCase{
                                               175, 2 * (FrameWidth + ClientEdgeWidth),
                                               2 * (FrameWidth + ClientEdgeWidth) + CaptionHeight}),
                         [](const ::testing::TestParamInfo<FrameCase>& param) {
                           return "Template" + std::to_string(param.param.id);
                         });

TEST_F(DialogRunTest, EndedDuringInitNeverShows) {
  endAtInit = 1;
  // Compared after the run: an unchanged count shows that nothing at all was put on the screen.
  const int presents = HeadlessPresentCount();
  EXPECT_EQ(DialogRun(174, "#test", owner, RecordingProc), 77);
  EXPECT_EQ(Logged(MsgPaint), 0);
  EXPECT_EQ(HeadlessPresentCount(), presents);
  EXPECT_EQ(WindowIsEnabled(owner), 1);
}

// With nothing scripted the dialog could wait for ever. It gets a single MsgCommand instead and
// ends as if it had been cancelled.
TEST_F(DialogRunTest, ADialogNoInputCanReachIsCancelled) {
  EXPECT_EQ(DialogRun(174, "#test", owner, RecordingProc), DialogIdCancel);
  EXPECT_EQ(Logged(MsgCommand), 1);
}

TEST_F(DialogRunTest, SystemModalDialogRefusesInputToOtherWindows) {
  HeadlessQueueClick(HeadlessNext, 5, 5);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  MessageLog().clear();
  // No owner is passed, so the window named owner is not disabled as one; the click at (5, 5) is
  // refused because the template is system-modal.
  DialogRun(174, "#test", 0, RecordingProc);
  EXPECT_EQ(CountLogged(owner, MsgLeftButtonDown), 0);
}

// Left to the default handling, the erase fills the client area with the
// face colour.
TEST_F(DialogRunTest, DefaultEraseFillsWithTheFaceColour) {
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  uint32_t seen = 0;
  // The lambda has to become a plain function pointer and so cannot capture seen; it reaches it
  // through this static pointer, which is set before the run.
  static uint32_t* out;
  out = &seen;
  DialogRun(173, "#test", owner,
            [](PlatformWindow dialog, int message, intptr_t wParam, intptr_t lParam) -> intptr_t {
              // The key arrives while the dialog is still on the screen; Escape ends it only
              // afterwards. The pixel is taken from the middle, away from the frame.
              if (message == MsgKeyDown) {
                Rect r;
                WindowGetRect(dialog, &r);
                *out = HeadlessPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
              }
              return RecordingProc(dialog, message, wParam, lParam);
            });
  EXPECT_EQ(seen, 0xc0c0c0u);
}

}  // namespace
