// The generated artwork, read back from the packed resource table: sizes and
// depths, masks and sprites, the card and digit grids, and the places on
// the backgrounds where the painter pastes its pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "resources/resource_table.h"
#include "view/table_geometry.h"

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

uint32_t U32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
}
int U16(const unsigned char* p) { return p[0] | p[1] << 8; }

// A stored picture as found in the table; At() takes y from the top.
struct Picture {
  int width = 0, height = 0, bits = 0;
  const unsigned char* bytes = nullptr;

  int Stride() const { return (width * bits / 8 + 3) / 4 * 4; }
  const unsigned char* Row(int y) const {
    return bytes + (bits == 8 ? 40 + 1024 : 40) + static_cast<size_t>(Stride()) * (height - 1 - y);
  }
  int Index(int x, int y) const { return Row(y)[x]; }
  Rgb Entry(int i) const {
    return {bytes[40 + 4 * i + 2], bytes[40 + 4 * i + 1], bytes[40 + 4 * i]};
  }
  Rgb At(int x, int y) const {
    if (bits == 8) return Entry(Index(x, y));
    const unsigned char* p = Row(y) + 3 * x;
    return {p[2], p[1], p[0]};
  }
};

Picture Load(int id) {
  Picture p;
  const ResourceData r = FindResourceData(ResourcePicture, id);
  if (!r.bytes || r.size < 40) {
    ADD_FAILURE() << "picture " << id << " missing";
    return p;
  }
  p.bytes = r.bytes;
  p.width = static_cast<int>(U32(r.bytes + 4));
  p.height = static_cast<int>(U32(r.bytes + 8));
  p.bits = U16(r.bytes + 14);
  const size_t need = (p.bits == 8 ? 1064u : 40u) + static_cast<size_t>(p.Stride()) * p.height;
  if (r.size < need) {
    ADD_FAILURE() << "picture " << id << " is " << r.size << " bytes, needs " << need;
    p.width = p.height = 0;
  }
  return p;
}

bool IsWhite(Rgb c) { return c == Rgb{255, 255, 255}; }
bool IsBlack(Rgb c) { return c == Rgb{0, 0, 0}; }
int Brightness(Rgb c) { return (c.r + c.g + c.b) / 3; }

// Each set's index into the view's geometry tables, whose positions the
// painter uses, and the sizes of the pictures it pastes at them.
struct Set {
  int index;
  int offset;
  int lampW, lampH, panelW, panelH;

  const TableGeometry& Table() const { return TableGeometries[index]; }
  int CardW() const { return CardSheetGrids[index].pitchX - 1; }  // edge included
  int CardH() const { return CardSheetGrids[index].pitchY - 1; }
  const Rect& Digit(int d) const { return DigitCells[index][d]; }
};
const Set kSets[2] = {{0, 0, 18, 16, 221, 21}, {1, 400, 25, 21, 276, 26}};

struct Expected {
  int id, width, height, bits;
};

TEST(ArtPictures, EveryPictureHasItsSizeAndDepth) {
  const Expected table[] = {
      {128, 640, 480, 24}, {129, 59, 61, 24},    {130, 59, 61, 24},    {131, 59, 61, 24},
      {132, 59, 61, 24},   {133, 59, 61, 24},    {134, 59, 61, 24},    {135, 59, 61, 24},
      {136, 59, 61, 24},   {137, 59, 61, 24},    {138, 1080, 401, 24}, {139, 82, 99, 24},
      {140, 87, 29, 24},   {141, 87, 29, 8},     {142, 108, 16, 24},   {143, 59, 61, 8},
      {144, 18, 16, 24},   {145, 18, 16, 8},     {146, 221, 21, 24},   {147, 221, 21, 24},
      {148, 221, 21, 24},  {149, 221, 21, 24},   {150, 221, 21, 24},   {151, 221, 21, 24},
      {152, 221, 21, 8},   {528, 800, 600, 24},  {529, 73, 75, 24},    {530, 73, 75, 24},
      {531, 73, 75, 24},   {532, 74, 76, 24},    {533, 74, 76, 24},    {534, 74, 76, 24},
      {535, 74, 76, 24},   {536, 74, 76, 24},    {537, 74, 76, 24},    {538, 1327, 497, 24},
      {539, 101, 122, 24}, {540, 109, 35, 24},   {541, 109, 35, 8},    {542, 129, 21, 24},
      {543, 73, 75, 8},    {544, 25, 21, 24},    {545, 25, 21, 8},     {546, 276, 26, 24},
      {547, 276, 26, 24},  {548, 276, 26, 24},   {549, 276, 26, 24},   {550, 276, 26, 24},
      {551, 276, 26, 24},  {552, 276, 26, 8},    {153, 298, 373, 24},  {155, 474, 297, 24},
      {174, 82, 99, 8},    {2001, 624, 354, 24}, {2003, 421, 244, 24},
  };
  for (const Expected& e : table) {
    const ResourceData r = FindResourceData(ResourcePicture, e.id);
    ASSERT_NE(r.bytes, nullptr) << e.id;
    const Picture p = Load(e.id);
    EXPECT_EQ(U32(r.bytes), 40u) << e.id;
    EXPECT_EQ(p.width, e.width) << e.id;
    EXPECT_EQ(p.height, e.height) << e.id;
    EXPECT_EQ(U16(r.bytes + 12), 1) << e.id;
    EXPECT_EQ(p.bits, e.bits) << e.id;
    EXPECT_EQ(U32(r.bytes + 16), 0u) << e.id;
  }
}

TEST(ArtPictures, MasksHoldOnlyPureBlackAndPureWhite) {
  for (const Set& s : kSets) {
    for (int id : {141, 143, 145, 152}) {
      const Picture m = Load(id + s.offset);
      EXPECT_TRUE(IsBlack(m.Entry(0))) << m.width;
      EXPECT_TRUE(IsWhite(m.Entry(255)));
      int white = 0;
      for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
          const int i = m.Index(x, y);
          ASSERT_TRUE(i == 0 || i == 255) << "mask " << id + s.offset << " at " << x << "," << y;
          white += i == 255;
        }
      }
      EXPECT_GT(white, m.width * m.height / 3) << "mask " << id + s.offset << " is nearly empty";
      if (id == 143) {
        EXPECT_EQ(white, m.width * m.height) << "the button mask covers the face";
      } else {
        EXPECT_LT(white, m.width * m.height) << "mask " << id + s.offset << " has no outside";
      }
    }
  }
}

TEST(ArtPictures, SpritesArePureWhiteWhereTheirMaskIsBlack) {
  for (const Set& s : kSets) {
    const int pairs[][2] = {{140, 141}, {144, 145}, {146, 152}, {147, 152},
                            {148, 152}, {149, 152}, {150, 152}, {151, 152}};
    for (const auto& pair : pairs) {
      const Picture p = Load(pair[0] + s.offset);
      const Picture m = Load(pair[1] + s.offset);
      ASSERT_EQ(p.width, m.width);
      ASSERT_EQ(p.height, m.height);
      int inside = 0, coloured = 0;
      for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
          if (m.Index(x, y) == 0) {
            ASSERT_TRUE(IsWhite(p.At(x, y)))
                << "picture " << pair[0] + s.offset << " at " << x << "," << y;
          } else {
            ++inside;
            coloured += !IsWhite(p.At(x, y));
          }
        }
      }
      EXPECT_GT(coloured, inside / 2) << "picture " << pair[0] + s.offset << " is blank inside";
    }
  }
}

// Corner cells of both sheets, as the table geometry gives them.
TEST(ArtCards, SheetCellsSitOnTheGridWithDarkSeparatorsAndEdges) {
  const struct {
    int sheet;
    int code;
    int left, top, right, bottom;
  } cells[] = {
      {138, 0, 1, 1, 82, 99},
      {138, 51, 997, 301, 1078, 399},
      {538, 0, 1, 1, 101, 123},
      {538, 51, 1225, 373, 1325, 495},
  };
  for (const auto& c : cells) {
    const Picture p = Load(c.sheet);
    // separators above and left of the cell; the edge column and row right of
    // and below the face (not copied) are dark too
    for (int y = c.top - 1; y <= c.bottom; ++y) {
      EXPECT_LT(Brightness(p.At(c.left - 1, y)), 40) << c.sheet << " code " << c.code << " y " << y;
      EXPECT_LT(Brightness(p.At(c.right, y)), 60) << c.sheet << " code " << c.code << " y " << y;
      EXPECT_LT(Brightness(p.At(c.right + 1, y)), 40)
          << c.sheet << " separator right of " << c.code;
    }
    for (int x = c.left - 1; x <= c.right; ++x) {
      EXPECT_LT(Brightness(p.At(x, c.top - 1)), 40) << c.sheet << " code " << c.code << " x " << x;
      EXPECT_LT(Brightness(p.At(x, c.bottom)), 60) << c.sheet << " code " << c.code << " x " << x;
    }
    int paper = 0;
    for (int y = c.top; y < c.bottom; ++y) {
      for (int x = c.left; x < c.right; ++x) paper += Brightness(p.At(x, y)) > 200;
    }
    EXPECT_GT(paper, (c.right - c.left) * (c.bottom - c.top) / 2) << c.sheet << " code " << c.code;
  }
}

TEST(ArtCards, RedSuitsAreRedAndBlackSuitsBlack) {
  for (const Set& s : kSets) {
    const Picture p = Load(138 + s.offset);
    for (int code = 0; code < 52; ++code) {
      const int left = 1 + (s.CardW() + 1) * (code % 13), top = 1 + (s.CardH() + 1) * (code / 13);
      int red = 0, black = 0;
      // the corner index, past the rounded corner
      for (int y = top + 2; y < top + s.CardH() * 3 / 10; ++y) {
        for (int x = left + 2; x < left + s.CardW() / 6; ++x) {
          const Rgb c = p.At(x, y);
          red += c.r > 150 && c.g < 90 && c.b < 90;
          black += Brightness(c) < 50;
        }
      }
      if (code / 13 < 2) {
        EXPECT_GT(red, 8 * black + 20) << "card " << code << " of set " << s.offset;
      } else {
        EXPECT_GT(black, 8 * red + 20) << "card " << code << " of set " << s.offset;
      }
    }
  }
}

// A face painted over a back keeps the back's last column: it must be the
// same dark edge as a face's, and the empty place on the background too.
TEST(ArtCards, BackAndPlacesShareTheCardEdge) {
  for (const Set& s : kSets) {
    const Picture sheet = Load(138 + s.offset), back = Load(139 + s.offset);
    const Picture table = Load(128 + s.offset);
    const Rgb edge = sheet.At(s.CardW(), 10);
    for (int y = 5; y < back.height - 5; ++y) {
      EXPECT_EQ(back.At(back.width - 1, y), edge) << s.offset << " y " << y;
      for (int place = 0; place < CardPlaceCount; ++place) {
        const Point offset = s.Table().cardOffsets[place];
        EXPECT_EQ(table.At(offset.x + s.CardW(), offset.y + 1 + y), edge) << place;
      }
    }
  }
}

// The pixels of one card of a set's sheet, its face without the dark edge.
struct Card {
  const Picture* sheet;
  int left, top, width, height;
  Rgb At(int x, int y) const { return sheet->At(left + x, top + y); }
};

Card CardOf(const Picture& sheet, const Set& s, int code) {
  return {&sheet, 1 + (s.CardW() + 1) * (code % 13), 1 + (s.CardH() + 1) * (code / 13),
          s.CardW() - 1, s.CardH() - 1};
}

// The inside of a court card's frame (card units 15..66 by 5..93 of 81 x 98),
// two pixels clear of its border.
struct Frame {
  int left, top, right, bottom;
};

Frame FrameOf(const Card& c) {
  return {15 * c.width / 81 + 3, 5 * c.height / 98 + 3, 66 * c.width / 81 - 2,
          93 * c.height / 98 - 2};
}

int Difference(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A double-headed figure: the lower half is the upper one turned about the
// card's centre, and a dark line divides them at the waist.
TEST(ArtCards, CourtFiguresAreMirroredAtADividingLine) {
  for (const Set& s : kSets) {
    const Picture sheet = Load(138 + s.offset);
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 10; rank <= 12; ++rank) {
        const Card c = CardOf(sheet, s, 13 * suit + rank);
        const Frame f = FrameOf(c);
        long sum = 0, pixels = 0, far = 0;
        for (int y = f.top; y < c.height / 2; ++y) {
          for (int x = f.left; x < f.right; ++x) {
            const int d = Difference(c.At(x, y), c.At(c.width - 1 - x, c.height - 1 - y));
            sum += d;
            far += d > 60;
            ++pixels;
          }
        }
        EXPECT_LT(sum / pixels, 4) << "card " << 13 * suit + rank << " of set " << s.offset;
        EXPECT_LT(far * 100, pixels) << "card " << 13 * suit + rank << " of set " << s.offset;
        // the middle rows are darker than the rows a few pixels above and below
        auto rowBrightness = [&](int y) {
          long b = 0;
          for (int x = f.left; x < f.right; ++x) b += Brightness(c.At(x, y));
          return b / (f.right - f.left);
        };
        const int mid = c.height / 2;
        const long line = std::min(rowBrightness(mid - 1), rowBrightness(mid));
        EXPECT_LT(line + 30, std::min(rowBrightness(mid - 4), rowBrightness(mid + 3)))
            << "no dividing line on card " << 13 * suit + rank << " of set " << s.offset;
      }
    }
  }
}

// Every jack, queen and king is a figure of its own, not one figure recoloured
// by suit only: the frames of any two court cards differ over much of their
// area.
TEST(ArtCards, EachCourtCardHasAFigureOfItsOwn) {
  for (const Set& s : kSets) {
    const Picture sheet = Load(138 + s.offset);
    std::vector<int> codes;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 10; rank <= 12; ++rank) codes.push_back(13 * suit + rank);
    }
    for (size_t i = 0; i < codes.size(); ++i) {
      for (size_t j = i + 1; j < codes.size(); ++j) {
        const Card a = CardOf(sheet, s, codes[i]), b = CardOf(sheet, s, codes[j]);
        const Frame f = FrameOf(a);
        long differ = 0, pixels = 0;
        for (int y = f.top; y < f.bottom; ++y) {
          for (int x = f.left; x < f.right; ++x) {
            differ += Difference(a.At(x, y), b.At(x, y)) > 90;
            ++pixels;
          }
        }
        EXPECT_GT(differ * 5, pixels) << "cards " << codes[i] << " and " << codes[j] << " of set "
                                      << s.offset << " differ in " << differ << " of " << pixels;
      }
    }
  }
}

TEST(ArtDigits, CellsHoldLitDigitsBetweenLightSeparators) {
  for (const Set& s : kSets) {
    const Picture p = Load(142 + s.offset);
    const int height = s.Digit(0).bottom;
    for (int d = 0; d < DigitCount; ++d) {
      const int left = s.Digit(d).left, right = s.Digit(d).right;
      int lit = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = left; x < right; ++x) lit += Brightness(p.At(x, y)) > 60;
        EXPECT_TRUE(IsBlack(p.At(right, y))) << "the column after digit " << d;
      }
      EXPECT_GT(lit, height) << "digit " << d;
      if (d + 1 < DigitCount) {
        for (int y = 0; y < p.height; ++y) {
          EXPECT_GT(Brightness(p.At(s.Digit(d + 1).left - 1, y)), 150)
              << "separator before " << d + 1;
        }
      }
      for (int x = left; x < right; ++x) EXPECT_TRUE(IsBlack(p.At(x, 0))) << "top row of " << d;
    }
    // digit 8 lights every segment that 0 and 1 do, and more
    EXPECT_NE(p.At(s.Digit(8).left + 3, height / 2), p.At(s.Digit(0).left + 3, height / 2));
  }
}

bool IsLit(Rgb c) { return c.r >= 180; }

// The meters' digits are lit LED segments in one colour, about a fifth of
// the cell wide, filling the cell, with the unlit segments faint behind.
TEST(ArtDigits, DigitsAreLitSegmentsOverFaintUnlitOnes) {
  for (const Set& s : kSets) {
    const Picture p = Load(142 + s.offset);
    const int height = s.Digit(0).bottom;
    for (int d = 0; d < DigitCount; ++d) {
      for (int y = 0; y < height; ++y) {
        for (int x = s.Digit(d).left; x < s.Digit(d).right; ++x) {
          const Rgb c = p.At(x, y);
          if (!IsLit(c)) continue;
          EXPECT_TRUE(c.g * 2 < c.r && c.b * 2 < c.r) << "digit " << d << " at " << x << "," << y;
        }
      }
    }
    // 8 lights from the top rows to the bottom and across the cell
    const Rect eight = s.Digit(8);
    int top = height, bottom = 0, left = eight.right, right = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = eight.left; x < eight.right; ++x) {
        if (!IsLit(p.At(x, y))) continue;
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
    }
    EXPECT_LE(top, 2);
    EXPECT_GE(bottom, height - 2);
    EXPECT_LE(left, eight.left + 1);
    EXPECT_GE(right, eight.right - 3);
    // the strokes of 0 in its upper half
    const Rect zero = s.Digit(0);
    const int width = zero.right - zero.left;
    int stroke = 0;
    for (int x = zero.left; x < zero.right; ++x) stroke += IsLit(p.At(x, height / 4));
    EXPECT_GE(stroke * 7, 2 * width) << s.offset;
    EXPECT_LE(stroke * 7, 2 * width * 2) << s.offset;
    // the bottom bar of 7 and the middle bar of 0 are unlit but faintly there;
    // both are lit in 8
    const struct { int digit, y; } unlit[] = {{7, height - 2}, {0, height / 2}};
    for (const auto& u : unlit) {
      const Rect cell = s.Digit(u.digit);
      const Rgb c = p.At((cell.left + cell.right - 1) / 2, u.y);
      EXPECT_TRUE(c.r >= 15 && c.r <= 90 && c.r > 2 * c.g)
          << "digit " << u.digit << " of set " << s.offset << ": " << c.r << "," << c.g << ","
          << c.b;
      EXPECT_TRUE(IsLit(p.At((eight.left + eight.right - 1) / 2, u.y))) << s.offset;
    }
  }
}

// The lit lamp stands out from the row labels beside it: many of its pixels
// are brighter than the brightest label, and it is far brighter than the
// poster around it.
TEST(ArtLamp, LitLampOutshinesTheRowLabels) {
  for (const Set& s : kSets) {
    const Picture table = Load(128 + s.offset), lamp = Load(144 + s.offset),
                  mask = Load(145 + s.offset);
    const TableGeometry& t = s.Table();
    int brightestLabel = 0;
    for (int y = t.lampY[9]; y < t.lampY[1] + s.lampH; ++y) {
      for (int x = t.lampX + s.lampW; x < t.betPanel.x; ++x) {
        brightestLabel = std::max(brightestLabel, Brightness(table.At(x, y)));
      }
    }
    int brighter = 0, inside = 0;
    long lit = 0, ground = 0;
    for (int y = 0; y < s.lampH; ++y) {
      for (int x = 0; x < s.lampW; ++x) {
        ground += Brightness(table.At(t.lampX + x, t.lampY[9] + y));
        if (mask.Index(x, y) != 255) continue;
        ++inside;
        lit += Brightness(lamp.At(x, y));
        brighter += Brightness(lamp.At(x, y)) > brightestLabel;
      }
    }
    EXPECT_GT(brighter * 12, s.lampW * s.lampH) << s.offset << ": " << brighter;
    EXPECT_GT(lit / inside, ground / (s.lampW * s.lampH) + 75) << s.offset;
  }
}

// A hold marker sits on clean felt: no trim line or shadow in its place.
TEST(ArtBackground, HoldPlacesAreCleanFelt) {
  for (const Set& s : kSets) {
    const Picture table = Load(128 + s.offset), mask = Load(141 + s.offset);
    for (const Point& at : s.Table().holdMarkers) {
      int darkest = 255, brightest = 0;
      for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
          const Rgb c = table.At(at.x + x, at.y + y);
          ASSERT_TRUE(c.g > c.r + 20 && c.g > c.b) << "not felt at " << at.x + x << "," << at.y + y;
          darkest = std::min(darkest, Brightness(c));
          brightest = std::max(brightest, Brightness(c));
        }
      }
      EXPECT_LE(brightest - darkest, 14) << "the felt under the marker at " << at.x;
    }
  }
}

TEST(ArtBetPanel, StripsDifferOnlyInTheMarkedColumn) {
  for (const Set& s : kSets) {
    const Picture none = Load(146 + s.offset);
    for (int bet = 1; bet <= 5; ++bet) {
      const Picture strip = Load(146 + bet + s.offset);
      const int from = s.panelW * (bet - 1) / 5, to = s.panelW * bet / 5;
      int changed = 0, red = 0;
      for (int y = 0; y < s.panelH; ++y) {
        for (int x = 0; x < s.panelW; ++x) {
          const Rgb a = none.At(x, y), b = strip.At(x, y);
          if (a == b) continue;
          ASSERT_TRUE(x >= from && x < to) << "bet " << bet << " changed " << x << "," << y;
          ++changed;
          red += b.r > 180 && b.g < 80;
        }
      }
      EXPECT_GT(red, s.panelH * 4) << "bet " << bet << " has no red circle";
      EXPECT_GT(changed, red / 2);
    }
  }
}

// The background's coin header is where the panel goes: a bet of 0 pasted
// on the clean background changes no pixel.
TEST(ArtBackground, CoinHeaderLiesUnderTheBetPanel) {
  for (const Set& s : kSets) {
    const Picture table = Load(128 + s.offset), strip = Load(146 + s.offset),
                  mask = Load(152 + s.offset);
    const Point panel = s.Table().betPanel;
    for (int y = 0; y < s.panelH; ++y) {
      for (int x = 0; x < s.panelW; ++x) {
        if (mask.Index(x, y) == 255) {
          ASSERT_EQ(strip.At(x, y), table.At(panel.x + x, panel.y + y)) << x << "," << y;
        }
      }
    }
  }
}

// One lamp picture serves every row: the ground under each lamp is the same,
// and each row's label starts right of its lamp.
TEST(ArtBackground, PayRowsLineUpWithTheLamps) {
  for (const Set& s : kSets) {
    const Picture table = Load(128 + s.offset);
    const int lampX = s.Table().lampX;
    const int* lampY = s.Table().lampY;
    for (int rank = 1; rank <= 9; ++rank) {
      for (int y = 0; y < s.lampH; ++y) {
        for (int x = 0; x < s.lampW; ++x) {
          ASSERT_EQ(table.At(lampX + x, lampY[rank] + y), table.At(lampX + x, lampY[9] + y))
              << "rank " << rank << " at " << x << "," << y;
        }
      }
      // the label's ink is centred on the lamp's row
      int ink = 0;
      double rows = 0;
      for (int y = lampY[rank]; y < lampY[rank] + s.lampH; ++y) {
        for (int x = lampX + s.lampW; x < s.Table().betPanel.x; ++x) {
          const bool on = table.At(x, y).r > 150;
          ink += on;
          rows += on ? y : 0;
        }
      }
      ASSERT_GT(ink, 20) << "no label in the row of rank " << rank;
      EXPECT_NEAR(rows / ink, lampY[rank] + s.lampH / 2.0, 1.5) << "rank " << rank;
    }
  }
}

TEST(ArtBackground, MeterFieldsAreBlackWithLabelsToTheirLeft) {
  for (const Set& s : kSets) {
    const Picture table = Load(128 + s.offset);
    for (const MeterPlace& meter : s.Table().meters) {
      const Rect& f = meter.field;
      for (int y = f.top; y < f.bottom; ++y) {
        for (int x = f.left; x < f.right; ++x) {
          ASSERT_TRUE(IsBlack(table.At(x, y))) << x << "," << y;
        }
      }
      int ink = 0;
      for (int y = f.top; y < f.bottom; ++y) {
        for (int x = f.left - 30; x < f.left - 2; ++x) ink += Brightness(table.At(x, y)) > 100;
      }
      EXPECT_GT(ink, 20) << "no label left of the field at " << f.left;
    }
  }
}

// A button face carries the wood around it: its border matches the
// background where it is pasted, so faces replace each other seamlessly.
TEST(ArtButtons, FacesMatchTheBackgroundAtTheirCorners) {
  for (const Set& s : kSets) {
    const Picture table = Load(128 + s.offset);
    for (int b = 0; b < ButtonCount; ++b) {
      const Point at = s.Table().buttons[b];
      for (int state = 0; state < 3; ++state) {
        const Picture face = Load(129 + 3 * b + state + s.offset);
        EXPECT_EQ(face.At(0, 0), table.At(at.x, at.y)) << b << " " << state;
        EXPECT_EQ(face.At(face.width - 1, 0), table.At(at.x + face.width - 1, at.y));
        // and the three states look different
        if (state > 0) {
          const Picture up = Load(129 + 3 * b + s.offset);
          int differ = 0;
          for (int y = 0; y < face.height; ++y) {
            for (int x = 0; x < face.width; ++x) differ += !(face.At(x, y) == up.At(x, y));
          }
          EXPECT_GT(differ, face.width * face.height / 4) << b << " " << state;
        }
      }
    }
  }
}

TEST(ArtPalette, PaletteColourTableStartsWithTheReservedColours) {
  const Picture p = Load(174);
  const Rgb reserved[10] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                            {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                            {192, 220, 192}, {166, 202, 240}};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p.Entry(i), reserved[i]) << i;
  std::vector<bool> distinct(1 << 15);
  int colours = 0;
  for (int i = 10; i < 236; ++i) {
    const Rgb c = p.Entry(i);
    const int key = (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
    colours += !distinct[key];
    distinct[key] = true;
  }
  EXPECT_GT(colours, 200) << "the entries that reach the palette should be a spread";
}

TEST(ArtIcon, IconFileHoldsA32And16PixelImageIn16Colours) {
  const ResourceData r = FindResourceData(ResourceIcon, 176);
  ASSERT_NE(r.bytes, nullptr);
  ASSERT_GE(r.size, 6u + 32u);
  EXPECT_EQ(U16(r.bytes), 0);
  EXPECT_EQ(U16(r.bytes + 2), 1);
  ASSERT_EQ(U16(r.bytes + 4), 2);
  const int sizes[2] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    const unsigned char* e = r.bytes + 6 + 16 * i;
    EXPECT_EQ(e[0], sizes[i]);
    EXPECT_EQ(e[1], sizes[i]);
    EXPECT_EQ(e[2], 16);
    EXPECT_EQ(U16(e + 6), 4);
    const uint32_t length = U32(e + 8), offset = U32(e + 12);
    ASSERT_LE(static_cast<uint64_t>(offset) + length, r.size);
    const unsigned char* h = r.bytes + offset;
    EXPECT_EQ(U32(h), 40u);
    EXPECT_EQ(static_cast<int>(U32(h + 4)), sizes[i]);
    EXPECT_EQ(static_cast<int>(U32(h + 8)), 2 * sizes[i]);
    EXPECT_EQ(U16(h + 14), 4);
    const uint32_t colour = (sizes[i] * 4 + 31) / 32 * 4 * sizes[i];
    const uint32_t mask = (sizes[i] + 31) / 32 * 4 * sizes[i];
    EXPECT_EQ(length, 40 + 64 + colour + mask);
    // some pixels are opaque and some transparent
    int transparent = 0;
    for (uint32_t k = 0; k < mask; ++k) {
      transparent += __builtin_popcount(h[40 + 64 + colour + k]);
    }
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, sizes[i] * sizes[i] * 3 / 4);
  }
}

// The About picture's last line, "click to close", stands clear of the thin
// gold frame below it: between them runs at least one row of bare felt.
TEST(ArtAbout, TheLastLineStandsClearOfTheFrame) {
  const Picture p = Load(2003);
  ASSERT_EQ(p.width, 421);
  const int frameRow = 227, cx = p.width / 2;
  auto goldInRow = [&](int y) {
    for (int x = cx - 45; x <= cx + 45; ++x) {
      if (p.At(x, y).r > 60) return true;
    }
    return false;
  };
  ASSERT_TRUE(goldInRow(frameRow)) << "the frame is not at row " << frameRow;
  int clear = 0;
  for (int y = frameRow - 1; y > frameRow - 8 && !goldInRow(y); --y) ++clear;
  EXPECT_GE(clear, 2) << "rows of felt between the text and the frame";
  EXPECT_LT(clear, 7) << "no text above the frame";
}

}  // namespace
