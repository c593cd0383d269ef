/*
 * Renders the card back, reduces it to indices into a fixed 256-colour table and writes both as an
 * 8-bit picture. The table is built first, since each pixel is matched against it and the same
 * table is then encoded with the indices.
 */
#include "art/palette_picture.h"

#include <cairo.h>

#include "art/art_canvas.h"
#include "art/art_output.h"
#include "art/card_faces.h"
#include "art/stored_picture.h"

// The first and the last ten colours of a 256-colour display's system
// palette, as it reserves them.
static const Colour kReservedLow[10] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
};
// The last entry, white, also pads table entries 236 to 245.
static const Colour kReservedHigh[10] = {
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255},
};
// Felt greens, wood browns and card reds that the cube lacks.
static const Colour kTableTones[10] = {
    {8, 60, 34},   {14, 82, 46},  {22, 108, 60}, {58, 28, 12},   {96, 50, 22},
    {140, 76, 36}, {150, 18, 32}, {196, 58, 70}, {226, 182, 80}, {251, 250, 244},
};

// Entries 0..235 reach the shared palette (after the ten reserved colours
// that precede them); 236..255 repeat the reserved high colours.
static void BuildColourTable(Colour (&table)[256]) {
  // Ten reserved colours, 216 cube colours and ten table tones fill entries 0 to 235. A cube
  // colour sits at 10 + 36r + 6g + b, so steps 1, 2, 3 give entry 61, (51, 102, 153).
  int n = 0;
  for (const Colour& c : kReservedLow) table[n++] = c;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        table[n++] = {static_cast<uint8_t>(51 * r), static_cast<uint8_t>(51 * g),
                      static_cast<uint8_t>(51 * b)};
      }
    }
  }
  for (const Colour& c : kTableTones) table[n++] = c;
  while (n < 246) table[n++] = kReservedHigh[9];
  for (const Colour& c : kReservedHigh) table[n++] = c;
}

// Searches just the first 236 entries; pure white is still found, as cube entry 225. Green
// differences weigh most and blue least: 10 off costs 400 in green, 300 in red and 200 in blue.
// Ties keep the lower index.
static uint8_t NearestEntry(const Colour (&table)[256], Colour c) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 236; ++i) {
    const long dr = table[i].r - c.r, dg = table[i].g - c.g, db = table[i].b - c.b;
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

bool WritePalettePicture() {
  Colour table[256];
  BuildColourTable(table);
  cairo_surface_t* card = CardCanvas(TableSets[0], CardBackCode);
  const int w = TableSets[0].cardWidth, h = TableSets[0].cardHeight;
  std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      indices[static_cast<size_t>(y) * w + x] = NearestEntry(table, CanvasPixel(card, x, y));
    }
  }
  cairo_surface_destroy(card);
  return WriteResource("picture", 174, EncodePicture8(w, h, indices, table));
}
