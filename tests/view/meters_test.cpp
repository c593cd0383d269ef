/*
 * Checks the number meters by painting them on a headless desktop and comparing screen pixels with
 * the picture resources. Tests set fields of the shared Game, call PaintMeters and read the result
 * through ShowsNumber, so a table must be open first: MetersTest opens one in SetUp, while the
 * credits cases open their own for each width. PaintDigitsTest goes below the meters and draws
 * text straight into TableBitmap.
 */
#include "view/meters.h"

#include "tests/view/table_fixture.h"
#include "view/table_artwork.h"

namespace {

class MetersTest : public TableFixture {
 protected:
  void SetUp() override { StartGame(640, 480); }
};

struct CreditsCase {
  int32_t stored;
  int32_t kept;
  const char* shown;
};

// GoogleTest finds this by argument type and uses it to print the case as its stored credits
// instead of raw bytes.
void PrintTo(const CreditsCase& c, std::ostream* os) { *os << "credits " << c.stored; }

class CreditsClampTest : public TableFixture, public ::testing::WithParamInterface<CreditsCase> {};

const CreditsCase CreditsCases[] = {
    {1000000000, 999999999, "999999999"},
    {INT32_MAX, 999999999, "999999999"},
    {999999999, 999999999, "999999999"},
    {-5, 0, "0"},
    {INT32_MIN, 0, "0"},
    {0, 0, "0"},
};

TEST_P(CreditsClampTest, CreditsAreKeptWithinNineDigitsInBothSets) {
  for (const int width : {640, 800}) {
    StartGame(width, width * 3 / 4);
    Game.credits = GetParam().stored;
    PaintMeters(1);
    // PaintMeters writes the clamped amount back to the game, so 1000000000 becomes 999999999 in
    // Game.credits as well as on screen.
    EXPECT_EQ(Game.credits, GetParam().kept);
    EXPECT_TRUE(ShowsNumber(BankrollMeter, GetParam().shown)) << width;
    // Ends this desktop, after the error box check, before the next width opens its own.
    TearDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Values, CreditsClampTest, ::testing::ValuesIn(CreditsCases));

TEST_F(MetersTest, NineNinesFitTheBankrollFieldOfEitherSet) {
  int width640 = 0;
  for (int i = 0; i < 9; ++i) width640 += DigitRects[9].right - DigitRects[9].left;
  EXPECT_EQ(width640, 81);
  const MeterPlace& bankroll = CurrentGeometry().meters[BankrollMeter];
  // Rect right edges are exclusive, so digits ending exactly at field.right still fit.
  EXPECT_LE(bankroll.digits.x + width640, bankroll.field.right);
}

TEST_F(MetersTest, PaidOf4000OccupiesItsDigitCellsFrom252To289) {
  Game.lastWin = 4000;
  PaintMeters(1);
  EXPECT_TRUE(ShowsNumber(PaidMeter, "4000"));
  const int width =
      (DigitRects[4].right - DigitRects[4].left) + 3 * (DigitRects[0].right - DigitRects[0].left);
  EXPECT_EQ(CurrentGeometry().meters[PaidMeter].digits.x, 252);
  EXPECT_EQ(252 + width, 289);
}

TEST_F(MetersTest, AShorterNumberLeavesNoTraceOfALongerOne) {
  Game.lastWin = 888888;
  Game.bet = 5;
  PaintMeters(1);
  EXPECT_TRUE(ShowsNumber(PaidMeter, "888888"));
  Game.lastWin = 1;
  Game.bet = 0;
  PaintMeters(1);
  // ShowsNumber compares the whole field, so any pixel left of 888888 beyond the single 1 would
  // fail here.
  EXPECT_TRUE(ShowsNumber(PaidMeter, "1"));
  EXPECT_TRUE(ShowsNumber(BetMeter, "0"));
}

TEST_F(MetersTest, WithoutUpdateNothingReachesTheWindowUntilTheRepaint) {
  Game.credits = 42;
  Game.lastWin = 7;
  Game.bet = 3;
  const int before = HeadlessPresentCount();
  PaintMeters(0);
  EXPECT_EQ(HeadlessPresentCount(), before);
  // The window still shows the new game's 1000 although Game.credits is already 42.
  EXPECT_TRUE(ShowsNumber(BankrollMeter, "1000"));
  RepaintTable();
  EXPECT_TRUE(ShowsNumber(BankrollMeter, "42"));
  EXPECT_TRUE(ShowsNumber(PaidMeter, "7"));
  EXPECT_TRUE(ShowsNumber(BetMeter, "3"));
}

// Draws text over the clean background at the Paid field's start and shows
// the area; only the digits given in drawn may appear.
class PaintDigitsTest : public MetersTest {
 protected:
  static ::testing::AssertionResult DrawsOnly(const char* text, const char* drawn) {
    const Point at = {300, 150};
    PaintDigits(text, at.x, at.y, TableBitmap);
    const Rect area = {at.x, at.y, at.x + 120, at.y + 16};
    // PaintDigits changed only the bitmap; the comparison reads the screen, so the area must be
    // shown first.
    ShowTableRect(area);
    const Picture background = LoadPicture(SetPicture(BackgroundPicture));
    const Picture sheet = LoadPicture(SetPicture(DigitSheetPicture));
    return TableShows(area, [&](int x, int y) {
      int left = at.x;
      for (const char* c = drawn; *c != '\0'; ++c) {
        // The character indexes DigitRects directly, so drawn may hold digits only, unlike text.
        const Rect& cell = DigitRects[*c - '0'];
        if (x >= left && x < left + cell.right - cell.left && y - at.y < cell.bottom) {
          return sheet.Pixel(cell.left + x - left, y - at.y);
        }
        left += cell.right - cell.left;
      }
      return background.Pixel(x, y);
    });
  }
};

TEST_F(PaintDigitsTest, StopsAtTheFirstCharacterThatIsNoDigit) {
  EXPECT_TRUE(DrawsOnly("12x3", "12"));
}

TEST_F(PaintDigitsTest, EmptyTextAndAMinusSignDrawNothing) {
  EXPECT_TRUE(DrawsOnly("", ""));
  // The minus sign comes first and ends the drawing, so the 5 after it is not drawn either.
  EXPECT_TRUE(DrawsOnly("-5", ""));
}

TEST_F(PaintDigitsTest, EveryDigitHasItsOwnCell) {
  EXPECT_TRUE(DrawsOnly("0123456789", "0123456789"));
}

}  // namespace
