/*
 * Runs the whole program on a headless desktop and checks how its main window answers keys,
 * clicks, menu commands, and changes of focus and display. A test body only queues its script;
 * nothing is played until Run, and the queued checks are carried out inside that call, between the
 * inputs around them. State must therefore be read within a Check, since the same line placed
 * directly in the body would see the program before it started. Each script ends with Quit, which
 * lets Run return 0.
 */
#include "shell/main_window_proc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/main_window.h"
#include "tests/shell/program_fixture.h"

namespace {

class MainWindowProcTest : public ProgramTest {};

// The state of a menu item, read without changing it.
int ItemChecked(int id) {
  // The setter returns the former state, so writing 0 reads the mark and the second call puts it
  // back. Without that call the check itself would clear the mark for the rest of the script.
  const int was = MenuSetChecked(PopupMenu, id, 0);
  MenuSetChecked(PopupMenu, id, was);
  return was;
}

int ItemGrayed(int id) {
  const int was = MenuSetGrayed(PopupMenu, id, 0);
  MenuSetGrayed(PopupMenu, id, was);
  return was;
}

TEST_F(MainWindowProcTest, F1AndARightClickOpenTheSameMenuAtThePointer) {
  Desktop(800, 600);
  SkipSplash();
  // F1 carries no position of its own, so the pointer is first put at a known place. The right
  // click further down brings its own point.
  Move(300, 200);
  Key(KeyF1);
  Key(KeyEscape);
  Check([] {
    EXPECT_EQ(OpenMenus(), 1);
    EXPECT_EQ(MenuPoint().x, 300);
    EXPECT_EQ(MenuPoint().y, 200);
    EXPECT_EQ(MenuTracked(), 0);
  });
  RightClick(500, 250);
  Key(KeyEscape);
  Check([] {
    // The count runs on through the whole script, so the second opening makes it 2.
    EXPECT_EQ(OpenMenus(), 2);
    EXPECT_EQ(MenuPoint().x, 500);
    EXPECT_EQ(MenuPoint().y, 250);
    // Nothing was asked: Escape closed the menu, not the program.
    EXPECT_EQ(HeadlessBoxCount(), 0);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, CheckMarksAndTheGreyedSaveFollowTheFlags) {
  Desktop(800, 600);
  SkipSplash();
  RightClick(400, 300);
  Key(KeyEscape);
  Check([] {
    EXPECT_EQ(ItemChecked(40034), 1);
    EXPECT_EQ(ItemChecked(40035), 1);
    EXPECT_EQ(ItemGrayed(40030), 1);
    EXPECT_EQ(ItemGrayed(40031), 0);
  });
  // Both marks start at 1, so one command each turns them off, and the preferences file then holds
  // eight zero bytes. The bet is what makes item 40030 available.
  Command(40034);
  Command(40035);
  Press(BetOneButton);
  RightClick(400, 300);
  Key(KeyEscape);
  Check([this] {
    EXPECT_EQ(ItemChecked(40034), 0);
    EXPECT_EQ(ItemChecked(40035), 0);
    EXPECT_EQ(ItemGrayed(40030), 0);
    EXPECT_EQ(ItemGrayed(40031), 0);
    EXPECT_EQ(ReadBytes(PreferencesPath()), Preferences(0, 0));
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, AnItemChosenFromTheMenuArrivesAsItsCommand) {
  Desktop(800, 600);
  SkipSplash();
  RightClick(400, 300);
  // Down to Options, into it, and Show Game Stats by its access letter.
  Key(KeyDown);
  Key(KeyDown);
  Key(KeyRight);
  Key('G');
  Check([] { EXPECT_EQ(TopClass(), "#stats"); });
  // The click closes the statistics screen, and the main window is again the topmost one at the
  // centre.
  LeftClick(400, 300);
  Check([] { EXPECT_EQ(TopClass(), "Tallowmere Poker v1.0"); });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, ALeftClickIsIgnoredWhileTheFocusIsAwayButARightClickIsNot) {
  Desktop(800, 600);
  SkipSplash();
  Event(HeadlessFocusOut);
  Press(BetOneButton);
  Check([] {
    EXPECT_EQ(FocusLost, 1);
    EXPECT_EQ(Game.bet, 0);
    EXPECT_EQ(GameModified, 0);
    // Sound 133 is the one from the start of the game; the ignored click added none.
    EXPECT_TRUE(SoundIds() == std::vector<int>{133});
  });
  RightClick(400, 300);
  // A click beside the menu closes it; keys go to no window meanwhile.
  LeftClick(20, 20);
  Check([] {
    EXPECT_EQ(OpenMenus(), 1);
    EXPECT_EQ(Game.bet, 0);
  });
  Event(HeadlessFocusIn);
  // The same click as before, now with the focus back, takes the bet from 0 to 1, which shows that
  // the focus alone made the difference.
  Press(BetOneButton);
  Check([] {
    EXPECT_EQ(FocusLost, 0);
    EXPECT_EQ(Game.bet, 1);
    ExpectTableAfterBetOne();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, ADisplayChangeMidHandLaysTheTableOutAgainIn640AndBack) {
  Desktop(800, 600);
  SkipSplash();
  Press(BetMaxButton);
  // Static, so that lambdas without a capture can share it: the first check fills it and the later
  // ones compare with it. The deal is not known in advance, so it has to be noted while the
  // program runs.
  static CardCode dealt[CardPlaceCount];
  Check([] {
    ASSERT_EQ(Game.phase, PhaseDrawing);
    for (int place = 0; place < CardPlaceCount; ++place) dealt[place] = Game.cards[place];
  });
  Event(HeadlessDisplayChange, 640, 480, 24);
  Check([] {
    Rect r;
    WindowGetRect(MainWindowHandle, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);
    EXPECT_EQ(TableLayout, Layout640);
    EXPECT_EQ(Game.phase, PhaseDrawing);
    for (int place = 0; place < CardPlaceCount; ++place) {
      EXPECT_EQ(Game.cards[place], dealt[place]);
      EXPECT_TRUE(ShowsCard(place, dealt[place])) << "place " << place;
      // Which cards are held depends on the deal, so a marker is asked for only where the game has
      // set one.
      if (Game.held[place]) {
        EXPECT_TRUE(ShowsHoldMarker(place)) << "place " << place;
      }
    }
    EXPECT_TRUE(ShowsButton(DealDrawButton, ButtonUp));
  });
  Event(HeadlessDisplayChange, 800, 600, 24);
  Check([] {
    EXPECT_EQ(TableLayout, Layout800);
    for (int place = 0; place < CardPlaceCount; ++place) {
      EXPECT_TRUE(ShowsCard(place, dealt[place])) << "place " << place;
      if (Game.held[place]) {
        EXPECT_TRUE(ShowsHoldMarker(place)) << "place " << place;
      }
    }
  });
  // Press takes its point from the 800 x 600 layout, so the draw has to wait until the display is
  // back at that size.
  Press(DealDrawButton);
  Check([] {
    EXPECT_EQ(Game.phase, PhaseBetting);
    // One hand, counted once, although the table was laid out twice in the middle of it.
    EXPECT_EQ(Game.stats[HandStatsTotal], 1);
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, AfterADisplayChangeTheStripsBesideASmallerTableAreBlack) {
  Desktop(1024, 768);
  SkipSplash();
  // Inside the table at 1024 x 768, outside it at 900 x 700.
  Check([] {
    // The 800-pixel table is centred: (1024 - 800) / 2 = 112. At 900 x 700 both margins are 50, so
    // the table ends at x = 850 and y = 650, where the strips begin. The lit pixel at x = 870
    // shows that old table pixels would be left there if the strip were not painted.
    EXPECT_EQ(TableOriginX(), 112);
    EXPECT_NE(HeadlessPixel(870, 300), 0u);
  });
  Event(HeadlessDisplayChange, 900, 700, 24);
  Check([] {
    EXPECT_EQ(TableOriginX(), 50);
    EXPECT_EQ(TableOriginY(), 50);
    for (int y = 0; y < 700; y += 7) {
      // ASSERT ends the check at the first wrong pixel; a strip left unpainted would otherwise
      // report thousands.
      for (int x = 850; x < 900; ++x) ASSERT_EQ(HeadlessPixel(x, y), 0u) << x << ", " << y;
    }
    for (int x = 0; x < 900; x += 7) {
      for (int y = 650; y < 700; ++y) ASSERT_EQ(HeadlessPixel(x, y), 0u) << x << ", " << y;
    }
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, ADisplayChangeRestoresAMinimisedWindow) {
  Desktop(800, 600);
  SkipSplash();
  Command(40103);
  Check([] { EXPECT_EQ(WindowIsMinimized(MainWindowHandle), 1); });
  Event(HeadlessDisplayChange, 640, 480, 24);
  Check([] {
    EXPECT_EQ(WindowIsMinimized(MainWindowHandle), 0);
    EXPECT_EQ(HeadlessDesktopMinimized(), 0) << "the desktop's window is restored too";
    EXPECT_EQ(TableLayout, Layout640);
    ExpectNewGameTable();
  });
  Quit();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainWindowProcTest, FocusRegainedRepaintsTheTable) {
  Desktop(800, 600);
  SkipSplash();
  Check([] {
    // Paint over the table behind the program's back.
    Surface* client = WindowFramebuffer(MainWindowHandle);
    ASSERT_NE(client, nullptr);
    for (int y = 0; y < client->height; ++y) {
      unsigned char* row = SurfacePixelAddress(*client, 0, y);
      // Three bytes a pixel, all 0x55, give 0x555555 whatever the order of the colours.
      std::fill(row, row + 3 * client->width, 0x55);
    }
    PresentWindowRect(MainWindowHandle, Rect{0, 0, client->width, client->height});
    // Makes sure the damage reached the screen; otherwise the last check could pass without any
    // repaint.
    ASSERT_EQ(HeadlessPixel(400, 300), 0x555555u);
  });
  Event(HeadlessFocusOut);
  Event(HeadlessFocusIn);
  Check([] { ExpectNewGameTable(); });
  Quit();
  EXPECT_EQ(Run(), 0);
}

}  // namespace
