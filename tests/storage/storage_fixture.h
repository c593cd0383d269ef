// The table as start-up leaves it, with the start directory in a fresh
// temporary folder, and the steps of a player: clicks on the table, names
// typed into the file chooser, a hand played to its end.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "storage/data_file.h"
#include "storage/saved_game_check.h"
#include "storage/start_directory.h"
#include "tests/platform/temp_folder.h"
#include "tests/view/table_fixture.h"
#include "view/table_layout.h"

constexpr char FileErrorNotice[] = "A file error occured.  The selected file could not be opened.";

class StorageFixture : public TableFixture {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    std::snprintf(StartDirectory, sizeof StartDirectory, "%s", folder.path().c_str());
    StartGame(800, 600);
    // NewGame leaves the deck and the marks; a test starts from clean ones.
    std::memset(Game.dealt, 0, sizeof Game.dealt);
    std::memset(Game.scoringMarks, 0, sizeof Game.scoringMarks);
    boxesBefore = HeadlessBoxCount();
  }
  void TearDown() override {
    StartDirectory[0] = '\0';
    SetDataFileObserver(nullptr);
    TableFixture::TearDown();
  }

  // Typed into the chooser's name field, which starts selected, and Enter.
  static void QueueName(const std::string& name) {
    for (unsigned char c : name) HeadlessQueue(HeadlessEvent{HeadlessText, HeadlessNext, c, 0, 0});
    HeadlessQueueKey(HeadlessNext, KeyEnter);
  }

  // Boxes shown since the set-up, and the text of the latest ("" for none).
  int NewBoxes() const { return HeadlessBoxCount() - boxesBefore; }
  static std::string LastBoxText() {
    const BoxRecord* box = HeadlessBoxAt(HeadlessBoxCount() - 1);
    return box != nullptr ? box->text : "";
  }

  void ClickButton(int button) {
    const Point p = Centre(ButtonRects[button]);
    Click(p.x, p.y);
  }
  void ClickPlace(int place) {
    const Point p = Centre(CardPlaceRects[place]);
    Click(p.x, p.y);
  }

  // Plays on from whatever the table shows: the draw of a dealt hand, then
  // a bet of one, a deal and a draw. "" when every hand came to its end.
  std::string PlayHandToTheEnd() {
    char why[128];
    if (CheckSavedGame(Game, why, sizeof why) != 0) return std::string("the table: ") + why;
    if (Game.phase == PhaseDrawing) ClickButton(DealDrawButton);
    const int32_t hands = Game.stats[HandStatsTotal];
    ClickButton(BetOneButton);
    ClickButton(DealDrawButton);
    if (Game.phase != PhaseDrawing) return "no deal";
    ClickButton(DealDrawButton);
    if (Game.phase != PhaseBetting || Game.stats[HandStatsTotal] != hands + 1) return "no draw";
    return "";
  }

  TempFolder folder;
  int boxesBefore = 0;
};
