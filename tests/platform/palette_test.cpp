/*
 * Checks the system palette in its two modes and the search for the nearest colour. At 8 bits the
 * table has fixed colours at both ends and realising a logical palette fills entries between them;
 * at 24 bits realising changes nothing. The table is shared by the process, so the fixture puts it
 * back to 24 bits after each test, while the search works on an array passed to it.
 */
#include "platform/palette.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Leaves the flags out, so comparisons see colour alone: (10, 1, 2) gives 0x0a0102.
uint32_t Rgb(const PaletteEntry& e) {
  return static_cast<uint32_t>(e.red) << 16 | e.green << 8 | e.blue;
}

}  // namespace

class SystemPalette : public ::testing::Test {
 protected:
  void TearDown() override { SystemPaletteReset(24); }
};

TEST_F(SystemPalette, HardwarePaletteHoldsTheUsualStaticColours) {
  SystemPaletteReset(8);
  EXPECT_EQ(SystemPaletteIsHardware(), 1);
  const PaletteEntry* p = SystemPaletteEntries();
  struct Case {
    int index;
    uint32_t rgb;
  };
  const Case cases[] = {{0, 0x000000},   {1, 0x800000},   {7, 0xc0c0c0},   {8, 0xc0dcc0},
                        {9, 0xa6caf0},   {246, 0xfffbf0}, {247, 0xa0a0a4}, {248, 0x808080},
                        {249, 0xff0000}, {252, 0x0000ff}, {255, 0xffffff}};
  for (const Case& c : cases) EXPECT_EQ(Rgb(p[c.index]), c.rgb) << c.index;
}

TEST_F(SystemPalette, TrueColourTableHasBlackAndWhiteAndIgnoresRealising) {
  SystemPaletteReset(24);
  EXPECT_EQ(SystemPaletteIsHardware(), 0);
  // Copied by value, since the same pointer read again later could not show a change.
  const std::array<PaletteEntry, 256> before = [] {
    std::array<PaletteEntry, 256> copy;
    for (int i = 0; i < 256; ++i) copy[i] = SystemPaletteEntries()[i];
    return copy;
  }();
  EXPECT_EQ(Rgb(before[0]), 0u);
  EXPECT_EQ(Rgb(before[255]), 0xffffffu);
  std::array<PaletteEntry, 256> red;
  red.fill(PaletteEntry{255, 0, 0, PaletteReserved});
  SystemPaletteRealize(red.data());
  for (int i = 0; i < 256; ++i) EXPECT_EQ(Rgb(SystemPaletteEntries()[i]), Rgb(before[i]));
}

TEST_F(SystemPalette, RealisingFillsOnlyTheFreeEntriesOfFlaggedColours) {
  SystemPaletteReset(8);
  std::array<PaletteEntry, 256> logical;
  for (int i = 0; i < 256; ++i) {
    // Odd entries get one flag and even ones the other, so entry 245 and entry 10 show that both
    // kinds claim a place. Red holds the index, which names the source of each entry.
    logical[i] = {static_cast<uint8_t>(i), 1, 2, i % 2 ? PaletteReserved : PaletteNoCollapse};
  }
  logical[100].flags = 0;  // matched to an existing colour, takes no entry
  SystemPaletteRealize(logical.data());
  const PaletteEntry* p = SystemPaletteEntries();
  EXPECT_EQ(Rgb(p[0]), 0u);
  EXPECT_EQ(Rgb(p[9]), 0xa6caf0u);
  EXPECT_EQ(Rgb(p[255]), 0xffffffu);
  // 10 and 245 are the first and last free entries; 9 and 246 next to them belong to the fixed
  // colours.
  EXPECT_EQ(Rgb(p[10]), 0x0a0102u);
  EXPECT_EQ(Rgb(p[245]), 0xf50102u);
  EXPECT_NE(Rgb(p[100]), 0x640102u);
}

TEST(PaletteNearest, PresentColourMapsToAnEntryOfThatColour) {
  std::array<PaletteEntry, 256> p;
  for (int i = 0; i < 256; ++i) {
    p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 9, 0};
  }
  EXPECT_EQ(PaletteNearestIndex(p.data(), 77, 38, 9), 77);
  EXPECT_EQ(PaletteNearestIndex(p.data(), 255, 255, 255), 255);
  EXPECT_EQ(PaletteNearestIndex(p.data(), 0, 0, 0), 0);
}

TEST(PaletteNearest, UnflaggedEntryWinsATieThenTheLowestIndex) {
  std::array<PaletteEntry, 256> p;
  p.fill(PaletteEntry{50, 50, 50, 0});
  // Entry 10 has the lowest index of the three whites but is flagged, so 200 beats it. 200 also
  // beats 255, its equal in colour and flags, by its lower index.
  p[10] = {255, 255, 255, PaletteReserved};
  p[200] = {255, 255, 255, 0};
  p[255] = {255, 255, 255, 0};
  EXPECT_EQ(PaletteNearestIndex(p.data(), 255, 255, 255), 200);
  EXPECT_EQ(PaletteNearestIndex(p.data(), 250, 250, 250), 200);
  EXPECT_EQ(PaletteNearestIndex(p.data(), 50, 50, 50), 0);
}
