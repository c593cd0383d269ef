// The whole program run from WinMain on a fresh headless desktop, with a
// settings folder and a start directory of its own, driven by a script of
// inputs queued before it starts; checks queued in the script run in their
// turn, when the program next asks for input.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/rooms/chooser/file_chooser.h"
#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/backends/headless/sound.h"
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "services/main_window.h"
#include "shell/game_menu.h"
#include "shell/main_window_proc.h"
#include "shell/start_up.h"
#include "shell/win_main.h"
#include "tests/shell/program_load.h"
#include "tests/view/table_fixture.h"
#include "toolkit/bitmap_table.h"
#include "view/table_layout.h"

namespace program_test {

inline std::deque<std::function<void()>>& PendingChecks() {
  static std::deque<std::function<void()>> checks;
  return checks;
}

inline void RunNextCheck() {
  if (PendingChecks().empty()) return;
  const std::function<void()> check = PendingChecks().front();
  PendingChecks().pop_front();
  check();
}

// Where the popup menu opened (level 0), and how often.
struct MenuOpenings {
  int count = 0;
  Point at{0, 0};
};

inline MenuOpenings& Openings() {
  static MenuOpenings openings;
  return openings;
}

inline void RecordMenu(int kind, int level, int a, int b) {
  if (kind != MenuEventOpen || level != 0) return;
  ++Openings().count;
  Openings().at = Point{a, b};
}

}  // namespace program_test

class ProgramTest : public TableFixture {
 protected:
  void SetUp() override {
    const std::string base = testing::TempDir() + "shell-XXXXXX";
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root = name.data();
    configHome = root / "config";
    startDir = root / "start";
    std::filesystem::create_directories(configHome);
    std::filesystem::create_directories(startDir);
    oldDirectory = std::filesystem::current_path();
    std::filesystem::current_path(startDir);
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    ResetToProgramLoad();
    program_test::PendingChecks().clear();
    program_test::Openings() = program_test::MenuOpenings{};
    MenuSetObserver(program_test::RecordMenu);
  }

  void TearDown() override {
    MenuSetObserver(nullptr);
    SetFileChooserObserver(nullptr);
    HeadlessSetBoxObserver(nullptr);
    // The run made the table's window procedure the toolkit's; a later
    // test in this process opens its windows without the program.
    ToolkitWindowProc = nullptr;
    EXPECT_TRUE(program_test::PendingChecks().empty()) << "a check never ran";
    program_test::PendingChecks().clear();
    TableFixture::TearDown();
    std::filesystem::current_path(oldDirectory);
    std::filesystem::remove_all(root);
  }

  void Desktop(int width, int height, int depth = 24) {
    ASSERT_TRUE(HeadlessStart(width, height, depth));
  }

  // Runs the program to its end and returns its exit code.
  int Run() { return WinMain(1, 0, "", ShowNormal); }

  // Script steps, each taken when the program next asks for input. A device
  // poll of the program may take the next scripted input (the release of a
  // click, while a button is tracked), so each step ends with a call that
  // only the program at rest takes: the next step waits for the reaction to
  // this one, as a player does.
  static void Settle() {
    ASSERT_TRUE(HeadlessQueueCall(HeadlessNext, [] {}));
  }
  static void Key(int key) {
    ASSERT_TRUE(HeadlessQueueKey(HeadlessNext, key));
    Settle();
  }
  static void LeftClick(int x, int y) {
    ASSERT_TRUE(HeadlessQueueClick(HeadlessNext, x, y));
    Settle();
  }
  static void RightClick(int x, int y) {
    ASSERT_TRUE(HeadlessQueue(HeadlessEvent{HeadlessRightClick, HeadlessNext, x, y, 0}));
    Settle();
  }
  static void Move(int x, int y) {
    ASSERT_TRUE(HeadlessQueueMove(HeadlessNext, x, y));
    Settle();
  }
  static void Event(int kind, int a = 0, int b = 0, int c = 0) {
    ASSERT_TRUE(HeadlessQueue(HeadlessEvent{kind, HeadlessNext, a, b, c}));
    Settle();
  }
  static void Check(std::function<void()> check) {
    program_test::PendingChecks().push_back(std::move(check));
    ASSERT_TRUE(HeadlessQueueCall(HeadlessNext, program_test::RunNextCheck));
  }
  // The command message of a menu item, as if it had been chosen.
  static void Command(int id) {
    Check([id] { PostWindowMessage(MainWindowHandle, MsgCommand, id, 0); });
  }
  // Escape closes the splash screen at once.
  static void SkipSplash() { Key(KeyEscape); }
  // Escape answered Yes.
  static void Quit() {
    Key(KeyEscape);
    Key('Y');
  }

  // A button of the 800 x 600 table, in window coordinates.
  static Point ButtonPoint(int button, int originX = 0, int originY = 0) {
    const Point at = TableGeometries[1].buttons[button];
    return Point{originX + at.x + 20, originY + at.y + 20};
  }
  static void Press(int button) {
    const Point p = ButtonPoint(button);
    LeftClick(p.x, p.y);
  }
  // A whole hand: Bet Max bets five and deals, Deal/Draw draws.
  static void PlayHand() {
    Press(BetMaxButton);
    Press(DealDrawButton);
  }

  std::string PreferencesPath() const {
    return (configHome / "tallowmere-poker" / "dmrpfs.pfs").string();
  }

  static std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
  }

  static std::vector<unsigned char> Preferences(int autoHold, int soundOn) {
    return {static_cast<unsigned char>(autoHold), 0, 0, 0,
            static_cast<unsigned char>(soundOn),  0, 0, 0};
  }

  // The sound ids requested since the desktop started.
  static std::vector<int> SoundIds() {
    std::vector<int> ids;
    for (int i = 0; i < HeadlessSoundCount(); ++i) ids.push_back(HeadlessSoundAt(i)->id);
    return ids;
  }

  // The texts of the boxes shown since the desktop started.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < HeadlessBoxCount(); ++i) texts.push_back(HeadlessBoxAt(i)->text);
    return texts;
  }

  // The class name of the topmost window at the desktop's centre.
  static std::string TopClass() {
    return WindowClassName(WindowAtPoint(Point{ScreenWidth() / 2, ScreenHeight() / 2}));
  }

  // The new game's table after Bet One.
  static void ExpectTableAfterBetOne() {
    const int royal[CardPlaceCount] = {35, 36, 37, 38, 26};
    for (int place = 0; place < CardPlaceCount; ++place) {
      EXPECT_TRUE(ShowsCard(place, royal[place])) << "place " << place;
    }
    EXPECT_TRUE(ShowsNumber(BankrollMeter, "999"));
    EXPECT_TRUE(ShowsNumber(BetMeter, "1"));
    EXPECT_TRUE(ShowsBetPanel(1));
    EXPECT_TRUE(ShowsButton(DealDrawButton, ButtonUp));
  }

  // On any depth: the table's pixels are on screen where the cards lie
  // (the client area is black without it): most of each card place is not.
  static bool TableIsShown() {
    for (int place = 0; place < CardPlaceCount; ++place) {
      const Rect& r = CurrentGeometry().cardPlaces[place];
      int lit = 0;
      int all = 0;
      for (int y = r.top; y < r.bottom; y += 3) {
        for (int x = r.left; x < r.right; x += 3) {
          const Point p = ToWindow(x, y);
          lit += HeadlessPixel(p.x, p.y) != 0;
          ++all;
        }
      }
      if (2 * lit < all) return false;
    }
    return true;
  }

  static int OpenMenus() { return program_test::Openings().count; }
  static Point MenuPoint() { return program_test::Openings().at; }

  std::filesystem::path root;
  std::filesystem::path configHome;
  std::filesystem::path startDir;
  std::filesystem::path oldDirectory;
};
