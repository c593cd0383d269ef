#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include "platform/font.h"
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/font_align.h"
#include "platform/raster.h"
#include "platform/text_encoding.h"

namespace {

// Our own aliases for the face names that fontconfig does not know, loaded
// from memory so that no file has to be found at run time.
constexpr char AliasConfig[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>Brush Script MT</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Kaushan Script</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS Sans Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS San Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>MS Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Liberation Serif</string></edit>
  </match>
  <alias><family>cursive</family><prefer><family>Kaushan Script</family></prefer></alias>
</fontconfig>
)";

constexpr int DefaultCharHeight = 12;

// Stands for a byte that starts no valid UTF-8 sequence, which no face has.
constexpr uint32_t NoCharacter = 0xFFFFFFFF;

// Black-and-white glyphs fitted to the pixel grid by FreeType's own hinter:
// at the program's small sizes the fonts' built-in hints thin the stems of
// bold faces to one pixel, the auto-hinter keeps them two wide.
constexpr FT_Int32 LoadFlags = FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT;

// A resolved font: the file fontconfig chose and what it lacks of the
// request, to be synthesised.
struct ResolvedFont {
  std::string key;
  std::string file;
  std::string family;
  int index;
  int embolden;
  int slant;
  FT_Face face;  // opened on first use; null when the file cannot be read
  // The fallback face (an index into fallbacks, or -1 for none) of each
  // character this face lacks, as found so far.
  std::unordered_map<uint32_t, int> fallbackOf;
};

constexpr int ResolvedCacheSize = 32;
ResolvedFont resolved[ResolvedCacheSize];
int resolvedCount = 0;

// Faces that fontconfig found for characters the program's faces lack; kept
// open until the end, as few faces cover every script there is.
constexpr int FallbackCacheSize = 16;
ResolvedFont fallbacks[FallbackCacheSize];
int fallbackCount = 0;
FT_Library library = nullptr;
int fontconfigReady = 0;

// Sets the fonts up while the display starts (FontPrepare); nothing else
// touches them until it has been joined.
std::thread preparing;

void WaitForPreparation() {
  if (preparing.joinable()) preparing.join();
}

void ShutDownFonts() {
  WaitForPreparation();
  for (int i = 0; i < resolvedCount; ++i) {
    if (resolved[i].face != nullptr) FT_Done_Face(resolved[i].face);
    resolved[i] = ResolvedFont{};
  }
  resolvedCount = 0;
  for (int i = 0; i < fallbackCount; ++i) {
    if (fallbacks[i].face != nullptr) FT_Done_Face(fallbacks[i].face);
    fallbacks[i] = ResolvedFont{};
  }
  fallbackCount = 0;
  if (library != nullptr) FT_Done_FreeType(library);
  library = nullptr;
  if (fontconfigReady) FcFini();
  fontconfigReady = 0;
}

bool StartFonts() {
  if (fontconfigReady) return library != nullptr;
  // Set before the attempt, so a failed start is not repeated: later calls find library null and
  // return false.
  fontconfigReady = 1;
  std::atexit(ShutDownFonts);
  if (!FcInit()) return false;
  // The aliases have to be in the current configuration before the first match, which applies them
  // in FcConfigSubstitute.
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                 reinterpret_cast<const FcChar8*>(AliasConfig), FcTrue);
  if (FT_Init_FreeType(&library) != 0) library = nullptr;
  return library != nullptr;
}

const char* GenericFamily(int pitchAndFamily) {
  // Keeps the kind and drops the pitch bits: 0x22 counts as 0x20, sans serif.
  switch (pitchAndFamily & 0xf0) {
    case FontFamilyRoman:
      return "serif";
    case FontFamilySwiss:
      return "sans-serif";
    case FontFamilyModern:
      return "monospace";
    case FontFamilyScript:
      return "cursive";
    default:
      return "sans-serif";
  }
}

// Holds just what decides the choice of file: Arial, 0x22, weight 700, upright gives
// "Arial|32|10". Size, rotation and lines are left out, because they are applied to the same face
// later. The limit of 600 has to agree with the one in Match.
std::string CacheKey(const FontSpec& spec) {
  std::string key = spec.faceName != nullptr ? spec.faceName : "";
  key += '|' + std::to_string(spec.pitchAndFamily & 0xf0) + '|' +
         std::to_string(spec.weight >= 600) + std::to_string(spec.italic != 0);
  return key;
}

// Finds the installed font for spec; with a character (not NoCharacter),
// the font of that kind that has it, or none (out.file stays empty).
void Match(const FontSpec& spec, uint32_t character, ResolvedFont& out) {
  FcPattern* pattern = FcPatternCreate();
  if (spec.faceName != nullptr && spec.faceName[0] != '\0') {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(spec.faceName));
  }
  if (character != NoCharacter) {
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
  }
  FcPatternAddString(pattern, FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(GenericFamily(spec.pitchAndFamily)));
  const bool bold = spec.weight >= 600;
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, spec.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return;
  FcCharSet* covered = nullptr;
  if (character != NoCharacter &&
      (FcPatternGetCharSet(match, FC_CHARSET, 0, &covered) != FcResultMatch ||
       !FcCharSetHasChar(covered, character))) {
    FcPatternDestroy(match);
    return;
  }
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    out.file = reinterpret_cast<const char*>(file);
  }
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    out.family = reinterpret_cast<const char*>(family);
  }
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  out.index = index;
  out.embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
  out.slant = spec.italic && slant == FC_SLANT_ROMAN;
  FcPatternDestroy(match);
}

// The font for spec, from the cache or newly matched; null when there is
// none. The cache holds the most recent requests; it is small because the
// program uses a handful of fonts.
ResolvedFont* Resolve(const FontSpec& spec) {
  if (!StartFonts()) return nullptr;
  const std::string key = CacheKey(spec);
  for (int i = 0; i < resolvedCount; ++i) {
    if (resolved[i].key == key) return resolved[i].face != nullptr ? &resolved[i] : nullptr;
  }
  if (resolvedCount == ResolvedCacheSize) {
    if (resolved[0].face != nullptr) FT_Done_Face(resolved[0].face);
    std::move(resolved + 1, resolved + resolvedCount, resolved);
    resolved[--resolvedCount] = ResolvedFont{};
  }
  ResolvedFont& entry = resolved[resolvedCount++];
  entry = ResolvedFont{};
  entry.key = key;
  Match(spec, NoCharacter, entry);
  if (!entry.file.empty() &&
      FT_New_Face(library, entry.file.c_str(), entry.index, &entry.face) != 0) {
    entry.face = nullptr;
  }
  return entry.face != nullptr ? &entry : nullptr;
}

// Resolve for the calls from outside, once the preparation is over.
ResolvedFont* ResolveReady(const FontSpec& spec) {
  WaitForPreparation();
  return Resolve(spec);
}

int CharHeight(const FontSpec& spec) {
  return spec.charHeight > 0 ? spec.charHeight : DefaultCharHeight;
}

FT_Face Prepare(ResolvedFont* font, const FontSpec& spec, double angle) {
  FT_Face face = font->face;
  // A width of 0 means the same as the height, which sets the em size.
  FT_Set_Pixel_Sizes(face, 0, CharHeight(spec));
  if (angle == 0.0) {
    // The transform stays on the shared face between calls, so an upright line has to clear it
    // too.
    FT_Set_Transform(face, nullptr, nullptr);
  } else {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    FT_Matrix m;
    // 16.16 fixed point in FreeType's frame, where y points up: a quarter turn gives xx 0, xy
    // -65536, yx 65536 and yy 0, counter-clockwise.
    m.xx = static_cast<FT_Fixed>(c * 0x10000);
    m.xy = static_cast<FT_Fixed>(-s * 0x10000);
    m.yx = static_cast<FT_Fixed>(s * 0x10000);
    m.yy = static_cast<FT_Fixed>(c * 0x10000);
    FT_Set_Transform(face, &m, nullptr);
  }
  return face;
}

// The fallback face for character of spec's kind, opened on first use; -1
// when no installed face has it or the cache is full.
int FallbackFor(const FontSpec& spec, uint32_t character) {
  ResolvedFont found;
  Match(spec, character, found);
  if (found.file.empty()) return -1;
  found.key = found.file + '#' + std::to_string(found.index) + std::to_string(found.embolden) +
              std::to_string(found.slant);
  for (int i = 0; i < fallbackCount; ++i) {
    if (fallbacks[i].key == found.key) return i;
  }
  if (fallbackCount == FallbackCacheSize ||
      FT_New_Face(library, found.file.c_str(), found.index, &found.face) != 0) {
    return -1;
  }
  fallbacks[fallbackCount] = std::move(found);
  return fallbackCount++;
}

// The face and glyph that draw one character.
struct Glyph {
  ResolvedFont* font;
  FT_UInt index;
};

// The glyph of character: the font's own, else a fallback face's, else the
// font's missing-glyph box.
Glyph GlyphOf(ResolvedFont* font, const FontSpec& spec, uint32_t character) {
  if (character == NoCharacter) return Glyph{font, 0};
  const FT_UInt own = FT_Get_Char_Index(font->face, character);
  if (own != 0) return Glyph{font, own};
  auto known = font->fallbackOf.find(character);
  if (known == font->fallbackOf.end()) {
    known = font->fallbackOf.emplace(character, FallbackFor(spec, character)).first;
  }
  if (known->second < 0) return Glyph{font, 0};
  ResolvedFont* fallback = &fallbacks[known->second];
  return Glyph{fallback, FT_Get_Char_Index(fallback->face, character)};
}

// The character at text[at] (NoCharacter for a broken byte) and the offset
// after it.
int NextCharacter(const char* text, int length, int at, uint32_t* character) {
  const int size = Utf8Decode(text, length, at, character);
  if (size > 0) return at + size;
  *character = NoCharacter;
  return at + 1;
}

// Loads a glyph into its face's slot, synthesised as needed; render asks for
// a monochrome bitmap too. A fallback face is sized and turned as the
// font's own was. Returns false for a glyph that cannot be loaded.
bool LoadGlyph(const ResolvedFont* own, const Glyph& glyph, const FontSpec& spec, double angle,
               bool render) {
  if (glyph.font != own) Prepare(glyph.font, spec, angle);
  FT_Face face = glyph.font->face;
  if (FT_Load_Glyph(face, glyph.index, LoadFlags) != 0) return false;
  if (glyph.font->slant) FT_GlyphSlot_Oblique(face->glyph);
  if (glyph.font->embolden) FT_GlyphSlot_Embolden(face->glyph);
  if (render && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return false;
  return true;
}
int TextLength(const char* text, int count) {
  if (text == nullptr || count <= 0) return 0;
  return static_cast<int>(strnlen(text, count));
}

// From font units to pixels: 1854 units at 12 pixels and 2048 units per em are 10.86, so 11.
int ScaleUnits(FT_Face face, int units, int charHeight) {
  return static_cast<int>(
      std::lround(static_cast<double>(units) * charHeight / face->units_per_EM));
}

FontMetrics MetricsOf(FT_Face face, int charHeight) {
  int ascentUnits = face->ascender;
  // FreeType gives the descender as negative below the baseline; here it counts downwards.
  int descentUnits = -face->descender;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    // The Windows metrics of the OS/2 table take precedence, unless both are 0.
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      ascentUnits = os2->usWinAscent;
      descentUnits = os2->usWinDescent;
    }
  }
  FontMetrics m;
  m.ascent = ScaleUnits(face, ascentUnits, charHeight);
  m.descent = ScaleUnits(face, descentUnits, charHeight);
  m.height = m.ascent + m.descent;
  // With an ascent of 11 and a descent of 3 at 12 pixels, the height is 14 and the leading 2.
  m.internalLeading = std::max(0, m.height - charHeight);
  return m;
}

// A rectangle given in the text's own frame (x along the line from the
// start of the text, y down from the baseline) with its origin at screen
// point (ox, oy), rotated by angle.
struct LineBox {
  double ox;
  double oy;
  double angle;
  int x0;
  int y0;
  int x1;
  int y1;
};

void PutPixel(Surface& target, int x, int y, const unsigned char* value) {
  unsigned char* p = SurfacePixelAddress(target, x, y);
  // DrawGlyphBitmap does no clipping of its own and relies on this test for pixels off the
  // surface.
  if (p == nullptr) return;
  std::memcpy(p, value, target.bitCount == 24 ? 3 : 1);
}

// Fills the pixels whose centres lie inside the box.
void FillLineBox(Surface& target, const LineBox& box, const unsigned char* value) {
  // Rotates the corners to find the screen area to search, clips it to the surface, then turns
  // each pixel centre back into the box's frame and tests it there. This leaves no holes at
  // slanted angles.
  const double c = std::cos(box.angle);
  const double s = std::sin(box.angle);
  const double corners[4][2] = {{1.0 * box.x0, 1.0 * box.y0},
                                {1.0 * box.x1, 1.0 * box.y0},
                                {1.0 * box.x0, 1.0 * box.y1},
                                {1.0 * box.x1, 1.0 * box.y1}};
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const auto& p : corners) {
    // Screen y points down, so a quarter turn takes the corner (10, 0) to 10 pixels above the
    // origin.
    const double sx = box.ox + p[0] * c + p[1] * s;
    const double sy = box.oy - p[0] * s + p[1] * c;
    minX = std::min(minX, sx);
    maxX = std::max(maxX, sx);
    minY = std::min(minY, sy);
    maxY = std::max(maxY, sy);
  }
  const int left = std::max(0, static_cast<int>(std::floor(minX)));
  const int top = std::max(0, static_cast<int>(std::floor(minY)));
  const int right = std::min(target.width, static_cast<int>(std::ceil(maxX)));
  const int bottom = std::min(target.height, static_cast<int>(std::ceil(maxY)));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const double dx = x + 0.5 - box.ox;
      const double dy = y + 0.5 - box.oy;
      const double u = dx * c - dy * s;
      const double v = dx * s + dy * c;
      // The lower edges belong to the box and the upper ones do not, so an upright box from 1 to 2
      // fills exactly one row.
      if (u >= box.x0 && u < box.x1 && v >= box.y0 && v < box.y1) PutPixel(target, x, y, value);
    }
  }
}

void DrawGlyphBitmap(Surface& target, const FT_Bitmap& bitmap, int left, int top,
                     const unsigned char* value) {
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // The pitch may be negative, so the row is made signed first; an unsigned product would wrap.
    const unsigned char* bits = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned col = 0; col < bitmap.width; ++col) {
      // One bit per pixel, the leftmost in the highest bit: column 10 is bit 0x20 of byte 1.
      if (bits[col >> 3] & (0x80 >> (col & 7))) {
        PutPixel(target, left + static_cast<int>(col), top + static_cast<int>(row), value);
      }
    }
  }
}

// A line across the whole text, top pixels below the baseline (negative:
// above) and thickness pixels thick, in the text's own frame.
void DrawTextLine(Surface& target, const LineBox& base, int width, int top, int thickness,
                  const unsigned char* value) {
  LineBox box = base;
  box.x0 = 0;
  box.x1 = width;
  box.y0 = top;
  // A thickness that scales to 0 still gives a visible line.
  box.y1 = top + std::max(1, thickness);
  FillLineBox(target, box, value);
}

// Underline and strikeout where the font's tables put them.
void DecorationLines(FT_Face face, int charHeight, int width, const FontSpec& spec,
                     const LineBox& base, Surface& target, const unsigned char* value) {
  if (spec.underline) {
    DrawTextLine(target, base, width,
                 std::max(1, -ScaleUnits(face, face->underline_position, charHeight)),
                 ScaleUnits(face, face->underline_thickness, charHeight), value);
  }
  if (spec.strikeout) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const int size = os2 != nullptr ? os2->yStrikeoutSize : face->underline_thickness;
    // Without an OS/2 table the line lies a quarter of the em above the baseline.
    const int rise = os2 != nullptr ? os2->yStrikeoutPosition : face->units_per_EM / 4;
    DrawTextLine(target, base, width, -ScaleUnits(face, rise, charHeight),
                 ScaleUnits(face, size, charHeight), value);
  }
}

}  // namespace

FontMetrics FontGetMetrics(const FontSpec& spec) {
  ResolvedFont* font = ResolveReady(spec);
  if (font == nullptr) return FontMetrics{};
  return MetricsOf(font->face, CharHeight(spec));
}

int FontMeasureText(const FontSpec& spec, const char* text, int count) {
  ResolvedFont* font = ResolveReady(spec);
  const int length = TextLength(text, count);
  if (font == nullptr || length == 0) return 0;
  Prepare(font, spec, 0.0);
  FT_Pos width = 0;
  uint32_t character = 0;
  for (int at = 0; at < length;) {
    at = NextCharacter(text, length, at, &character);
    const Glyph glyph = GlyphOf(font, spec, character);
    if (LoadGlyph(font, glyph, spec, 0.0, false)) width += glyph.font->face->glyph->advance.x;
  }
  return static_cast<int>((width + 32) >> 6);
}

void FontDrawText(Surface& target, const FontSpec& spec, int x, int y, const char* text, int count,
                  uint32_t color, int align, const PaletteEntry* targetColors) {
  ResolvedFont* font = ResolveReady(spec);
  const int length = TextLength(text, count);
  if (font == nullptr || length == 0 || target.pixels == nullptr) return;
  const int charHeight = CharHeight(spec);
  const int width = FontMeasureText(spec, text, count);
  const double angle = spec.escapement * 3.14159265358979323846 / 1800.0;
  FT_Face face = Prepare(font, spec, angle);
  unsigned char value[3];
  RasterPixelValue(color, target.bitCount, targetColors, value);

  int dx = 0;
  int dy = 0;
  FontAlignOffset(align, width, MetricsOf(face, charHeight), &dx, &dy);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double originX = x + dx * c + dy * s;
  const double originY = y - dx * s + dy * c;
  // Pen in 26.6 screen coordinates, y down.
  FT_Pos penX = std::lround(originX * 64);
  FT_Pos penY = std::lround(originY * 64);
  uint32_t character = 0;
  for (int at = 0; at < length;) {
    at = NextCharacter(text, length, at, &character);
    const Glyph glyph = GlyphOf(font, spec, character);
    if (!LoadGlyph(font, glyph, spec, angle, true)) continue;
    const FT_GlyphSlot slot = glyph.font->face->glyph;
    const int gx = static_cast<int>((penX + 32) >> 6) + slot->bitmap_left;
    const int gy = static_cast<int>((penY + 32) >> 6) - slot->bitmap_top;
    DrawGlyphBitmap(target, slot->bitmap, gx, gy, value);
    penX += slot->advance.x;
    penY -= slot->advance.y;
  }
  LineBox base{originX, originY, angle, 0, 0, 0, 0};
  Prepare(font, spec, 0.0);
  DecorationLines(face, charHeight, width, spec, base, target, value);
}

void FontPrepare(const FontSpec& spec) {
  if (preparing.joinable() || fontconfigReady) return;
  // An exit before the first text still waits for the thread.
  std::atexit(WaitForPreparation);
  // The face's name is the caller's; the thread keeps its own copy.
  std::string face = spec.faceName != nullptr ? spec.faceName : "";
  FontSpec prepared = spec;
  preparing = std::thread([face = std::move(face), prepared]() mutable {
    prepared.faceName = face.c_str();
    Resolve(prepared);
  });
}

const char* FontResolvedFamily(const FontSpec& spec) {
  ResolvedFont* font = ResolveReady(spec);
  return font != nullptr ? font->family.c_str() : "";
}
