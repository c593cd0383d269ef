/*
 * Checks the statistics card pixel by pixel against a second copy that the tests draw themselves.
 * ExpectCard builds the copy from Game as it stands, points `expected` at it and queues
 * CompareCard, which runs while ShowGameStats holds the screen open and notes the first
 * difference; a queued Escape then closes the screen. Game must therefore be filled in before
 * ExpectCard is called. The last test shows no screen and measures the text that PaintGameStats
 * puts into StatsBitmap.
 */
#include "shell/game_stats.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "platform/draw_context.h"
#include "platform/font.h"
#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/surface.h"
#include "shell/dialog_screens.h"
#include "tests/view/table_fixture.h"
#include "toolkit/bitmap_table.h"

namespace {

// The statistics card as it should show: picture 155 with each row's label
// from x = 17 and its value ending at x = 450, drawn straight through the
// platform's fonts in bold 12-pixel Arial.
struct Expected {
  Surface surface{};
  Expected() {
    const Picture card = LoadPicture(155);
    SurfaceCreate(&surface, card.width, card.height, 24);
    for (int y = 0; y < card.height; ++y) {
      for (int x = 0; x < card.width; ++x) {
        const uint32_t rgb = card.Pixel(x, y);
        unsigned char* p = SurfacePixelAddress(surface, x, y);
        p[0] = static_cast<unsigned char>(rgb);
        p[1] = static_cast<unsigned char>(rgb >> 8);
        p[2] = static_cast<unsigned char>(rgb >> 16);
      }
    }
  }
  // The surface is owned here and freed once, so an Expected must not be copied.
  ~Expected() { SurfaceFree(&surface); }

  void Draw(const char* text, int x, int y, int align) {
    const FontSpec font{"Arial", FontFamilySwiss, 12, FontWeightBold, 0, 0, 0, 0};
    FontDrawText(surface, font, x, y, text, static_cast<int>(std::strlen(text)), 0,
                 align | TextAlignTop, nullptr);
  }

  void Row(int top, const char* label, const std::string& value) {
    Draw(label, 17, top, TextAlignLeft);
    Draw(value.c_str(), 450, top, TextAlignRight);
  }
};

// Pads with blanks on the left to twelve characters: 7 becomes eleven blanks and a 7, and
// 2147483647 gets two blanks.
std::string Field(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%12d", value);
  return text;
}

// The whole statistics card on screen against what is expected.
Expected* expected = nullptr;
std::string mismatch;
// Tells a card without differences from a comparison that never ran, since both leave `mismatch`
// empty.
int inspected = 0;

void CompareCard() {
  inspected = 1;
  const PlatformWindow top = WindowAtPoint(Point{ScreenWidth() / 2, ScreenHeight() / 2});
  const Point origin = WindowClientToScreen(top, Point{0, 0});
  const Surface& s = expected->surface;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const unsigned char* p = SurfacePixelAddress(s, x, y);
      // The bytes lie blue, green, red, so they are put together as 0xRRGGBB to match
      // HeadlessPixel.
      const uint32_t want = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
      const uint32_t pixel = HeadlessPixel(origin.x + x, origin.y + y);
      if (pixel != want) {
        mismatch = Mismatch(x, y, pixel, want);
        return;
      }
    }
  }
}

// Indexed by hand rank like Labels, 15 pixels apart from the bottom up: rank 0 is at 215 and rank
// 9 at 215 - 9 * 15 = 80.
constexpr int Tops[HandRankCount] = {215, 200, 185, 170, 155, 140, 125, 110, 95, 80};
const char* const Labels[HandRankCount] = {
    "Losing Hands", "Jacks or Better", "Two Pairs",      "Three of a Kind", "Straight",
    "Flush",        "Full House",      "Four of a Kind", "Straight Flush",  "Royal Flush"};

class GameStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    tb_Initialize();
    Rect desktop{0, 0, 800, 600};
    ASSERT_NE(tb_OpenWindow(&desktop, "Tallowmere Poker v1.0"), NoId);
    Message m;
    while (PeekMessageNow(&m)) DispatchWindowMessage(m);
    // Clears the whole field, since strcpy alone would leave the tail of a longer name from an
    // earlier test after the terminator.
    std::memset(Game.fileName, 0, sizeof Game.fileName);
    std::strcpy(Game.fileName, "Untitled.dmr");
    for (int32_t& counter : Game.stats) counter = 0;
    mismatch.clear();
    inspected = 0;
  }
  void TearDown() override {
    for (int i = 0; i < HeadlessBoxCount(); ++i) {
      EXPECT_STRNE(HeadlessBoxAt(i)->caption, "Error...") << HeadlessBoxAt(i)->text;
    }
    HeadlessStop();
  }

  // Shows the statistics screen and compares it with the rows expected.
  void ExpectCard(const char* fileNameShown) {
    // CompareCard reads this local through `expected`, so it has to live until ShowGameStats
    // returns; the pointer is cleared afterwards.
    Expected card;
    card.Row(50, "Filename", fileNameShown);
    for (int rank = 0; rank < HandRankCount; ++rank) {
      card.Row(Tops[rank], Labels[rank], Field(Game.stats[rank]));
    }
    card.Row(245, "Total Hands Played", Field(Game.stats[HandStatsTotal]));
    expected = &card;
    HeadlessQueueCall(HeadlessNext, CompareCard);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    ShowGameStats();
    expected = nullptr;
    EXPECT_EQ(inspected, 1);
    EXPECT_EQ(mismatch, "");
    EXPECT_EQ(StatsBitmap, NoId);
  }
};

TEST_F(GameStatsTest, NewGameShowsZeroInEveryRowAndUntitled) { ExpectCard("Untitled.dmr"); }

TEST_F(GameStatsTest, EachCounterHasItsRowAndTheLargestStillFits) {
  // Gives 7, 1118, 2229 and so on, a different number for each rank, so a value in the wrong row
  // shows up.
  for (int rank = 0; rank < HandRankCount; ++rank) Game.stats[rank] = rank * 1111 + 7;
  Game.stats[RoyalFlush] = 2147483647;
  // Not the sum of the ranks, so this row must come from its own counter.
  Game.stats[HandStatsTotal] = 123456;
  ExpectCard("Untitled.dmr");
}

TEST_F(GameStatsTest, ALongPathIsDrawnInFullLeftwardFrom450) {
  std::string path = "/home/player/games/";
  path.append(220, 'w');
  path += ".dmr";
  ASSERT_LT(path.size(), sizeof Game.fileName);
  std::strcpy(Game.fileName, path.c_str());
  ExpectCard(path.c_str());
}

TEST_F(GameStatsTest, ANameFillingTheWholeFieldIsDrawnWithoutReadingPastIt) {
  // Leaves no terminator in the field; the expected text is a string of the same length that has
  // one.
  std::memset(Game.fileName, 'm', sizeof Game.fileName);
  ExpectCard(std::string(sizeof Game.fileName, 'm').c_str());
}

TEST_F(GameStatsTest, NumbersEndBefore450AndLabelsStartAt17) {
  Game.stats[RoyalFlush] = 8;
  Rect r;
  StatsBitmap = tb_CreateBitmap(&r, 155, 24);
  ASSERT_NE(StatsBitmap, NoId);
  PaintGameStats();
  // Against the clean card, the text of the Royal Flush row starts at 17 or
  // a pixel or two later, and ends before 450.
  const Picture card = LoadPicture(155);
  DrawContext* context = tb_GetBitmapDC(StatsBitmap);
  ASSERT_NE(context, nullptr);
  const Surface& s = *context->surface;
  // Start values for an empty range: if no pixel differs, the checks on `first` and `last` below
  // fail.
  int first = s.width;
  int last = -1;
  // The next row of text starts at 95, so rows 80 to 94 hold Royal Flush alone.
  for (int y = 80; y < 95; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const unsigned char* p = SurfacePixelAddress(s, x, y);
      const uint32_t rgb = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
      if (rgb == card.Pixel(x, y)) continue;
      if (x < first) first = x;
      if (x > last) last = x;
    }
  }
  EXPECT_GE(first, 17);
  EXPECT_LE(first, 19);
  EXPECT_LT(last, 450);
  EXPECT_GE(last, 444);
  tb_DisposeBitmap(StatsBitmap);
  StatsBitmap = NoId;
}

}  // namespace
