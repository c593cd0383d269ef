#include "view/table_layout.h"

#include "platform/screen.h"
#include "platform/window.h"
#include "services/main_window.h"
#include "tests/view/table_fixture.h"

namespace {

struct LayoutCase {
  int width;
  int height;
  int32_t layout;
  int originX;
  int originY;
};

class TableLayoutTest : public TableFixture, public ::testing::WithParamInterface<LayoutCase> {};

const LayoutCase LayoutCases[] = {
    {800, 600, Layout800, 0, 0},   {1024, 768, Layout800, 112, 84}, {799, 600, Layout640, 79, 60},
    {800, 599, Layout640, 80, 59}, {1024, 599, Layout640, 192, 59}, {640, 480, Layout640, 0, 0},
    {800, 480, Layout640, 80, 0},  {1023, 767, Layout800, 111, 83}, {600, 400, Layout640, -20, -40},
};

TEST_P(TableLayoutTest, ChoosesTheSetAndCentresTheTable) {
  const LayoutCase& c = GetParam();
  OpenTable(c.width, c.height);
  EXPECT_EQ(TableLayout, c.layout);
  EXPECT_EQ(TableOriginX(), c.originX);
  EXPECT_EQ(TableOriginY(), c.originY);
  EXPECT_EQ(Game.phase, PhaseNoTable);
  for (int place = 0; place < CardPlaceCount; ++place) {
    const Rect& table = CurrentGeometry().cardPlaces[place];
    const Rect& window = CardPlaceRects[place];
    EXPECT_EQ(window.left, table.left + c.originX) << "place " << place;
    EXPECT_EQ(window.top, table.top + c.originY) << "place " << place;
    EXPECT_EQ(window.right, table.right + c.originX) << "place " << place;
    EXPECT_EQ(window.bottom, table.bottom + c.originY) << "place " << place;
  }
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, TableLayoutTest, ::testing::ValuesIn(LayoutCases),
                         DesktopName());

class DisplayChangeTest : public TableFixture {
 protected:
  // What the shell does on a display change: the main window follows the
  // new screen, the layout is chosen again and the table repainted.
  static void ChangeDisplay(int width, int height) {
    ASSERT_EQ(HeadlessQueue({HeadlessDisplayChange, HeadlessNext, width, height, 24}), 1);
    PumpScript();
    ASSERT_EQ(ScreenWidth(), width);
    WindowMove(MainWindowHandle, Rect{0, 0, width, height}, 0);
    ChooseTableLayout();
    RepaintTable();
  }
};

TEST_F(DisplayChangeTest, MidHandTheNewSetsPlacesHitTestAndNoOldMarkerSurvives) {
  StartGame(800, 600);
  Game.phase = PhaseDrawing;
  Game.bet = 1;
  RefreshButtons(1);
  const Point place1 = Centre(CardPlaceRects[1]);
  Click(place1.x, place1.y);
  ASSERT_EQ(Game.held[1], 1);
  ASSERT_NE(HoldMarkerRects[1].left, HoldMarkerRects[1].right);

  ChangeDisplay(640, 480);
  EXPECT_EQ(TableLayout, Layout640);
  for (int place = 0; place < CardPlaceCount; ++place) {
    const Rect& expected = CurrentGeometry().cardPlaces[place];
    EXPECT_EQ(CardPlaceRects[place].left, expected.left) << place;
    EXPECT_EQ(CardPlaceRects[place].right, expected.right) << place;
  }
  // The repaint shows the held card's marker at the 640 set's place.
  EXPECT_TRUE(ShowsHoldMarker(1));
  EXPECT_EQ(HoldMarkerRects[1].left, CurrentGeometry().holdMarkers[1].x);

  // A click where place 1 was in the 800 set is below the 640 places now
  // and toggles nothing; the 640 set's place 2 toggles place 2.
  Click(place1.x, place1.y);
  const int expectedHolds[CardPlaceCount] = {0, 1, 0, 0, 0};
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_EQ(Game.held[place], expectedHolds[place]) << place;
  }
  const Point place2 = Centre(CardPlaceRects[2]);
  Click(place2.x, place2.y);
  EXPECT_EQ(Game.held[2], 1);
  EXPECT_TRUE(ShowsHoldMarker(2));

  // Taking the hold off restores the new set's background there and leaves
  // no marker anywhere.
  const Point place1Now = Centre(CardPlaceRects[1]);
  Click(place1Now.x, place1Now.y);
  Click(place2.x, place2.y);
  for (int place = 0; place < CardPlaceCount; ++place) {
    EXPECT_EQ(Game.held[place], 0) << place;
    EXPECT_TRUE(ShowsBackground(HoldMarkerArea(place))) << place;
  }
}

TEST_F(DisplayChangeTest, EmptiesTheMarkerRectanglesOfTheOldSet) {
  StartGame(800, 600);
  PaintHoldMarker(3, 1, 1);
  ASSERT_NE(HoldMarkerRects[3].left, HoldMarkerRects[3].right);
  Game.held[3] = 0;
  ChangeDisplay(640, 480);
  for (const Rect& r : HoldMarkerRects) {
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 0);
  }
  ExpectNewGameTable();
}

}  // namespace

namespace {

class MinimisedStartTest : public TableFixture {
 protected:
  void SetUp() override { ShowCommand = ShowMinimized; }
  void TearDown() override {
    ShowCommand = ShowNormal;
    TableFixture::TearDown();
  }
};

// A start asked for minimised opens the main window minimised at the
// desktop's size: the table is laid out for that size, the start-up runs to
// its end, and the restored window shows the opening table.
TEST_F(MinimisedStartTest, LaysOutTheTableAndRunsToTheEnd) {
  StartGame(1024, 768);
  EXPECT_TRUE(WindowIsMinimized(MainWindowHandle));
  EXPECT_EQ(TableLayout, Layout800);
  EXPECT_EQ(TableOriginX(), 112);
  EXPECT_EQ(TableOriginY(), 84);
  EXPECT_EQ(Game.phase, PhaseBetting);
  ShowWindowState(MainWindowHandle, ShowRestore);
  ASSERT_FALSE(WindowIsMinimized(MainWindowHandle));
  RepaintTable();
  ExpectNewGameTable();
}

}  // namespace
