/*
 * Draws a two-card design twice: as a small 16-colour icon packed byte by byte into an .ico file,
 * and as larger full-colour PNG files. For the .ico, each size is drawn with cairo, reduced to
 * palette indices and a transparency mask, and held in memory until the directory in front of it
 * can be written with its length and offset. The PNG files share the layout but are drawn in a
 * 32-unit space that is scaled to each size.
 */
#include "art/icon_file.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/art_canvas.h"
#include "art/art_output.h"
#include "art/card_faces.h"
#include "art/stored_picture.h"
#include "art/suit_shapes.h"

// The 16 colours of the standard display palette.
static const Colour kIconColours[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// Takes the smallest squared distance in RGB; a negative bestDistance means nothing has been
// compared yet. Ties keep the lower index: (64, 0, 0) is 4096 away from both black and dark red,
// and gives black, entry 0.
static uint8_t NearestIconColour(Colour c) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const long dr = kIconColours[i].r - c.r, dg = kIconColours[i].g - c.g,
               db = kIconColours[i].b - c.b;
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

// A red-backed card behind a white card with a black spade (the smaller
// image shows only the front card).
static void DrawIconArt(cairo_t* cr, int size) {
  // Only the back card's position and the corner radius follow this scale; the other measures are
  // picked for 32 or 16 pixels, so another size needs its own numbers.
  const double u = size / 32.0;
  if (size >= 32) {
    cairo_save(cr);
    cairo_translate(cr, 10 * u, 16 * u);
    cairo_rotate(cr, -0.4);
    RoundedRectPath(cr, -8, -12, 16, 24, 2);
    SetColour(cr, {128, 0, 0});
    cairo_fill_preserve(cr);
    SetColour(cr, {0, 0, 0});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  const double x = size >= 32 ? 11 : 2, y = size >= 32 ? 3 : 0.5;
  const double cw = size >= 32 ? 19 : 12, ch = size >= 32 ? 27 : 15;
  // The half-pixel offset centres the one-pixel outline on a pixel column: at size 32 the left
  // edge at 11.5 fills column 11 exactly.
  RoundedRectPath(cr, x + 0.5, y + 0.5, cw, ch, 2 * u);
  SetColour(cr, {255, 255, 255});
  cairo_fill_preserve(cr);
  SetColour(cr, {0, 0, 0});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SetColour(cr, {0, 0, 0});
  SuitPath(cr, Spades, x + 0.5 + cw / 2, y + 0.5 + ch / 2, cw * 0.75);
  cairo_fill(cr);
}

// One image of the icon: header with twice the height, 16-colour table,
// 4-bit colour rows and the 1-bit transparency rows, both bottom-up.
static void AppendIconImage(std::vector<uint8_t>* out, int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, size >= 32 ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  DrawIconArt(cr, size);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // Rows are padded to whole 4-byte units. At 32 pixels that gives 16 colour bytes and 4 mask
  // bytes, at 16 pixels 8 and 4, though the mask needs just 2 there.
  const int colourStride = (size * 4 + 31) / 32 * 4, maskStride = (size + 31) / 32 * 4;
  PutPictureHeader(out, size, 2 * size, 4,
                   static_cast<uint32_t>((colourStride + maskStride) * size), 16);
  for (const Colour& c : kIconColours) {
    out->insert(out->end(), {c.b, c.g, c.r, 0});
  }
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto pixel = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
  };
  for (int y = size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(colourStride, 0);
    for (int x = 0; x < size; ++x) {
      const uint32_t v = pixel(x, y);
      const unsigned a = v >> 24;
      // un-premultiply before matching a colour
      const auto channel = [&](int shift) {
        // Cairo stores colour multiplied by alpha, so a stored 64 at alpha 128 becomes 127. Zero
        // alpha is handled apart to avoid dividing by zero.
        return static_cast<uint8_t>(a ? std::min(255u, ((v >> shift) & 0xFF) * 255 / a) : 0);
      };
      // Pixels under half opacity become black here and get their mask bit set below; classic icon
      // drawing needs both to leave the background unchanged, so the two thresholds must agree.
      const uint8_t index = a < 128 ? 0 : NearestIconColour({channel(16), channel(8), channel(0)});
      row[x / 2] |= static_cast<uint8_t>(x % 2 ? index : index << 4);
    }
    out->insert(out->end(), row.begin(), row.end());
  }
  for (int y = size - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskStride, 0);
    for (int x = 0; x < size; ++x) {
      // The leftmost pixel is the highest bit: x 10 sets 0x20 in the second byte.
      if ((pixel(x, y) >> 24) < 128) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out->insert(out->end(), row.begin(), row.end());
  }
  cairo_surface_destroy(s);
}

bool WriteIconFile() {
  std::vector<uint8_t> images[2];
  AppendIconImage(&images[0], 32);
  AppendIconImage(&images[1], 16);
  std::vector<uint8_t> out;
  PutU16(&out, 0);
  PutU16(&out, 1);
  PutU16(&out, 2);
  // The image data starts at byte 38, after a 6-byte header and two 16-byte directory entries. The
  // images are built first because each entry needs its image's length, and they must be appended
  // in the same order as the entries.
  uint32_t offset = 6 + 2 * 16;
  for (int i = 0; i < 2; ++i) {
    const uint8_t size = i == 0 ? 32 : 16;
    out.insert(out.end(), {size, size, 16, 0});
    PutU16(&out, 1);
    PutU16(&out, 4);
    PutU32(&out, static_cast<uint32_t>(images[i].size()));
    PutU32(&out, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return WriteResource("icon", 176, out);
}

// The design of the small images in full colour: the card back's own art on
// the card behind, and an ace of spades in front with its corner index.
static void DrawDesktopIcon(cairo_t* cr, int size) {
  const double u = size / 32.0;
  cairo_scale(cr, u, u);
  // a little smaller and to the right, so that the card behind stays whole
  cairo_translate(cr, 2.2, 0.7);
  cairo_scale(cr, 0.92, 0.92);
  cairo_save(cr);
  cairo_translate(cr, 10, 16);
  cairo_rotate(cr, -0.4);
  RoundedRectPath(cr, -7.4, -11.2, 16, 24, 1.6);
  SetColourAlpha(cr, {0, 0, 0}, 0.3);
  cairo_fill(cr);
  // Moves the origin from the card's centre to its corner and scales card units to 16 x 24, so
  // DrawCard can work in its own units under the tilt.
  cairo_translate(cr, -8, -12);
  cairo_scale(cr, 16 / CardUnitsWide, 24 / CardUnitsHigh);
  DrawCard(cr, CardBackCode);
  cairo_restore(cr);
  const double x = 11, y = 3, cw = 19, ch = 27;
  RoundedRectPath(cr, x + 0.9, y + 0.9, cw, ch, 2);
  SetColourAlpha(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  // This path serves both the gradient and the outline stroked after it, so it has to survive the
  // fill.
  RoundedRectPath(cr, x + 0.5, y + 0.5, cw, ch, 2);
  FillGradient(cr, cairo_pattern_create_linear(x, y, x + cw, y + ch),
               {{0, {255, 255, 255}}, {1, {232, 232, 226}}}, true);
  SetColourAlpha(cr, {20, 20, 24}, 0.9);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  FillSuit(cr, Spades, x + 0.5 + cw / 2, y + 0.5 + ch / 2, cw * 0.7);
  if (size >= 64) {
    for (int corner = 0; corner < 2; ++corner) {
      cairo_save(cr);
      // Turns the second index half a circle about the card's centre. A point p lands at the
      // offset minus p: with x 11 and cw 19 the offset is 42, so the letter at 14 moves to 28.
      if (corner == 1) {
        cairo_translate(cr, 2 * x + cw + 1, 2 * y + ch + 1);
        cairo_rotate(cr, M_PI);
      }
      SetFont(cr, SerifBold, 4.6);
      SetColour(cr, {18, 18, 22});
      ShowTextCentred(cr, "A", x + 3, y + 4);
      FillSuit(cr, Spades, x + 3, y + 8, 3);
      cairo_restore(cr);
    }
  }
}

// ArtOutputDir must be set and exist beforehand. The first failed write ends the run, leaving the
// files already written in place.
bool WriteDesktopIcons() {
  for (int size : {48, 64, 128, 256}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    DrawDesktopIcon(cr, size);
    cairo_destroy(cr);
    const std::string path = ArtOutputDir + "/icon_" + std::to_string(size) + ".png";
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) {
      std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}
