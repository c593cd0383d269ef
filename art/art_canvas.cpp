/*
 * Drawing helpers on cairo image surfaces. Text, gradients and outlines go through a cairo
 * context, while wood, grain and masks work on the pixels in memory. The pixel loops flush the
 * surface before they start and mark it dirty when they end, so that cairo's drawing and theirs
 * see each other's results. The textures are built on HashNoise, which depends only on position
 * and seed, so the same call gives the same texture again.
 */
#include "art/art_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The caller owns the surface and releases it with cairo_surface_destroy. The flush at the end
// leaves its pixels ready for direct access.
cairo_surface_t* NewCanvas(int width, int height, Colour fill) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  SetColour(cr, fill);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

// The stride counts bytes and can exceed the width's, so the row is found in bytes and then the
// column in 32-bit words. x and y must lie inside the canvas.
static uint32_t* PixelWord(cairo_surface_t* canvas, int x, int y) {
  unsigned char* data = cairo_image_surface_get_data(canvas);
  const int stride = cairo_image_surface_get_stride(canvas);
  return reinterpret_cast<uint32_t*>(data + y * stride) + x;
}

// Red, green and blue lie in bits 16, 8 and 0 upwards, and the casts drop the rest: 0xFF8C4C24
// gives 140, 76, 36.
Colour CanvasPixel(cairo_surface_t* canvas, int x, int y) {
  const uint32_t v = *PixelWord(canvas, x, y);
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

// Leaves the surface unmarked; the caller calls cairo_surface_mark_dirty once after its last
// pixel.
void SetCanvasPixel(cairo_surface_t* canvas, int x, int y, Colour c) {
  *PixelWord(canvas, x, y) = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// The rectangle must lie inside the source, whose pixels must be 32-bit words too. The caller owns
// the copy.
cairo_surface_t* CropCanvas(cairo_surface_t* source, int x, int y, int width, int height) {
  cairo_surface_t* s = NewCanvas(width, height, {0, 0, 0});
  cairo_surface_flush(source);
  for (int row = 0; row < height; ++row) {
    std::memcpy(PixelWord(s, 0, row), PixelWord(source, x, y + row), 4 * width);
  }
  cairo_surface_mark_dirty(s);
  return s;
}

void SetColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void SetColourAlpha(cairo_t* cr, Colour c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// Clamping comes first because converting a double outside the byte's range is undefined. Adding
// 0.5 rounds to the nearest: 99.6 gives 100, and 255.5 is cut to 255.
static uint8_t ClampByte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

// t runs from 0 for a to 1 for b. Beyond those it carries on past the end colour until a channel
// reaches 0 or 255: from 58 to 140, a t of 1.03 gives 142.
Colour MixColour(Colour a, Colour b, double t) {
  return {ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
          ClampByte(a.b + (b.b - a.b) * t)};
}

Colour ScaleColour(Colour c, double factor) {
  return {ClampByte(c.r * factor), ClampByte(c.g * factor), ClampByte(c.b * factor)};
}

void SetFont(cairo_t* cr, FontFace face, double size) {
  // Indexed by face, so the rows must keep the order of FontFace.
  static const struct {
    const char* family;
    cairo_font_slant_t slant;
    cairo_font_weight_t weight;
  } kFaces[] = {
      {"Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
      {"Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
      {"Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL},
      {"Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
      {"Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
      {"Kaushan Script", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
  };
  cairo_select_font_face(cr, kFaces[face].family, kFaces[face].slant, kFaces[face].weight);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  // Without metric hinting, advances are not rounded to whole pixels, so a text's width follows
  // its size closely, which FitFont relies on.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const char* text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  return e.x_advance;
}

// Centres the ink, not the advance or the line height. With a y bearing of -20 and a height of 20,
// cy 50 puts the baseline at 60 and the ink from 40 to 60.
void ShowTextCentred(cairo_t* cr, const char* text, double cx, double cy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_show_text(cr, text);
  // Showing text leaves a current point at its end, from which the next path could draw a stray
  // line.
  cairo_new_path(cr);
}

// align is 0 to start at x, 1 to centre on it and 2 to end there: a text 40 wide starts 0, 20 or
// 40 to the left of x.
void ShowTextAt(cairo_t* cr, const char* text, double x, double baseline, int align) {
  cairo_move_to(cr, x - TextWidth(cr, text) * align / 2.0, baseline);
  cairo_show_text(cr, text);
  cairo_new_path(cr);
}

// Only ever shrinks, and returns the size left set: at size 30, a text 120 wide that must fit 80
// gets size 20.
double FitFont(cairo_t* cr, FontFace face, double size, const char* text, double width) {
  SetFont(cr, face, size);
  const double w = TextWidth(cr, text);
  if (w > width) {
    size *= width / w;
    SetFont(cr, face, size);
  }
  return size;
}

// Takes over the caller's reference to the pattern and drops it at the end, so each call needs a
// new one. With keepPath the path stays, for a stroke for example.
void FillGradient(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops,
                  bool keepPath) {
  for (const GradientStop& s : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r / 255.0, s.colour.g / 255.0,
                                      s.colour.b / 255.0, s.alpha);
  }
  cairo_set_source(cr, pattern);
  if (keepPath) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(pattern);
}

// Four quarter circles from the top right corner round; cairo_arc draws the straight sides by
// joining each to the last. r should be at most half the shorter side.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Unsigned arithmetic wraps, so negative coordinates work too. The low 24 bits over 2^24 give a
// value from 0 up to, but not including, 1.
double HashNoise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

static double ValueNoise(double x, double y, int seed) {
  // floor, unlike a plain cast, keeps cells even across zero: -0.3 lies in cell -1, at 0.7 of its
  // width.
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const double fx = x - ix;
  const double fy = y - iy;
  // The blend is flat at both ends of a cell, so no creases show where cells meet: 0.25 becomes
  // about 0.156.
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double top = HashNoise(ix, iy, seed) * (1 - sx) + HashNoise(ix + 1, iy, seed) * sx;
  const double bottom =
      HashNoise(ix, iy + 1, seed) * (1 - sx) + HashNoise(ix + 1, iy + 1, seed) * sx;
  return top * (1 - sy) + bottom * sy;
}

double SmoothNoise(double x, double y, int seed) {
  double sum = 0;
  double amplitude = 0.5;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * ValueNoise(x, y, seed + octave);
    x *= 2.03;
    y *= 2.03;
    amplitude *= 0.5;
  }
  // The four amplitudes, 0.5 + 0.25 + 0.125 + 0.0625, add up to 0.9375; dividing by it brings the
  // sum back to the range 0 to 1.
  return sum / 0.9375;
}

// The texture is sampled at the pixel plus the origin, so neighbouring fills continue one grain
// where those sums agree. The noise varies far faster down than across, which makes the grain run
// horizontally. A larger scale stretches it, and tone then brightens or darkens the result.
void FillWood(cairo_surface_t* canvas, int x, int y, int w, int h, double originX, double originY,
              double scale, double tone) {
  static const Colour kDark = {58, 28, 12};
  static const Colour kLight = {140, 76, 36};
  cairo_surface_flush(canvas);
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      const double tx = (col + originX) / scale;
      const double ty = (row + originY) / scale;
      const double warp = SmoothNoise(tx * 0.006, ty * 0.05, 11) * 9.0;
      const double ring = 0.5 + 0.5 * std::sin((ty * 0.55 + warp) * 1.7);
      const double streak = SmoothNoise(tx * 0.08, ty * 1.1, 23);
      // ring and streak each lie within 0 to 1, so t runs from 0.25 to 1 before the speckle moves
      // it by at most 0.03.
      double t = 0.25 + 0.45 * std::pow(ring, 1.8) + 0.3 * streak;
      t += (HashNoise(col + static_cast<int>(originX), row + static_cast<int>(originY), 5) - 0.5) *
           0.06;
      SetCanvasPixel(canvas, col, row, ScaleColour(MixColour(kDark, kLight, t), tone));
    }
  }
  cairo_surface_mark_dirty(canvas);
}

void AddGrain(cairo_surface_t* canvas, int x, int y, int w, int h, int amount, int seed) {
  cairo_surface_flush(canvas);
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      // One shift serves all three channels, so grain changes brightness rather than hue: noise
      // 0.75 with amount 6 adds 3.
      const double d = (HashNoise(col, row, seed) * 2 - 1) * amount;
      const Colour c = CanvasPixel(canvas, col, row);
      SetCanvasPixel(canvas, col, row,
                     {ClampByte(c.r + d), ClampByte(c.g + d), ClampByte(c.b + d)});
    }
  }
  cairo_surface_mark_dirty(canvas);
}

// shape only lays down a path; the fill happens here. The result is all or nothing: coverage above
// 24 of 255, about a tenth of a pixel, counts as inside, so most of a soft edge is kept.
ShapeMask CoverageOf(int width, int height, void (*shape)(cairo_t*, void*), void* context) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = cairo_create(s);
  shape(cr, context);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  ShapeMask mask{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      // The surface's rows may be padded to its stride, while the mask's are packed at width.
      mask.inside[static_cast<size_t>(row) * width + col] = data[row * stride + col] > 24 ? 255 : 0;
    }
  }
  cairo_surface_destroy(s);
  return mask;
}

ShapeMask FullMask(int width, int height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 255)};
}

// The mask lies at the canvas's top left corner and must fit within it; pixels beyond the mask
// stay as they are.
void WhitenOutside(cairo_surface_t* canvas, const ShapeMask& mask) {
  cairo_surface_flush(canvas);
  for (int row = 0; row < mask.height; ++row) {
    for (int col = 0; col < mask.width; ++col) {
      if (!mask.inside[static_cast<size_t>(row) * mask.width + col]) {
        SetCanvasPixel(canvas, col, row, {255, 255, 255});
      }
    }
  }
  cairo_surface_mark_dirty(canvas);
}
