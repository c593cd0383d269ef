// Text through the page's own canvas, from the same font files as on Linux
// (served beside the game and loaded by @font-face under their family
// names before the program starts): a face name and its kind are mapped as
// font_posix.cpp maps them, the canvas measures the line and draws it white
// into a picture of its own, and every pixel lit past half becomes the text
// colour in the core's surface, so that text is composed as on the other
// systems. The canvas smooths its glyphs and hints them its own way, so a
// letter may differ from FreeType's by a pixel here and there. Without a
// page (the unit tests under node) text is measured by Liberation Sans's
// proportions and not drawn.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/font.h"
#include "platform/font_align.h"
#include "platform/raster.h"
#include "platform/text_encoding.h"

namespace {

constexpr int DefaultCharHeight = 12;

struct Alias {
  const char* face;
  const char* family;
};

constexpr Alias Aliases[] = {
    {"Arial", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
    {"MS San Serif", "Liberation Sans"},   {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},      {"Courier New", "Liberation Mono"},
    {"Brush Script MT", "Kaushan Script"},
};

// Underline and strikeout of the Liberation faces, in em.
constexpr double UnderlineBelow = 0.106;
constexpr double StrikeoutAbove = 0.259;
constexpr double LineThickness = 0.073;

// Liberation Sans's ascent and descent, and a mean advance, in em.
constexpr double PlainAscent = 0.905;
constexpr double PlainDescent = 0.212;
constexpr double PlainAdvance = 0.5;

// clang-format off
EM_JS(int, WebHasPage, (), { return typeof document !== 'undefined'; });

EM_JS(void, WebFontMetrics, (const char* css, int* out), {
  const ctx = Module.pokerTextContext ||
              (Module.pokerTextContext = document.createElement('canvas').getContext('2d'));
  ctx.font = UTF8ToString(css);
  const m = ctx.measureText('Hg');
  HEAP32[out >> 2] = Math.round(m.fontBoundingBoxAscent);
  HEAP32[(out >> 2) + 1] = Math.round(m.fontBoundingBoxDescent);
});

EM_JS(int, WebFontMeasure, (const char* css, const char* text), {
  const ctx = Module.pokerTextContext ||
              (Module.pokerTextContext = document.createElement('canvas').getContext('2d'));
  ctx.font = UTF8ToString(css);
  return Math.round(ctx.measureText(UTF8ToString(text)).width);
});

// Draws text with its baseline's start at (left, ascent) of a width x height
// picture; out gets 1 for each pixel lit past half, row by row.
EM_JS(void, WebFontMask, (const char* css, const char* text, int left, int ascent, int width,
                          int height, unsigned char* out), {
  const canvas = Module.pokerTextCanvas || (Module.pokerTextCanvas = document.createElement('canvas'));
  if (canvas.width < width) canvas.width = width;
  if (canvas.height < height) canvas.height = height;
  const ctx = canvas.getContext('2d', {willReadFrequently: true});
  ctx.clearRect(0, 0, width, height);
  ctx.font = UTF8ToString(css);
  ctx.fillStyle = '#fff';
  ctx.textBaseline = 'alphabetic';
  ctx.fillText(UTF8ToString(text), left, ascent);
  const pixels = ctx.getImageData(0, 0, width, height).data;
  for (let i = 0; i < width * height; ++i) HEAPU8[out + i] = pixels[i * 4 + 3] >= 128 ? 1 : 0;
});
// clang-format on

int CharHeight(const FontSpec& spec) {
  return spec.charHeight > 0 ? spec.charHeight : DefaultCharHeight;
}

const char* FamilyOfKind(int pitchAndFamily) {
  switch (pitchAndFamily & 0xf0) {
    case FontFamilyRoman:
      return "Liberation Serif";
    case FontFamilyModern:
      return "Liberation Mono";
    case FontFamilyScript:
      return "Kaushan Script";
    default:
      return "Liberation Sans";
  }
}

const char* Family(const FontSpec& spec) {
  if (spec.faceName != nullptr) {
    for (const Alias& a : Aliases) {
      if (strcasecmp(a.face, spec.faceName) == 0) return a.family;
    }
  }
  return FamilyOfKind(spec.pitchAndFamily);
}

std::string CssFont(const FontSpec& spec) {
  char css[96];
  std::snprintf(css, sizeof css, "%s%d %dpx \"%s\"", spec.italic ? "italic " : "",
                std::clamp(spec.weight > 0 ? spec.weight : FontWeightNormal, 100, 900),
                CharHeight(spec), Family(spec));
  return css;
}

// The first count bytes of text (up to a NUL) as the canvas takes them,
// with U+FFFD for a byte that starts no valid sequence: the page's own
// fallback faces draw what the program's faces lack. Sets *characters to
// their number.
std::string CanvasText(const char* text, int count, int* characters) {
  std::string out;
  const int length = text != nullptr && count > 0 ? static_cast<int>(strnlen(text, count)) : 0;
  *characters = 0;
  for (int at = 0; at < length; ++(*characters)) {
    uint32_t codePoint = 0;
    const int size = Utf8Decode(text, length, at, &codePoint);
    if (size > 0) {
      out.append(text + at, static_cast<size_t>(size));
    } else {
      out.append("\xEF\xBF\xBD");
    }
    at += size > 0 ? size : 1;
  }
  return out;
}

void MarkRows(std::vector<unsigned char>& mask, int maskWidth, int left, int width, int top,
              int thickness) {
  const int rows = static_cast<int>(mask.size()) / maskWidth;
  for (int y = std::max(0, top); y < std::min(rows, top + thickness); ++y)
    std::fill_n(mask.begin() + y * maskWidth + left, width, 1);
}

}  // namespace

FontMetrics FontGetMetrics(const FontSpec& spec) {
  int m[2] = {static_cast<int>(std::lround(PlainAscent * CharHeight(spec))),
              static_cast<int>(std::lround(PlainDescent * CharHeight(spec)))};
  if (WebHasPage()) WebFontMetrics(CssFont(spec).c_str(), m);
  const int height = m[0] + m[1];
  return FontMetrics{m[0], m[1], height, std::max(0, height - CharHeight(spec))};
}

int FontMeasureText(const FontSpec& spec, const char* text, int count) {
  int characters = 0;
  const std::string utf8 = CanvasText(text, count, &characters);
  if (utf8.empty()) return 0;
  if (!WebHasPage())
    return static_cast<int>(std::lround(PlainAdvance * CharHeight(spec) * characters));
  return WebFontMeasure(CssFont(spec).c_str(), utf8.c_str());
}

void FontDrawText(Surface& target, const FontSpec& spec, int x, int y, const char* text, int count,
                  uint32_t color, int align, const PaletteEntry* targetColors) {
  int characters = 0;
  const std::string utf8 = CanvasText(text, count, &characters);
  if (utf8.empty() || target.pixels == nullptr || !WebHasPage()) return;
  const std::string css = CssFont(spec);
  const FontMetrics m = FontGetMetrics(spec);
  const int width = WebFontMeasure(css.c_str(), utf8.c_str());
  const int charHeight = CharHeight(spec);
  // Room for italic overhangs on both sides and for the lines below.
  const int pad = charHeight / 2 + 1;
  const int maskWidth = width + 2 * pad;
  const int maskHeight = m.height + 2;
  std::vector<unsigned char> mask(static_cast<size_t>(maskWidth) * maskHeight);
  WebFontMask(css.c_str(), utf8.c_str(), pad, m.ascent, maskWidth, maskHeight, mask.data());
  const int thickness = std::max(1, static_cast<int>(std::lround(LineThickness * charHeight)));
  if (spec.underline)
    MarkRows(mask, maskWidth, pad, width,
             m.ascent + std::max(1, static_cast<int>(std::lround(UnderlineBelow * charHeight))),
             thickness);
  if (spec.strikeout)
    MarkRows(mask, maskWidth, pad, width,
             m.ascent - static_cast<int>(std::lround(StrikeoutAbove * charHeight)), thickness);

  unsigned char value[3];
  RasterPixelValue(color, target.bitCount, targetColors, value);
  int dx = 0, dy = 0;
  FontAlignOffset(align, width, m, &dx, &dy);
  const double angle = spec.escapement * 3.14159265358979323846 / 1800.0;
  const double c = std::cos(angle), s = std::sin(angle);
  const double originX = x + dx * c + dy * s;
  const double originY = y - dx * s + dy * c;
  const int bytes = target.bitCount == 24 ? 3 : 1;
  for (int my = 0; my < maskHeight; ++my) {
    for (int mx = 0; mx < maskWidth; ++mx) {
      if (!mask[static_cast<size_t>(my) * maskWidth + mx]) continue;
      // The pixel's place in the text's own frame, turned by the escapement.
      const double u = mx - pad, v = my - m.ascent;
      const int sx = static_cast<int>(std::floor(originX + u * c + v * s + 0.5 * (c + s)));
      const int sy = static_cast<int>(std::floor(originY - u * s + v * c + 0.5 * (c - s)));
      if (sx < 0 || sy < 0 || sx >= target.width || sy >= target.height) continue;
      std::memcpy(SurfacePixelAddress(target, sx, sy), value, static_cast<size_t>(bytes));
    }
  }
}

// The page's fonts are the browser's, ready before the program starts.
void FontPrepare(const FontSpec&) {}

const char* FontResolvedFamily(const FontSpec& spec) { return Family(spec); }
