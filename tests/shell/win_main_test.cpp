/*
 * Runs the whole program from WinMain on a headless desktop and checks its start-up, its idle loop
 * and the ways it ends. The tests queue a script of inputs and checks first and then start the
 * program, which returns when it ends; checks in the script see the running program, and those
 * after it see what it left behind. Queued checks share one list and are taken from its front, so
 * they must be queued in the order in which they are to run.
 */
#include "shell/win_main.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/rooms/help/help_viewer.h"
#include "platform/palette.h"
#include "services/main_window.h"
#include "services/pointer_input.h"
#include "shell/dialog_screens.h"
#include "tests/shell/program_fixture.h"
#include "toolkit/shared_palette.h"
#include "view/table_artwork.h"

namespace {

class WinMainTest : public ProgramTest {
 protected:
  // Like Check, but at a given time of the virtual clock. The queued call runs whichever check is
  // first in the shared list, so a check for 4999 ms has to be queued before one for 6200 ms.
  static void CheckAt(uint32_t time, std::function<void()> check) {
    program_test::PendingChecks().push_back(std::move(check));
    ASSERT_TRUE(HeadlessQueueCall(time, program_test::RunNextCheck));
  }

  void WritePreferences(const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(configHome / "tallowmere-poker");
    std::ofstream out(PreferencesPath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(WinMainTest, FirstStartShowsTheSplashFiveSecondsThenTheNewGameTable) {
  Desktop(800, 600);
  const uint32_t start = ClockNowMs();
  CheckAt(start + 4999, [this] {
    EXPECT_EQ(TopClass(), "#splash");
    EXPECT_EQ(MainWindowId, FirstWindowId);
    EXPECT_NE(MainWindowHandle, 0);
    // The window over the desktop is black; nothing of the table yet.
    EXPECT_EQ(HeadlessPixel(0, 0), 0u);
    EXPECT_EQ(HeadlessPixel(799, 599), 0u);
    EXPECT_EQ(Game.phase, PhaseNoTable);
    EXPECT_TRUE(SoundIds().empty());
    EXPECT_FALSE(std::filesystem::exists(PreferencesPath()));
  });
  // The splash takes 5000 ms and the new game's pause another 1200, so the table is complete at
  // 6200 ms.
  CheckAt(start + 6200, [this, start] {
    EXPECT_EQ(TopClass(), "Tallowmere Poker v1.0");
    ASSERT_EQ(HeadlessSoundCount(), 1);
    EXPECT_EQ(HeadlessSoundAt(0)->id, 133);
    EXPECT_EQ(HeadlessSoundAt(0)->time - start, 5000u);
    EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(1, 1));
    EXPECT_EQ(Game.phase, PhaseBetting);
    EXPECT_EQ(PointerCoordinateMode, 2);
    EXPECT_NE(PopupMenu, 0);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(BoxTexts() == std::vector<std::string>{"Do you want to Quit now?"});
}

TEST_F(WinMainTest, TheSplashIsTheFirstPictureShownAllAtOnce) {
  Desktop(800, 600);
  const int before = HeadlessPresentCount();
  CheckAt(ClockNowMs() + 1, [this, before] {
    EXPECT_EQ(TopClass(), "#splash");
    // The desktop, the window's erase and the dialog's frame were composed
    // but not shown: one present, of the whole screen with the splash.
    EXPECT_EQ(HeadlessPresentCount() - before, 1);
    const Rect shown = HeadlessLastPresent();
    EXPECT_EQ(shown.left, 0);
    EXPECT_EQ(shown.top, 0);
    EXPECT_EQ(shown.right, 800);
    EXPECT_EQ(shown.bottom, 600);
    EXPECT_NE(HeadlessPixel(400, 300), 0u);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

// Escape is taken without any time passing, so the sound falls exactly on the start and the clock
// then moves by the 1200 ms of the pause alone.
TEST_F(WinMainTest, TheFirstInputReachesTheSplashAndEscapeClosesIt) {
  Desktop(800, 600);
  const uint32_t start = ClockNowMs();
  SkipSplash();
  Check([start] {
    // The new game's pause follows at once.
    EXPECT_EQ(ClockNowMs() - start, 1200u);
    EXPECT_EQ(HeadlessSoundAt(0)->time, start);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(WinMainTest, AClickOnTheSplashClosesItAndReachesNothingBeneath) {
  Desktop(800, 600);
  const uint32_t start = ClockNowMs();
  LeftClick(400, 300);
  Check([start] {
    EXPECT_LT(ClockNowMs() - start, 1300u);
    // An unmodified game and a new game's table show that the click went no further than the
    // splash.
    EXPECT_EQ(GameModified, 0);
    EXPECT_EQ(WindowFindByClass("#splash"), 0);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(WinMainTest, EnterDoesNotCloseTheSplash) {
  Desktop(800, 600);
  const uint32_t start = ClockNowMs();
  Key(KeyEnter);
  CheckAt(start + 4999, [] { EXPECT_EQ(TopClass(), "#splash"); });
  CheckAt(start + 6200, [] { EXPECT_EQ(TopClass(), "Tallowmere Poker v1.0"); });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(WinMainTest, WithSoundOffInThePreferencesNoSoundIsHeardAtAll) {
  WritePreferences(Preferences(1, 0));
  Desktop(800, 600);
  SkipSplash();
  PlayHand();
  Check([] {
    EXPECT_EQ(Game.soundOn, 0);
    // One counted hand shows that play really took place, so the empty sound list is not due to an
    // idle script.
    EXPECT_EQ(Game.stats[HandStatsTotal], 1);
    EXPECT_TRUE(SoundIds().empty());
  });
  Quit();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(1, 0));
}

TEST_F(WinMainTest, ThePreferencesFileIsWrittenAtEveryStart) {
  // Twelve bytes are on disk before the start and eight after it: the four extra ones are gone,
  // while the auto hold value 5 is kept as it was.
  std::vector<unsigned char> longer = Preferences(5, 1);
  longer.insert(longer.end(), {9, 9, 9, 9});
  WritePreferences(longer);
  Desktop(800, 600);
  SkipSplash();
  Quit();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(5, 1));
}

TEST_F(WinMainTest, EscapeAnsweredNoLeavesEverythingAndYesQuitsWithCodeZero) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Key(KeyEscape);
  Key('N');
  Check([] {
    EXPECT_EQ(HeadlessBoxCount(), 1);
    EXPECT_STREQ(HeadlessBoxAt(0)->caption, "Attention...");
    EXPECT_STREQ(HeadlessBoxAt(0)->text, "Do you want to Quit now?");
    EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerNo);
    EXPECT_EQ(Game.bet, 1);
    EXPECT_NE(TableBitmap, NoId);
    EXPECT_NE(SharedPalette, nullptr);
    ExpectTableAfterBetOne();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
  // The first question was answered No in the script, so Quit's own question is the second box,
  // index 1.
  EXPECT_EQ(HeadlessBoxAt(1)->answer, AnswerYes);
  EXPECT_EQ(TableBitmap, NoId);
  EXPECT_EQ(SharedPalette, nullptr);
  EXPECT_EQ(WindowExists(MainWindowHandle), 0);
  EXPECT_EQ(PopupMenu, 0);
  // Nothing is saved at quit.
  EXPECT_TRUE(std::filesystem::is_empty(startDir));
}

TEST_F(WinMainTest, ACloseRequestFromOutsideTakesTheShortPath) {
  Desktop(800, 600, 8);
  SkipSplash();
  Check([] { SendWindowMessage(MainWindowHandle, MsgClose, 0, 0); });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(HeadlessBoxCount(), 0);
  EXPECT_EQ(WindowExists(MainWindowHandle), 0);
  EXPECT_EQ(PopupMenu, 0);
  // Neither the artwork nor the palette was freed: the end of the process
  // releases them.
  EXPECT_NE(TableBitmap, NoId);
  EXPECT_NE(SharedPalette, nullptr);
}

TEST_F(WinMainTest, ACloseRequestDuringTheSplashEndsTheProgramThere) {
  Desktop(800, 600);
  // One second in, the splash is still up. The start-up must not go on after the close, so the new
  // game's sound and table never come.
  CheckAt(ClockNowMs() + 1000, [] { SendWindowMessage(MainWindowHandle, MsgClose, 0, 0); });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(HeadlessBoxCount(), 0);
  EXPECT_EQ(WindowFindByClass("#splash"), 0);
  EXPECT_TRUE(SoundIds().empty());
  EXPECT_EQ(Game.phase, PhaseNoTable);
}

TEST_F(WinMainTest, WhenNoInputCanArriveTheWindowIsClosed) {
  Desktop(800, 600);
  // No Quit follows: once the script is used up, the program must end by itself for Run to return.
  SkipSplash();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(WindowExists(MainWindowHandle), 0);
}

TEST_F(WinMainTest, TheIdleLoopWaitsForInputInsteadOfSpinning) {
  Desktop(800, 600);
  SkipSplash();
  // Only a loop that waits lets the virtual clock reach the next input.
  const uint32_t later = ClockNowMs() + 60000;
  ASSERT_TRUE(HeadlessQueueKey(later, KeyEscape));
  Key('Y');
  EXPECT_EQ(Run(), 0);
  // The signed difference also holds when the 32-bit clock wraps: with `later` at 0xFFFFFFF0 and
  // the clock at 0x10 it is 32, where a plain comparison of the two would fail.
  EXPECT_GE(static_cast<int32_t>(ClockNowMs() - later), 0);
}

TEST_F(WinMainTest, AMainWindowThatCannotOpenEndsTheProgramWithCodeOne) {
  Desktop(800, 600);
  // With MaxWindows windows in place there is no slot left for the main window, so tb_OpenWindow
  // fails.
  for (int i = 0; i < MaxWindows; ++i) {
    ASSERT_NE(WindowCreate(WindowSpec{"filler", "", Rect{0, 0, 10, 10}, nullptr, 0, 0, 0}), 0);
  }
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_STREQ(HeadlessBoxAt(0)->caption, "Error...");
  EXPECT_STREQ(HeadlessBoxAt(0)->text, "Failed to create Window! (tb_OpenWindow)");
  EXPECT_EQ(MainWindowId, NoId);
  EXPECT_TRUE(SoundIds().empty());
  EXPECT_FALSE(std::filesystem::exists(PreferencesPath()));
  // The report was expected: a fresh desktop forgets it for the fixture.
  ASSERT_TRUE(HeadlessStart(800, 600, 24));
}

TEST_F(WinMainTest, StartedMinimisedTheStartUpStillRunsToItsEnd) {
  Desktop(800, 600);
  SkipSplash();
  Check([this] {
    EXPECT_EQ(WindowIsMinimized(MainWindowHandle), 1);
    EXPECT_EQ(Game.phase, PhaseBetting);
    EXPECT_EQ(TableLayout, Layout800);
    EXPECT_NE(TableBitmap, NoId);
    EXPECT_NE(PopupMenu, 0);
    EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(1, 1));
  });
  // A minimised window takes no keys: the command quits.
  Command(40001);
  // Called directly because Run starts the program with ShowNormal.
  EXPECT_EQ(WinMain(1, 0, "", ShowMinimized), 0);
}

TEST_F(WinMainTest, ASecondStartRestoresTheMinimisedCopyAndOpensNothing) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Command(40103);
  static int secondExit = -1;
  // The initialiser of a static runs once per process, so a repeated test needs this assignment.
  secondExit = -1;
  Check([] {
    ASSERT_EQ(WindowIsMinimized(MainWindowHandle), 1);
    const uint32_t before = ClockNowMs();
    const PlatformWindow main = MainWindowHandle;
    // Starts the program a second time from inside the first, in the same process. It has to find
    // the running copy and return before a splash or a pause can move the clock.
    secondExit = WinMain(1, 0, "", ShowNormal);
    EXPECT_EQ(ClockNowMs(), before);
    EXPECT_EQ(MainWindowHandle, main);
    EXPECT_EQ(WindowFindByClass("#splash"), 0);
  });
  Check([] {
    EXPECT_EQ(secondExit, 0);
    EXPECT_EQ(WindowIsMinimized(MainWindowHandle), 0);
    EXPECT_EQ(HeadlessDesktopMinimized(), 0) << "the desktop's window is restored too";
    EXPECT_EQ(WindowFocus(), MainWindowHandle);
    EXPECT_EQ(FocusLost, 0);
    EXPECT_EQ(Game.bet, 1);
    EXPECT_EQ(TopClass(), "Tallowmere Poker v1.0");
    ExpectTableAfterBetOne();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

// The palette step builds the shared palette from picture 174's colours.
bool PaletteIsPicture174s() {
  // No palette counts as no match, so an EXPECT_FALSE on the result also passes when there is
  // none.
  if (SharedPalette == nullptr) return false;
  const ResourceData data = FindResourceData(ResourcePicture, 174);
  const unsigned char* table = data.bytes + 40;
  // Half of the static entries lie at either end of the palette and are skipped. The picture's
  // table begins at the first entry after the lower half, hence the offset in its index.
  for (int i = PaletteStaticCount / 2; i < PaletteSize - PaletteStaticCount / 2; ++i) {
    const unsigned char* c = table + 4 * (i - PaletteStaticCount / 2);
    const PaletteEntry& e = SharedPalette[i];
    // Table entries are four bytes in the order blue, green, red; the fourth is not compared.
    if (e.red != c[2] || e.green != c[1] || e.blue != c[0]) return false;
  }
  return true;
}

TEST_F(WinMainTest, OnAnEightBitDisplayThePaletteStepRunsBeforeTheSplash) {
  Desktop(800, 600, 8);
  CheckAt(ClockNowMs() + 100, [] {
    EXPECT_EQ(TopClass(), "#splash");
    EXPECT_TRUE(PaletteIsPicture174s());
  });
  Key(KeyEscape);
  Check([] { EXPECT_TRUE(TableIsShown()); });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(WinMainTest, OnATrueColourDisplayThereIsNoPaletteStep) {
  Desktop(800, 600, 24);
  CheckAt(ClockNowMs() + 100, [] {
    EXPECT_EQ(TopClass(), "#splash");
    EXPECT_EQ(SharedPalette, nullptr);
  });
  Key(KeyEscape);
  // A palette may exist by now, but it must not hold picture 174's colours.
  Check([] { EXPECT_FALSE(PaletteIsPicture174s()); });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(WinMainTest, ASwitchToEightBitsKeepsThePaletteMadeAtStartUp) {
  Desktop(800, 600, 8);
  SkipSplash();
  static const PaletteEntry* made = nullptr;
  Check([] {
    made = SharedPalette;
    EXPECT_TRUE(PaletteIsPicture174s());
  });
  // Away from eight bits and back, to see that the return keeps the palette: the same pointer
  // means it was not replaced.
  Event(HeadlessDisplayChange, 800, 600, 24);
  Event(HeadlessDisplayChange, 800, 600, 8);
  Check([] {
    EXPECT_EQ(SharedPalette, made);
    EXPECT_TRUE(PaletteIsPicture174s());
    EXPECT_TRUE(TableIsShown());
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(WinMainTest, ASwitchToEightBitsFromTrueColourMakesNoSecondPalette) {
  Desktop(800, 600, 24);
  SkipSplash();
  static const PaletteEntry* made = nullptr;
  // A copy of the contents is kept beside the pointer, because an equal pointer alone would not
  // show entries that were changed in place.
  static PaletteEntry entries[PaletteSize];
  Check([] {
    made = SharedPalette;
    ASSERT_NE(made, nullptr);
    std::memcpy(entries, made, sizeof entries);
  });
  Event(HeadlessDisplayChange, 800, 600, 8);
  Check([] {
    EXPECT_EQ(SharedPalette, made);
    EXPECT_EQ(std::memcmp(SharedPalette, entries, sizeof entries), 0);
    EXPECT_FALSE(PaletteIsPicture174s());
    EXPECT_TRUE(TableIsShown());
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
