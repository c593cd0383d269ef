/*
 * Paints the parts of the card table on a headless screen and checks both the pixels and what Game
 * and the rectangle tables record. The tests choose a window size first, and from it follow the
 * 800 or 640 set and the table's origin. The last argument of PaintCard and its siblings decides
 * whether a change reaches the screen at once; with 0 it waits for RepaintTable, which draws the
 * table from the state kept in Game. The later tests feed the same functions codes, places and
 * states out of range.
 */
#include "view/table_painter.h"

#include "tests/view/table_fixture.h"
#include "toolkit/paint.h"

namespace {

// A client size for StartGame. 700 by 500 is too small for the 800 set, so the 640 by 480 table is
// centred at ((700 - 640) / 2, (500 - 480) / 2) = (30, 10); at 600 by 400 the origin is (-20, -40)
// and the window shows only the table's middle.
struct Desktop {
  int width;
  int height;
};

class NewGameTableTest : public TableFixture, public ::testing::WithParamInterface<Desktop> {};

// Both sets, with origins of 0, positive and negative.
const Desktop Desktops[] = {{800, 600}, {1024, 768}, {640, 480}, {700, 500}, {600, 400}};

// The expected button states are those ButtonRulesCases lists for PhaseBetting with no bet and
// 1000 credits: there is nothing to deal for yet.
TEST_P(NewGameTableTest, ShowsTheSpadeRoyalAndTheOpeningMeters) {
  StartGame(GetParam().width, GetParam().height);
  ExpectNewGameTable();
  EXPECT_EQ(Game.buttonStates[BetOneButton], ButtonUp);
  EXPECT_EQ(Game.buttonStates[BetMaxButton], ButtonUp);
  EXPECT_EQ(Game.buttonStates[DealDrawButton], ButtonDisabled);
}

// Right and bottom are exclusive. At 1024 by 768 the table covers x from 112 to 911 and y from 84
// to 683, and every other pixel must be 0. Where the table fills or overhangs the window, as at
// 640 by 480, no pixel is left to check.
TEST_P(NewGameTableTest, LeavesTheWindowOutsideTheTableBlack) {
  StartGame(GetParam().width, GetParam().height);
  const int right = TableOriginX() + CurrentGeometry().tableWidth;
  const int bottom = TableOriginY() + CurrentGeometry().tableHeight;
  for (int y = 0; y < ScreenHeight(); ++y) {
    for (int x = 0; x < ScreenWidth(); ++x) {
      if (x >= TableOriginX() && x < right && y >= TableOriginY() && y < bottom) continue;
      ASSERT_EQ(HeadlessPixel(x, y), 0u) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, NewGameTableTest, ::testing::ValuesIn(Desktops), DesktopName());

// Starts at 1024 by 768, where the origin is (112, 84), so a rectangle in table coordinates never
// equals its counterpart in window coordinates.
class TablePainterTest : public TableFixture {
 protected:
  void SetUp() override { StartGame(1024, 768); }

  // Runs paint and reports whether anything reached the screen.
  template <typename Paint>
  static bool Presents(Paint paint) {
    // Only the change in the count matters, so earlier presents, such as those of StartGame, do
    // not disturb the answer.
    const int before = HeadlessPresentCount();
    paint();
    return HeadlessPresentCount() != before;
  }

  // Turns table coordinates into window coordinates. The rectangle is taken by value, so the
  // caller's stays as it was.
  static Rect Window(Rect r) {
    tb_OffsetRect(&r, TableOriginX(), TableOriginY());
    return r;
  }

  static void ExpectRect(const Rect& seen, const Rect& expected) {
    EXPECT_EQ(seen.left, expected.left);
    EXPECT_EQ(seen.top, expected.top);
    EXPECT_EQ(seen.right, expected.right);
    EXPECT_EQ(seen.bottom, expected.bottom);
  }
};

// Has no SetUp that starts a game, because its test needs the state between OpenTable and
// StartGame, when the phase is PhaseNoTable.
class TableBeforeNewGameTest : public TableFixture {};

TEST_F(TableBeforeNewGameTest, RepaintOnlyBlackensTheWholeWindow) {
  OpenTable(1024, 768);
  // The window is made white first; otherwise black pixels left from opening it would pass even if
  // RepaintTable drew nothing.
  tb_SetForeColor(MainWindowId, 0xFFFF, 0xFFFF, 0xFFFF);
  const Rect whole = {0, 0, 1024, 768};
  tb_PaintRect(MainWindowId, &whole);
  ASSERT_EQ(HeadlessPixel(500, 400), 0xFFFFFFu);
  RepaintTable();
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) ASSERT_EQ(HeadlessPixel(x, y), 0u) << x << ", " << y;
  }
}

class CardRectangleTest : public TableFixture, public ::testing::WithParamInterface<Desktop> {};

// The picture starts one pixel right of and below the card offset, and back and face differ in
// size: 101 by 122 and 100 by 122 in the 800 set, 82 by 99 and 81 by 98 in the 640 set. Each
// PaintCard must therefore present the rectangle of the picture it draws, not a common one.
TEST_P(CardRectangleTest, BackAndFaceShowTheirOwnRectangles) {
  StartGame(GetParam().width, GetParam().height);
  const bool small = TableLayout == Layout640;
  const Point offset = CurrentGeometry().cardOffsets[2];
  const int left = offset.x + 1 + TableOriginX();
  const int top = offset.y + 1 + TableOriginY();
  auto expectShown = [](const Rect& expected) {
    const Rect seen = HeadlessLastPresent();
    EXPECT_EQ(seen.left, expected.left);
    EXPECT_EQ(seen.top, expected.top);
    EXPECT_EQ(seen.right, expected.right);
    EXPECT_EQ(seen.bottom, expected.bottom);
  };

  PaintCard(CardBack, 2, 1);
  expectShown({left, top, left + (small ? 82 : 101), top + (small ? 99 : 122)});
  EXPECT_TRUE(ShowsCard(2, CardBack));
  EXPECT_EQ(Game.cards[2], CardBack);

  PaintCard(51, 2, 1);
  expectShown({left, top, left + (small ? 81 : 100), top + (small ? 98 : 122)});
  EXPECT_TRUE(ShowsCard(2, 51));
  EXPECT_EQ(Game.cards[2], 51);
}

INSTANTIATE_TEST_SUITE_P(BothSets, CardRectangleTest,
                         ::testing::Values(Desktop{1024, 768}, Desktop{700, 500}), DesktopName());

// The calls change Game, yet the screen must still show the opening table until RepaintTable runs.
TEST_F(TablePainterTest, ElementsWithoutUpdateWaitForTheFullRepaint) {
  EXPECT_FALSE(Presents([] { PaintCard(0, 0, 0); }));
  EXPECT_FALSE(Presents([] { PaintHoldMarker(0, 1, 0); }));
  EXPECT_FALSE(Presents([] { PaintButton(DealDrawButton, ButtonUp, 0); }));
  EXPECT_FALSE(Presents([] { PaintPayLine(FullHouse, 1, 0); }));
  Game.betPanelValue = 3;
  EXPECT_FALSE(Presents([] { PaintBetPanel(0); }));
  Game.bet = 3;
  EXPECT_FALSE(Presents([] { RefreshButtons(0); }));
  ExpectNewGameTable();
  EXPECT_EQ(Game.cards[0], 0);
  EXPECT_EQ(Game.held[0], 1);

  // The lamp follows Game.lastRank on a full repaint, so the rank is set here; the other elements
  // come from the values recorded or set above.
  Game.lastRank = FullHouse;
  RepaintTable();
  EXPECT_TRUE(ShowsCard(0, 0));
  EXPECT_TRUE(ShowsHoldMarker(0));
  EXPECT_TRUE(ShowsLamp(FullHouse));
  EXPECT_TRUE(ShowsBetPanel(3));
  EXPECT_TRUE(ShowsButton(DealDrawButton, ButtonUp));
}

TEST_F(TablePainterTest, ElementsWithUpdateShowAtOnce) {
  PaintCard(13, 4, 1);
  EXPECT_TRUE(ShowsCard(4, 13));
  PaintHoldMarker(4, 1, 1);
  EXPECT_TRUE(ShowsHoldMarker(4));
  // The marker's rectangle is recorded in window coordinates, hence the shift by the origin.
  ExpectRect(HoldMarkerRects[4], Window(HoldMarkerArea(4)));
  PaintButton(BetOneButton, ButtonPressed, 1);
  EXPECT_TRUE(ShowsButton(BetOneButton, ButtonPressed));
  PaintPayLine(Straight, 1, 1);
  EXPECT_TRUE(ShowsLamp(Straight));
  for (int value = 0; value <= MaxCoins; ++value) {
    Game.betPanelValue = value;
    PaintBetPanel(1);
    EXPECT_TRUE(ShowsBetPanel(value)) << value;
  }
}

// A losing hand has no lamp, so neither lighting nor putting out may present anything.
TEST_F(TablePainterTest, LampOfALosingHandDrawsAndShowsNothing) {
  EXPECT_FALSE(Presents([] { PaintPayLine(LosingHand, 1, 1); }));
  EXPECT_FALSE(Presents([] { PaintPayLine(LosingHand, 0, 1); }));
  RepaintTable();
  EXPECT_TRUE(ShowsNoLamp());
}

TEST_F(TablePainterTest, PuttingOutALampRestoresTheBackground) {
  PaintPayLine(RoyalFlush, 1, 1);
  EXPECT_TRUE(ShowsLamp(RoyalFlush));
  PaintPayLine(RoyalFlush, 0, 1);
  EXPECT_TRUE(ShowsBackground(LampArea(RoyalFlush)));
  // A lamp that was never lit has nothing to restore, so putting it out presents nothing.
  EXPECT_FALSE(Presents([] { PaintPayLine(TwoPairs, 0, 1); }));
}

TEST_F(TablePainterTest, RemovingAMarkerNeverShownStillRecordsTheFlag) {
  // The flag is set directly, without painting, so there is no marker rectangle to restore; the
  // removal must still clear the flag.
  Game.held[3] = 1;
  EXPECT_FALSE(Presents([] { PaintHoldMarker(3, 0, 1); }));
  EXPECT_EQ(Game.held[3], 0);

  PaintHoldMarker(3, 1, 1);
  PaintHoldMarker(3, 0, 1);
  EXPECT_TRUE(ShowsBackground(HoldMarkerArea(3)));
  // The rectangle is kept, so a second removal restores the same area again.
  EXPECT_TRUE(Presents([] { PaintHoldMarker(3, 0, 1); }));
  EXPECT_TRUE(ShowsBackground(HoldMarkerArea(3)));
}

// The pictures are not all of one size: in the 800 set the first is 73 by 75 and the other two are
// 74 by 76. With the origin (112, 84) the first lies at {677, 608, 750, 683} in the window.
TEST_F(TablePainterTest, ButtonRectanglesAreThePicturesAtTheirPlaces) {
  ExpectRect(ButtonRects[BetOneButton], Window({565, 524, 638, 599}));
  ExpectRect(ButtonRects[BetMaxButton], Window({645, 524, 719, 600}));
  ExpectRect(ButtonRects[DealDrawButton], Window({725, 524, 799, 600}));
  // Closes the first game by hand so that a second can start at another size. GoogleTest calls
  // TearDown again after the test, so it has to bear running twice.
  TearDown();
  StartGame(640, 480);
  ExpectRect(ButtonRects[BetOneButton], {451, 419, 510, 480});
  ExpectRect(ButtonRects[BetMaxButton], {515, 419, 574, 480});
  ExpectRect(ButtonRects[DealDrawButton], {579, 419, 638, 480});
}

// One state of the game and the state each button must then have, indexed by button number.
struct ButtonRulesCase {
  int32_t phase;
  int32_t bet;
  int32_t credits;
  int32_t states[ButtonCount];
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case with it
// instead of dumping its bytes.
void PrintTo(const ButtonRulesCase& c, std::ostream* os) {
  *os << "phase " << c.phase << ", bet " << c.bet << ", credits " << c.credits;
}

class ButtonRulesTest : public TableFixture,
                        public ::testing::WithParamInterface<ButtonRulesCase> {};

// While drawing, only the deal button is up. While betting, that button needs a bet, the one-coin
// button needs a credit and a bet below 5, and the maximum button stays up with either a bet or a
// credit: bet 2 with 0 credits keeps it up, bet 0 with 0 credits disables all three.
const ButtonRulesCase ButtonRulesCases[] = {
    {PhaseDrawing, 5, 995, {ButtonDisabled, ButtonDisabled, ButtonUp}},
    {PhaseBetting, 0, 1000, {ButtonUp, ButtonUp, ButtonDisabled}},
    {PhaseBetting, 4, 1, {ButtonUp, ButtonUp, ButtonUp}},
    {PhaseBetting, 5, 995, {ButtonDisabled, ButtonUp, ButtonUp}},
    {PhaseBetting, 2, 0, {ButtonDisabled, ButtonUp, ButtonUp}},
    {PhaseBetting, 0, 0, {ButtonDisabled, ButtonDisabled, ButtonDisabled}},
};

TEST_P(ButtonRulesTest, GiveEachButtonItsStateAndShowIt) {
  StartGame(800, 600);
  const ButtonRulesCase& c = GetParam();
  // RefreshButtons works from these three fields alone as far as the table goes, so they are
  // overwritten without playing a hand.
  Game.phase = c.phase;
  Game.bet = c.bet;
  Game.credits = c.credits;
  RefreshButtons(1);
  for (int button = 0; button < ButtonCount; ++button) {
    EXPECT_EQ(Game.buttonStates[button], c.states[button]) << button;
    EXPECT_TRUE(ShowsButton(button, c.states[button])) << button;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, ButtonRulesTest, ::testing::ValuesIn(ButtonRulesCases));

// Values that only a damaged saved game can hold: each is shown as the
// nearest harmless thing, and nothing is read or written outside a table.
TEST_F(TablePainterTest, CardCodesOutOfRangeShowAndRecordTheBack) {
  for (const int32_t code : {-1, 53, 1000, INT32_MIN}) {
    // A face is shown first, so the back seen afterwards must come from the bad code.
    PaintCard(7, 1, 1);
    PaintCard(code, 1, 1);
    EXPECT_TRUE(ShowsCard(1, CardBack)) << code;
    EXPECT_EQ(Game.cards[1], CardBack) << code;
  }
}

TEST_F(TablePainterTest, PlacesAndButtonsOutOfRangeDoNothing) {
  // The whole state is compared byte for byte at the end, so a stray write to a neighbouring field
  // shows up too. 5 and 3 are the first numbers past the last place and the last button.
  const GameState before = Game;
  for (const int32_t index : {-1, 5, 99, INT32_MAX}) {
    EXPECT_FALSE(Presents([&] { PaintCard(3, index, 1); })) << index;
    EXPECT_FALSE(Presents([&] { PaintHoldMarker(index, 1, 1); })) << index;
    EXPECT_FALSE(Presents([&] { PaintHoldMarker(index, 0, 1); })) << index;
  }
  for (const int32_t button : {-1, 3, 1000}) {
    EXPECT_FALSE(Presents([&] { PaintButton(button, ButtonUp, 1); })) << button;
  }
  EXPECT_EQ(std::memcmp(&before, &Game, sizeof Game), 0);
  ExpectNewGameTable();
}

TEST_F(TablePainterTest, ButtonStatesOutOfRangeShowAndRecordDisabled) {
  for (const int32_t state : {-1, 3, 1000}) {
    PaintButton(BetOneButton, ButtonUp, 1);
    PaintButton(BetOneButton, state, 1);
    EXPECT_EQ(Game.buttonStates[BetOneButton], ButtonDisabled) << state;
    EXPECT_TRUE(ShowsButton(BetOneButton, ButtonDisabled)) << state;
  }
}

TEST_F(TablePainterTest, RanksOutOfRangeLightNoLamp) {
  for (const int32_t rank : {-1, 10, 1000}) {
    EXPECT_FALSE(Presents([&] { PaintPayLine(rank, 1, 1); })) << rank;
    EXPECT_FALSE(Presents([&] { PaintPayLine(rank, 0, 1); })) << rank;
  }
  EXPECT_TRUE(ShowsNoLamp());
}

TEST_F(TablePainterTest, BetPanelValuesOutOfRangeShowTheStripOfNoBet) {
  for (const int32_t value : {-1, 6, 1000}) {
    // Starting from the strip for 4 makes the change to the strip of no bet visible. Unlike card
    // codes and button states, the bad value itself stays in Game.
    Game.betPanelValue = 4;
    PaintBetPanel(1);
    Game.betPanelValue = value;
    PaintBetPanel(1);
    EXPECT_TRUE(ShowsBetPanel(0)) << value;
    EXPECT_EQ(Game.betPanelValue, value);
  }
}

TEST_F(TablePainterTest, RepaintOfADamagedGameShowsOnlyHarmlessThings) {
  // Copied straight into Game, past the checks in PaintCard. RepaintTable must show 60, -3, 52 and
  // 1000 as backs and write CardBack over them, keeping only the 7; a held flag of 5 counts as
  // held.
  const int32_t cards[CardPlaceCount] = {60, -3, 52, 7, 1000};
  std::memcpy(Game.cards, cards, sizeof cards);
  Game.held[0] = 5;
  Game.betPanelValue = 77;
  Game.lastRank = 42;
  Game.phase = 9;
  RepaintTable();
  const int32_t shown[CardPlaceCount] = {CardBack, CardBack, CardBack, 7, CardBack};
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_TRUE(ShowsCard(place, shown[place])) << place;
    EXPECT_EQ(Game.cards[place], shown[place]) << place;
  }
  EXPECT_TRUE(ShowsHoldMarker(0));
  EXPECT_TRUE(ShowsBetPanel(0));
  EXPECT_TRUE(ShowsNoLamp());
}

}  // namespace
