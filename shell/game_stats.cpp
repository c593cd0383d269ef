#include "shell/game_stats.h"

#include <cstdio>
#include <cstring>

#include "engine/game_state.h"
#include "toolkit/paint.h"

BitmapId StatsBitmap = NoId;

namespace {

// The file-name row's counter.
constexpr int FileNameRow = -1;

struct StatsRow {
  int top;
  const char* label;
  int counter;  // an index into Game.stats, or FileNameRow
};

// One empty row parts the file name from the counters, and another the
// counters from the total.
constexpr StatsRow Rows[] = {
    {50, "Filename", FileNameRow},         {80, "Royal Flush", RoyalFlush},
    {95, "Straight Flush", StraightFlush}, {110, "Four of a Kind", FourOfAKind},
    {125, "Full House", FullHouse},        {140, "Flush", Flush},
    {155, "Straight", Straight},           {170, "Three of a Kind", ThreeOfAKind},
    {185, "Two Pairs", TwoPairs},          {200, "Jacks or Better", JacksOrBetter},
    {215, "Losing Hands", LosingHand},     {245, "Total Hands Played", HandStatsTotal},
};
static_assert(sizeof Rows / sizeof Rows[0] == 12);

constexpr int LabelLeft = 17;
constexpr int ValueLeft = 297;
constexpr int ValueRight = 450;
constexpr int RowHeight = 15;

}  // namespace

void DrawStatsText(const char* text, int left, int top, int right, int, int alignment) {
  const int count = static_cast<int>(std::strlen(text));
  if (alignment == 0) tb_DrawStyledText(StatsBitmap, left, top, text, count, 0, 1, 0, 0);
  if (alignment == 1) tb_DrawStyledText(StatsBitmap, right, top, text, count, 0, 1, 1, 0);
}

void PaintGameStats() {
  tb_SetFont(StatsBitmap, 0);
  tb_SetFontSize(StatsBitmap, 12);
  tb_SetFontStyle(StatsBitmap, 1);
  tb_SetForeColor(StatsBitmap, 0, 0, 0);
  // The stored name may fill its whole field without an ending NUL.
  char fileName[FileNameSize + 1];
  std::memcpy(fileName, Game.fileName, FileNameSize);
  fileName[FileNameSize] = '\0';
  for (const StatsRow& row : Rows) {
    const int bottom = row.top + RowHeight;
    DrawStatsText(row.label, LabelLeft, row.top, ValueLeft, bottom, 0);
    char number[16];
    if (row.counter != FileNameRow)
      std::snprintf(number, sizeof number, "%12d", Game.stats[row.counter]);
    DrawStatsText(row.counter == FileNameRow ? fileName : number, ValueLeft, row.top, ValueRight,
                  bottom, 1);
  }
}
