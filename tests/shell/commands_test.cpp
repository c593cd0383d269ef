/*
 * Drives the whole program through its menu commands and checks game state, windows, boxes, sounds
 * and files. Each test first lays down a script of clicks, keys, commands and checks, and Run then
 * plays it and returns the exit code. The checks run in their place in the script, so they see the
 * program between two steps. Lines after Run see what is left once it has ended.
 */
#include "shell/commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data_folder.h"
#include "platform/rooms/help/help_viewer.h"
#include "platform/window_frame.h"
#include "services/main_window.h"
#include "tests/shell/program_fixture.h"
#include "view/table_artwork.h"

namespace {

// At file scope because the observer is a plain function; SetUp clears it, as the count would
// otherwise run on from test to test.
int choosersOpened = 0;
void CountChooser(const ChooserView&) { ++choosersOpened; }

class CommandsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    choosersOpened = 0;
    SetFileChooserObserver(CountChooser);
  }

  // Where a game that has not been given a name is saved.
  std::filesystem::path Untitled() const { return startDir / "Untitled.dmr"; }
};

TEST_F(CommandsTest, QuitAsksNothingAndSavesNothing) {
  Desktop(800, 600);
  SkipSplash();
  // The bet leaves an unsaved change, so a program that asked before quitting would show a box
  // here.
  Press(BetOneButton);
  Command(CommandQuit);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(HeadlessBoxCount(), 0);
  // The table's artwork has been released by the time Run returns.
  EXPECT_EQ(TableBitmap, NoId);
  EXPECT_TRUE(std::filesystem::is_empty(startDir));
}

TEST_F(CommandsTest, NewStartsAFreshGameWithoutAskingAlsoWithUnsavedChanges) {
  Desktop(800, 600);
  SkipSplash();
  PlayHand();
  Press(BetOneButton);
  // Makes sure there is a change and a counted hand to lose; otherwise the checks after New would
  // prove little.
  Check([] {
    ASSERT_EQ(GameModified, 1);
    ASSERT_EQ(Game.stats[HandStatsTotal], 1);
  });
  Command(CommandNew);
  Check([] {
    EXPECT_EQ(HeadlessBoxCount(), 0);
    EXPECT_EQ(GameModified, 0);
    EXPECT_EQ(Game.credits, 1000);
    EXPECT_EQ(Game.stats[HandStatsTotal], 0);
    EXPECT_EQ(SoundIds().back(), 133);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

struct ScreenCommand {
  const char* name;
  int id;
  const char* className;
};

class ScreenCommands : public CommandsTest, public ::testing::WithParamInterface<ScreenCommand> {};

// The same click that closes the screen must not also act on the table below, so the bet stays 0
// and the table looks new.
TEST_P(ScreenCommands, OpenTheirScreenUntilAClick) {
  Desktop(800, 600);
  SkipSplash();
  Command(GetParam().id);
  Check([this] { EXPECT_EQ(TopClass(), GetParam().className); });
  LeftClick(400, 300);
  Check([] {
    EXPECT_EQ(TopClass(), "Tallowmere Poker v1.0");
    EXPECT_EQ(Game.bet, 0);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenCommands,
                         ::testing::Values(ScreenCommand{"HintCard", CommandHintCard, "#hint"},
                                           ScreenCommand{"GameStats", CommandGameStats, "#stats"},
                                           ScreenCommand{"About", CommandAbout, "#about"}),
                         [](const ::testing::TestParamInfo<ScreenCommand>& param) {
                           // Names each case after its screen, which makes it readable in the
                           // test's name.
                           return param.param.name;
                         });

TEST_F(CommandsTest, TheAboutScreenClosesByItsCaptionsCloseBox) {
  Desktop(800, 600);
  SkipSplash();
  Command(CommandAbout);
  // The About window, 431 pixels wide, is centred on the desktop.
  const int left = (800 - 431) / 2;
  // The 254 is the height without the caption, so the caption is added before centring. The left
  // edge is (800 - 431) / 2 = 184, rounded down.
  const int top = (600 - (254 + CaptionHeight)) / 2;
  const Rect box = WindowCloseBoxRect(WindowCaptioned | WindowCloseBox, 431);
  Check([left, top] {
    const PlatformWindow about = WindowFindByClass("#about");
    ASSERT_NE(about, 0);
    Rect r;
    WindowGetRect(about, &r);
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
  });
  // The close box's rectangle is relative to the window, so the window's corner is added to reach
  // the desktop point.
  LeftClick(left + (box.left + box.right) / 2, top + (box.top + box.bottom) / 2);
  Check([] {
    EXPECT_EQ(WindowFindByClass("#about"), 0);
    EXPECT_EQ(Game.bet, 0);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, TheStatisticsAfterThreeHandsCountThem) {
  Desktop(800, 600);
  SkipSplash();
  PlayHand();
  PlayHand();
  PlayHand();
  Command(CommandGameStats);
  Check([] {
    EXPECT_EQ(TopClass(), "#stats");
    EXPECT_EQ(Game.stats[HandStatsTotal], 3);
    int counted = 0;
    // Each hand counts under exactly one rank, losing hands included, so the ranks add up to the
    // total.
    for (int rank = 0; rank < HandRankCount; ++rank) counted += Game.stats[rank];
    EXPECT_EQ(counted, 3);
  });
  Key(KeyEscape);
  Quit();
  EXPECT_EQ(Run(), 0);
}

// The arguments of Preferences are auto hold and then sound, and both options start on. The file
// is read while the program still runs, so a write put off until quitting would fail.
TEST_F(CommandsTest, TheOptionsFlipAndRewriteThePreferencesAtOnce) {
  Desktop(800, 600);
  SkipSplash();
  Command(CommandAutoHold);
  Check([this] {
    EXPECT_EQ(Game.autoHold, 0);
    EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(0, 1));
  });
  Command(CommandSound);
  Check([this] {
    EXPECT_EQ(Game.soundOn, 0);
    EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(0, 0));
  });
  // Sound off silences the next sounds.
  Press(BetOneButton);
  Check([] {
    EXPECT_EQ(Game.bet, 1);
    // 133 was played before sound went off; the bet made since has added nothing.
    EXPECT_TRUE(SoundIds() == std::vector<int>{133});
  });
  Command(CommandSound);
  Command(CommandAutoHold);
  Press(BetOneButton);
  Check([this] {
    EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(1, 1));
    // The second bet, made with sound on again, adds its 129.
    EXPECT_TRUE(SoundIds() == (std::vector<int>{133, 129}));
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, MinimizeMinimisesTheMainWindow) {
  Desktop(800, 600);
  SkipSplash();
  Command(CommandMinimize);
  Check([] {
    EXPECT_EQ(WindowIsMinimized(MainWindowHandle), 1);
    EXPECT_EQ(FocusLost, 1);
    EXPECT_EQ(HeadlessDesktopMinimized(), 1) << "the desktop's window is iconified too";
  });
  Command(CommandQuit);
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, SaveWritesTheGameWithoutAChooser) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Command(CommandSave);
  Check([this] {
    // An unnamed game goes straight to its default file name without a question.
    EXPECT_EQ(choosersOpened, 0);
    EXPECT_EQ(std::filesystem::file_size(Untitled()), 304u);
    EXPECT_EQ(GameModified, 0);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, SaveAsAsksForTheName) {
  Desktop(800, 600);
  SkipSplash();
  Command(CommandSaveAs);
  // Characters arrive as text events, apart from key events; Enter then confirms the name. The
  // chooser's result gets the ".dmr" that was not typed.
  for (char c : std::string("mine")) Event(HeadlessText, c);
  Key(KeyEnter);
  Check([this] {
    EXPECT_EQ(choosersOpened, 1);
    EXPECT_EQ(std::filesystem::file_size(startDir / "mine.dmr"), 304u);
    EXPECT_EQ(std::filesystem::path(Game.fileName).filename(), "mine.dmr");
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, OpenWithNoUnsavedChangeAsksNothing) {
  Desktop(800, 600);
  SkipSplash();
  Command(CommandOpen);
  // Closes the chooser, which opens at once because nothing has changed since the start.
  Key(KeyEscape);
  Check([] {
    EXPECT_EQ(HeadlessBoxCount(), 0);
    EXPECT_EQ(choosersOpened, 1);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, OpenAnsweredCancelDoesNothing) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Command(CommandOpen);
  // Here Escape goes to the save question, which the bet brought up, and answers Cancel; no
  // chooser follows.
  Key(KeyEscape);
  Check([this] {
    ASSERT_EQ(HeadlessBoxCount(), 1);
    EXPECT_STREQ(HeadlessBoxAt(0)->text,
                 "Do you want to save the current game before opening a new one?");
    EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerCancel);
    EXPECT_EQ(choosersOpened, 0);
    EXPECT_EQ(GameModified, 1);
    EXPECT_FALSE(std::filesystem::exists(Untitled()));
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, OpenAnsweredNoOpensWithoutSaving) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Command(CommandOpen);
  Key('N');
  // 'N' has answered the question, so this Escape closes the chooser and the running game keeps
  // its bet.
  Key(KeyEscape);
  Check([this] {
    EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerNo);
    EXPECT_EQ(choosersOpened, 1);
    EXPECT_FALSE(std::filesystem::exists(Untitled()));
    EXPECT_EQ(Game.bet, 1);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, OpenAnsweredYesSavesFirstThenOpensTheChosenGame) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Command(CommandOpen);
  Key('Y');
  // The character the key types comes with it, and is used up with it.
  Event(HeadlessText, 'y');
  // The name field is selected: typing replaces it.
  for (char c : std::string("Untitled.dmr")) Event(HeadlessText, c);
  Key(KeyEnter);
  Check([this] {
    EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerYes);
    EXPECT_EQ(choosersOpened, 1);
    EXPECT_EQ(std::filesystem::file_size(Untitled()), 304u);
    EXPECT_EQ(GameModified, 0);
    EXPECT_EQ(Game.bet, 1);
    // One coin of the 1000 is on the table. The game just saved is the one opened again, so bet,
    // credits and table must all come back.
    EXPECT_EQ(Game.credits, 999);
    ExpectTableAfterBetOne();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, OpenAnsweredYesWhoseSaveFailsOpensNothing) {
  // A folder where the file should go: the save cannot replace it.
  std::filesystem::create_directory(Untitled());
  Desktop(800, 600);
  SkipSplash();
  Press(BetOneButton);
  Command(CommandOpen);
  Key('Y');
  // The notice of the failed save.
  Key(KeyEnter);
  Check([this] {
    EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerYes);
    // The question is box 0 and the notice of the failed save box 1.
    EXPECT_GE(HeadlessBoxCount(), 2);
    EXPECT_STREQ(HeadlessBoxAt(1)->caption, "Attention!");
    EXPECT_EQ(choosersOpened, 0);
    // A failed save must leave the game marked as changed, and the chooser stays shut so that the
    // game is not replaced.
    EXPECT_EQ(GameModified, 1);
    EXPECT_TRUE(std::filesystem::is_directory(Untitled()));
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(CommandsTest, HelpOpensTheViewerOnItsContentsAndItClosesAtQuit) {
  Desktop(800, 600);
  SkipSplash();
  Command(CommandHelp);
  Check([] {
    EXPECT_NE(HelpWindow(), 0);
    EXPECT_EQ(HeadlessBoxCount(), 0);
  });
  // Quits with the viewer still open, so its window has to go with the program.
  Command(CommandQuit);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(HelpWindow(), 0);
}

TEST_F(CommandsTest, AMissingHelpFileIsReportedAndTheGameGoesOn) {
  const std::filesystem::path empty = root / "no-help";
  std::filesystem::create_directory(empty);
  // Points the program at a folder without the help file before it starts.
  SetDataFolder(empty.c_str());
  Desktop(800, 600);
  SkipSplash();
  Command(CommandHelp);
  // Dismisses the error box; the bet that follows shows that the game still takes input.
  Key(KeyEnter);
  Press(BetOneButton);
  Check([] {
    EXPECT_EQ(HelpWindow(), 0);
    ASSERT_EQ(HeadlessBoxCount(), 1);
    EXPECT_NE(std::string(HeadlessBoxAt(0)->text).find("Dustmoor_se.HLP"), std::string::npos)
        << HeadlessBoxAt(0)->text;
    EXPECT_EQ(Game.bet, 1);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
  // The data folder setting outlives the test, so it is undone for those that follow.
  SetDataFolder(nullptr);
}

TEST_F(CommandsTest, OtherCommandIdsDoNothing) {
  Desktop(800, 600);
  SkipSplash();
  // Ids that belong to no menu item must pass without a box, a closed window or a changed table.
  Command(40000);
  Command(40036);
  Command(40101);
  Check([] {
    EXPECT_EQ(HeadlessBoxCount(), 0);
    EXPECT_EQ(WindowExists(MainWindowHandle), 1);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
