/*
 * Checks where the card faces are cut from the card sheet, in both picture sets. OpenTable alone
 * sets up the cell rectangles, so no game is started.
 */
#include "view/table_artwork.h"

#include <utility>

#include "tests/view/table_fixture.h"

namespace {

struct CardCellCase {
  int width;
  int height;
  Rect first;  // code 0, the ace of hearts
  Rect last;   // code 51, the king of clubs
};

class CardCellTest : public TableFixture, public ::testing::WithParamInterface<CardCellCase> {};

TEST_P(CardCellTest, CellsFollowTheSheetGrid) {
  const CardCellCase& c = GetParam();
  OpenTable(c.width, c.height);
  for (const auto& [code, expected] : {std::pair{0, c.first}, std::pair{51, c.last}}) {
    EXPECT_EQ(CardCellRects[code].left, expected.left) << code;
    EXPECT_EQ(CardCellRects[code].top, expected.top) << code;
    EXPECT_EQ(CardCellRects[code].right, expected.right) << code;
    EXPECT_EQ(CardCellRects[code].bottom, expected.bottom) << code;
  }
}

// Code 51 sits in column 12 of row 3, so it shows a wrong step many times over: the 640 set steps
// 83 by 100 pixels (1 + 12 * 83 = 997, 1 + 3 * 100 = 301), the 800 set 102 by 124.
INSTANTIATE_TEST_SUITE_P(
    BothSets, CardCellTest,
    ::testing::Values(CardCellCase{640, 480, {1, 1, 82, 99}, {997, 301, 1078, 399}},
                      CardCellCase{800, 600, {1, 1, 101, 123}, {1225, 373, 1325, 495}}),
    DesktopName());

class CardSheetTest : public TableFixture {};

TEST_F(CardSheetTest, EveryCellLiesInsideTheLoadedSheet) {
  for (const int width : {640, 800}) {
    OpenTable(width, width * 3 / 4);
    Rect sheet = {0, 0, 0, 0};
    tb_GetBitmapRect(CardSheetBitmap, &sheet);
    for (int code = 0; code < DeckSize; ++code) {
      EXPECT_GE(CardCellRects[code].left, 0) << code;
      EXPECT_GE(CardCellRects[code].top, 0) << code;
      // Right and bottom are exclusive, so a cell may end exactly at the sheet's edge.
      EXPECT_LE(CardCellRects[code].right, sheet.right) << code;
      EXPECT_LE(CardCellRects[code].bottom, sheet.bottom) << code;
    }
    CloseHeadlessTable();
  }
}

}  // namespace
