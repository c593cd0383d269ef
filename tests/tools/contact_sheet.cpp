// Writes the game's pictures as PNG contact sheets, so that a person can
// look at the art:
//
//   contact_sheet [OUT_DIR]
//
// sheet_640.png and sheet_800.png hold every picture of a table set, each
// labelled with its id; sheet_dialogs.png the dialog pictures, the palette
// picture and the icon's images; table_640.png and table_800.png a table
// composed from the set's pictures (cards, hold markers, the three button
// states, a lamp, the bet panel and the meters), pasted the way the painter
// pastes them, so that the geometry can be checked by eye; courts_640.png and
// courts_800.png the twelve court cards of each set at 3x.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/png_file.h"
#include "resources/resource_table.h"
#include "view/table_layout.h"

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // top row first

  uint8_t* At(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

uint32_t U32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24;
}

// Decodes a stored picture (8 or 24 bits, rows bottom-up) into RGB.
bool DecodePicture(const unsigned char* p, uint32_t size, Image* out) {
  if (size < 40) return false;
  const int w = static_cast<int>(U32(p + 4)), h = static_cast<int>(U32(p + 8));
  const int bits = p[14] | p[15] << 8;
  if (w <= 0 || h <= 0 || (bits != 8 && bits != 24)) return false;
  const int stride = (w * bits / 8 + 3) / 4 * 4;
  const uint32_t offset = bits == 8 ? 40 + 1024 : 40;
  if (size < offset + static_cast<uint64_t>(stride) * h) return false;
  out->width = w;
  out->height = h;
  out->rgb.assign(static_cast<size_t>(w) * h * 3, 0);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = p + offset + static_cast<size_t>(stride) * (h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const unsigned char* c = bits == 24 ? row + 3 * x : p + 40 + 4 * row[x];
      uint8_t* d = out->At(x, y);
      d[0] = c[2];
      d[1] = c[1];
      d[2] = c[0];
    }
  }
  return true;
}

bool LoadPicture(int id, Image* out) {
  const ResourceData r = FindResourceData(ResourcePicture, id);
  if (!r.bytes || !DecodePicture(r.bytes, r.size, out)) {
    std::fprintf(stderr, "contact_sheet: picture %d is missing or unreadable\n", id);
    return false;
  }
  return true;
}

// The images of the icon file, each decoded with its 16-colour table; the
// transparent pixels show the sheet's grey.
std::vector<Image> LoadIconImages() {
  std::vector<Image> images;
  const ResourceData r = FindResourceData(ResourceIcon, 176);
  if (!r.bytes || r.size < 6) return images;
  const int count = r.bytes[4] | r.bytes[5] << 8;
  for (int i = 0; i < count && 6 + 16 * (i + 1) <= static_cast<int>(r.size); ++i) {
    const unsigned char* e = r.bytes + 6 + 16 * i;
    const uint32_t offset = U32(e + 12);
    if (offset + 40 + 64 > r.size) continue;
    const unsigned char* p = r.bytes + offset;
    Image img;
    img.width = static_cast<int>(U32(p + 4));
    img.height = static_cast<int>(U32(p + 8)) / 2;
    img.rgb.assign(static_cast<size_t>(img.width) * img.height * 3, 0);
    const int stride = (img.width * 4 + 31) / 32 * 4, maskStride = (img.width + 31) / 32 * 4;
    if (offset + 40 + 64 + static_cast<uint64_t>(stride + maskStride) * img.height > r.size)
      continue;
    for (int y = 0; y < img.height; ++y) {
      const unsigned char* row = p + 40 + 64 + stride * (img.height - 1 - y);
      for (int x = 0; x < img.width; ++x) {
        const int index = x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4;
        const unsigned char* c = p + 40 + 4 * index;
        const unsigned char* andRow =
            p + 40 + 64 + stride * img.height + maskStride * (img.height - 1 - y);
        const bool transparent = andRow[x / 8] & (0x80 >> (x % 8));
        uint8_t* d = img.At(x, y);
        d[0] = transparent ? 80 : c[2];
        d[1] = transparent ? 80 : c[1];
        d[2] = transparent ? 80 : c[0];
      }
    }
    images.push_back(img);
  }
  return images;
}

Image Blank(int w, int h, uint8_t grey) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgb.assign(static_cast<size_t>(w) * h * 3, grey);
  return img;
}

void Paste(const Image& src, Image* dst, int x, int y) {
  for (int row = 0; row < src.height; ++row) {
    if (y + row < 0 || y + row >= dst->height) continue;
    for (int col = 0; col < src.width; ++col) {
      if (x + col < 0 || x + col >= dst->width) continue;
      std::memcpy(dst->At(x + col, y + row),
                  &src.rgb[(static_cast<size_t>(row) * src.width + col) * 3], 3);
    }
  }
}

// A 3 x 5 pixel font for the digits of the labels, drawn at 2x.
void DrawNumber(Image* img, int x, int y, int value) {
  static const char* const kGlyphs[10] = {"111101101101111", "010110010010111", "111001111100111",
                                          "111001111001111", "101101111001001", "111100111001111",
                                          "111100111101111", "111001001001001", "111101111101111",
                                          "111101111001111"};
  const std::string text = std::to_string(value);
  for (char ch : text) {
    const char* g = kGlyphs[ch - '0'];
    for (int i = 0; i < 15; ++i) {
      if (g[i] != '1') continue;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int px = x + (i % 3) * 2 + dx, py = y + (i / 3) * 2 + dy;
          if (px < img->width && py < img->height) std::memset(img->At(px, py), 255, 3);
        }
      }
    }
    x += 8;
  }
}

// Lays the pictures out in rows, each with its id above it.
Image Sheet(const std::vector<std::pair<int, Image>>& pictures, int maxWidth) {
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = 8, y = 8, rowHeight = 0, width = 0;
  for (const auto& [id, img] : pictures) {
    if (x > 8 && x + img.width + 8 > maxWidth) {
      x = 8;
      y += rowHeight + 22;
      rowHeight = 0;
    }
    places.push_back({x, y + 14});
    x += img.width + 12;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, img.height);
  }
  Image sheet = Blank(width + 8, y + rowHeight + 30, 80);
  for (size_t i = 0; i < pictures.size(); ++i) {
    DrawNumber(&sheet, places[i].x, places[i].y - 12, pictures[i].first);
    Paste(pictures[i].second, &sheet, places[i].x, places[i].y);
  }
  return sheet;
}

bool WritePng(const std::string& path, const Image& img) {
  std::vector<uint32_t> pixels(static_cast<size_t>(img.width) * img.height);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint8_t* c = &img.rgb[i * 3];
    pixels[i] = uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
  }
  if (!WritePngFile(path.c_str(), img.width, img.height, pixels.data(), 0)) return false;
  std::printf("wrote %s (%dx%d)\n", path.c_str(), img.width, img.height);
  return true;
}

// The painter's masked paste: OR the mask, then AND the picture, the picture
// scaled into the mask's rectangle by the toolkit's stretch, which takes the
// picture's pixel under each target pixel's centre.
void PasteMasked(const Image& picture, const Image& mask, Image* dst, int x, int y) {
  for (int row = 0; row < mask.height; ++row) {
    for (int col = 0; col < mask.width; ++col) {
      if (x + col >= dst->width || y + row >= dst->height) continue;
      const int sx = (2 * col + 1) * picture.width / (2 * mask.width),
                sy = (2 * row + 1) * picture.height / (2 * mask.height);
      const uint8_t* m = &mask.rgb[(static_cast<size_t>(row) * mask.width + col) * 3];
      const uint8_t* p = &picture.rgb[(static_cast<size_t>(sy) * picture.width + sx) * 3];
      uint8_t* d = dst->At(x + col, y + row);
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((d[k] | m[k]) & p[k]);
    }
  }
}

bool PasteSprite(int picture, int mask, Image* table, Point at) {
  Image p, m;
  if (!LoadPicture(picture, &p) || !LoadPicture(mask, &m)) return false;
  PasteMasked(p, m, table, at.x, at.y);
  return true;
}

// The digit cells of a sheet: the runs between its light separator
// columns, each without the dark column that ends it.
std::vector<std::pair<int, int>> DigitCells(Image& digits) {
  std::vector<std::pair<int, int>> cells;
  int left = 0;
  for (int x = 0; x <= digits.width; ++x) {
    if (x == digits.width || digits.At(x, 0)[0] > 150) {
      cells.emplace_back(left, x - 1);
      left = x + 1;
    }
  }
  return cells;
}

void PaintNumber(Image& digits, Image* table, Point at, const char* text) {
  const std::vector<std::pair<int, int>> cells = DigitCells(digits);
  int x = at.x;
  for (const char* c = text; *c; ++c) {
    const auto [left, right] = cells.at(static_cast<size_t>(*c - '0'));
    for (int row = 0; row < digits.height - 1; ++row) {
      std::memcpy(table->At(x, at.y + row), digits.At(left, row),
                  3 * static_cast<size_t>(right - left));
    }
    x += right - left;
  }
}

// Pastes pieces of the set of `layout` onto its background at the
// painter's positions: a hand with a back among the faces, two hold markers,
// the three button states, the royal flush lamp, a bet of 3 and the meters.
bool ComposeTable(int32_t layout, Image* table) {
  TableLayout = layout;
  const TableGeometry& g = CurrentGeometry();
  Image sheet, back, digits;
  if (!LoadPicture(BackgroundPicture + layout, table) ||
      !LoadPicture(CardSheetPicture + layout, &sheet) ||
      !LoadPicture(CardBackPicture + layout, &back) ||
      !LoadPicture(DigitSheetPicture + layout, &digits)) {
    return false;
  }
  PasteSprite(BetPanelPicture + 3 + layout, BetPanelMask + layout, table, g.betPanel);
  const int cardW = sheet.width / 13 - 1, cardH = sheet.height / 4 - 1;  // with its edge
  const int codes[5] = {35, 36, CardBack, 38, 26};  // ten, jack, a back, king, ace of spades
  for (int place = 0; place < CardPlaceCount; ++place) {
    const int x = g.cardOffsets[place].x + 1, y = g.cardOffsets[place].y + 1;
    if (codes[place] == CardBack) {
      Paste(back, table, x, y);
      continue;
    }
    const int left = 1 + (cardW + 1) * (codes[place] % 13),
              top = 1 + (cardH + 1) * (codes[place] / 13);
    for (int row = 0; row < cardH - 1; ++row) {
      std::memcpy(table->At(x, y + row), sheet.At(left, top + row),
                  3 * static_cast<size_t>(cardW - 1));
    }
  }
  PasteSprite(HoldMarkerPicture + layout, HoldMarkerMask + layout, table, g.holdMarkers[0]);
  PasteSprite(HoldMarkerPicture + layout, HoldMarkerMask + layout, table, g.holdMarkers[4]);
  for (int b = 0; b < ButtonCount; ++b) {  // Bet One up, Bet Max pressed, Deal/Draw disabled
    PasteSprite(129 + 3 * b + b + layout, ButtonMask + layout, table, g.buttons[b]);
  }
  PasteSprite(LampPicture + layout, LampMask + layout, table, {g.lampX, g.lampY[RoyalFlush]});
  const char* values[MeterCount] = {"999999999", "4000", "3"};
  for (int m = 0; m < MeterCount; ++m) PaintNumber(digits, table, g.meters[m].digits, values[m]);
  return true;
}

// The twelve court cards of a set's sheet at three times their size, a row
// per suit (jack, queen, king), so that a person can judge the faces.
Image CourtCards(int32_t layout) {
  Image sheet;
  if (!LoadPicture(CardSheetPicture + layout, &sheet)) return sheet;
  const int cardW = sheet.width / 13 - 1, cardH = sheet.height / 4 - 1;  // with its edge
  constexpr int kZoom = 3, kGap = 12;
  Image out = Blank(kGap + 3 * (cardW * kZoom + kGap), kGap + 4 * (cardH * kZoom + kGap), 80);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 3; ++rank) {
      const int left = 1 + (cardW + 1) * (10 + rank), top = 1 + (cardH + 1) * suit;
      const int x = kGap + rank * (cardW * kZoom + kGap), y = kGap + suit * (cardH * kZoom + kGap);
      for (int row = 0; row < cardH * kZoom; ++row) {
        for (int col = 0; col < cardW * kZoom; ++col) {
          std::memcpy(out.At(x + col, y + row), sheet.At(left + col / kZoom, top + row / kZoom), 3);
        }
      }
    }
  }
  return out;
}

std::vector<std::pair<int, Image>> Pictures(const std::vector<int>& ids) {
  std::vector<std::pair<int, Image>> out;
  for (int id : ids) {
    Image img;
    if (LoadPicture(id, &img)) out.emplace_back(id, img);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  bool ok = true;
  for (int32_t layout : {Layout640, Layout800}) {
    std::vector<int> ids;
    for (int id = 128; id <= 152; ++id) ids.push_back(id + layout);
    const std::string set = layout ? "800" : "640";
    ok = WritePng(dir + "/sheet_" + set + ".png", Sheet(Pictures(ids), 1400)) && ok;
    Image table;
    ok = ComposeTable(layout, &table) && WritePng(dir + "/table_" + set + ".png", table) && ok;
    const Image courts = CourtCards(layout);
    ok = courts.width > 0 && WritePng(dir + "/courts_" + set + ".png", courts) && ok;
  }
  std::vector<std::pair<int, Image>> dialogs = Pictures({2001, 2003, 153, 155, 174});
  for (const Image& icon : LoadIconImages()) dialogs.emplace_back(176, icon);
  ok = WritePng(dir + "/sheet_dialogs.png", Sheet(dialogs, 1400)) && ok;
  return ok ? 0 : 1;
}
