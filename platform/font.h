// Text through fontconfig and FreeType. A face name and its kind (pitch and
// family) are mapped to an installed font of the same kind: Arial, Times New
// Roman and Courier New to their metric-compatible Liberation faces, both
// spellings of MS Sans Serif to Liberation Sans, MS Serif to Liberation
// Serif, Brush Script MT to Kaushan Script. Text is UTF-8: a character the
// face lacks is drawn from another installed face of the same kind that has
// it, and as the face's missing-glyph box when none has (a byte that starts
// no valid sequence too, as one box). Glyphs are rendered without
// smoothing, so every pixel of the text is exactly the text colour, on a
// transparent background.
#pragma once

#include <cstdint>

#include "platform/palette.h"
#include "platform/surface.h"

// Kinds of face, as the low nibble's neighbour of a pitch-and-family value.
constexpr int FontFamilyRoman = 0x10;   // serif
constexpr int FontFamilySwiss = 0x20;   // sans serif
constexpr int FontFamilyModern = 0x30;  // fixed pitch
constexpr int FontFamilyScript = 0x40;  // handwriting

constexpr int FontWeightNormal = 400;
constexpr int FontWeightBold = 700;

// Text alignment flags, combined with |: one horizontal and one vertical.
constexpr int TextAlignLeft = 0;       // the text starts at x
constexpr int TextAlignRight = 2;      // the text ends at x
constexpr int TextAlignCenter = 6;     // the text is centred on x
constexpr int TextAlignTop = 0;        // y is the top of the text's cell
constexpr int TextAlignBottom = 8;     // y is the bottom of the text's cell
constexpr int TextAlignBaseline = 24;  // y is the baseline

struct FontSpec {
  const char* faceName;  // such as "Arial"; null or unknown: the kind decides
  int pitchAndFamily;    // one of FontFamily*, or 0 for any
  int charHeight;        // pixels from the top of the tallest accent to the
                         // bottom of the deepest descender, internal leading
                         // excluded (the em size); <= 0 gives 12
  int weight;            // 400 normal, 700 bold; a face without a bold
                         // variant is emboldened
  int italic;            // non-zero: italic (slanted when the face has none)
  int underline;         // non-zero: a line under the text
  int strikeout;         // non-zero: a line through the text
  int escapement;        // direction of the line, tenths of a degree
                         // counter-clockwise from the x axis
};

struct FontMetrics {
  int ascent;           // pixels above the baseline, internal leading included
  int descent;          // pixels below the baseline
  int height;           // ascent + descent: the height of one line's cell
  int internalLeading;  // height minus the character height
};

// The line metrics of the font that spec maps to; all zero when no font at
// all is installed.
FontMetrics FontGetMetrics(const FontSpec& spec);

// Width in pixels of the first count bytes of text (UTF-8) as one
// line: the sum of the advances. Rotation does not change it.
int FontMeasureText(const FontSpec& spec, const char* text, int count);

// Draws the first count bytes of text as one line in color (0x00BBGGRR),
// placed by align around the reference point (x, y) before rotation by the
// escapement. Only glyph pixels (and the lines of underline and strikeout)
// change; everything is clipped to the surface. On an 8-bit target the
// colour becomes the nearest entry of targetColors (null: the system
// palette).
void FontDrawText(Surface& target, const FontSpec& spec, int x, int y, const char* text, int count,
                  uint32_t color, int align, const PaletteEntry* targetColors);

// Called by a backend as its display opens: where the fonts need setting
// up (fontconfig's configuration, the face of spec), begins that on a
// thread of its own, so that it overlaps the window's opening; the first
// call below waits for it to finish. Elsewhere, nothing.
void FontPrepare(const FontSpec& spec);

// The family name of the installed font that spec maps to, such as
// "Liberation Sans"; empty when none is installed. For tests and reports.
const char* FontResolvedFamily(const FontSpec& spec);
