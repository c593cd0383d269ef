// Text through GDI: the face names the program asks for exist on Windows, so
// each spec becomes a CreateFontA font. Text is measured by GDI and drawn,
// without smoothing, white on black into a picture of our own; every lit
// pixel of it becomes the text colour in the core's surface, so the core
// composes text exactly as it does on the other systems.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/font_align.h"
#include "platform/raster.h"
#include "platform/wide_text.h"

namespace {

constexpr int DefaultCharHeight = 12;
constexpr int CacheSize = 32;

struct CachedFont {
  std::string face;
  int pitchAndFamily, charHeight, weight, italic, underline, strikeout, escapement;
  HFONT font;
  std::string family;  // the face GDI chose
};

CachedFont cache[CacheSize];
int cacheCount = 0;
int nextEvicted = 0;

// A memory context with a 32-bit top-down picture the text is drawn into.
HDC context = nullptr;
HBITMAP picture = nullptr;
uint32_t* bits = nullptr;
int pictureWidth = 0;
int pictureHeight = 0;

int CharHeight(const FontSpec& spec) {
  return spec.charHeight > 0 ? spec.charHeight : DefaultCharHeight;
}

int Same(const CachedFont& c, const FontSpec& spec) {
  return c.face == (spec.faceName ? spec.faceName : "") &&
         c.pitchAndFamily == spec.pitchAndFamily && c.charHeight == CharHeight(spec) &&
         c.weight == spec.weight && c.italic == (spec.italic != 0) &&
         c.underline == (spec.underline != 0) && c.strikeout == (spec.strikeout != 0) &&
         c.escapement == spec.escapement;
}

HDC Context() {
  if (context == nullptr) {
    context = CreateCompatibleDC(nullptr);
    if (context != nullptr) {
      SetBkMode(context, TRANSPARENT);
      SetTextColor(context, RGB(255, 255, 255));
      SetMapMode(context, MM_TEXT);
    }
  }
  return context;
}

// The font that spec asks for, made on first use; null when GDI cannot make one.
CachedFont* Resolve(const FontSpec& spec) {
  for (int i = 0; i < cacheCount; ++i) {
    if (Same(cache[i], spec)) return &cache[i];
  }
  HDC dc = Context();
  if (dc == nullptr) return nullptr;
  // A negative height asks for the character height, leading excluded.
  const std::wstring faceName = WidenShown(spec.faceName);
  HFONT font = CreateFontW(-CharHeight(spec), 0, spec.escapement, spec.escapement, spec.weight,
                           spec.italic != 0, spec.underline != 0, spec.strikeout != 0, ANSI_CHARSET,
                           OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                           static_cast<DWORD>(spec.pitchAndFamily),
                           spec.faceName != nullptr ? faceName.c_str() : nullptr);
  if (font == nullptr) return nullptr;
  int slot = cacheCount;
  if (cacheCount == CacheSize) {
    slot = nextEvicted;
    nextEvicted = (nextEvicted + 1) % CacheSize;
    DeleteObject(cache[slot].font);
  } else {
    ++cacheCount;
  }
  CachedFont& c = cache[slot];
  c = CachedFont{spec.faceName ? spec.faceName : "",
                 spec.pitchAndFamily,
                 CharHeight(spec),
                 spec.weight,
                 spec.italic != 0,
                 spec.underline != 0,
                 spec.strikeout != 0,
                 spec.escapement,
                 font,
                 ""};
  HGDIOBJ before = SelectObject(dc, font);
  wchar_t wideFace[LF_FACESIZE] = L"";
  GetTextFaceW(dc, LF_FACESIZE, wideFace);
  SelectObject(dc, before);
  char face[LF_FACESIZE * 3] = "";
  WideToUtf8(wideFace, face, sizeof face);
  c.family = face;
  return &c;
}

int TextLength(const char* text, int count) {
  if (text == nullptr || count <= 0) return 0;
  return static_cast<int>(strnlen(text, static_cast<size_t>(count)));
}

// The first length bytes of UTF-8 as UTF-16; GDI's font linking draws what
// the chosen face lacks.
std::wstring Wide(const char* text, int length) {
  return WidenShown(std::string(text, static_cast<size_t>(length)).c_str());
}

// Makes the drawing picture at least width x height, all black; 0 when it
// cannot be made.
int PreparePicture(int width, int height) {
  HDC dc = Context();
  if (dc == nullptr) return 0;
  if (width > pictureWidth || height > pictureHeight) {
    BITMAPINFO info;
    std::memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = std::max(width, pictureWidth);
    info.bmiHeader.biHeight = -std::max(height, pictureHeight);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* made = nullptr;
    HBITMAP bigger = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &made, nullptr, 0);
    if (bigger == nullptr) return 0;
    SelectObject(dc, bigger);
    if (picture != nullptr) DeleteObject(picture);
    picture = bigger;
    bits = static_cast<uint32_t*>(made);
    pictureWidth = static_cast<int>(info.bmiHeader.biWidth);
    pictureHeight = static_cast<int>(-info.bmiHeader.biHeight);
  }
  GdiFlush();
  std::memset(bits, 0, static_cast<size_t>(pictureWidth) * pictureHeight * 4);
  return 1;
}

FontMetrics MetricsOf(HFONT font) {
  HDC dc = Context();
  HGDIOBJ before = SelectObject(dc, font);
  TEXTMETRICW m;
  const BOOL ok = GetTextMetricsW(dc, &m);
  SelectObject(dc, before);
  if (!ok) return FontMetrics{};
  return FontMetrics{static_cast<int>(m.tmAscent), static_cast<int>(m.tmDescent),
                     static_cast<int>(m.tmHeight), static_cast<int>(m.tmInternalLeading)};
}

// The box (relative to the baseline start) that holds the text turned by
// angle, with room for overhangs.
RECT TurnedBox(int width, const FontMetrics& m, double angle) {
  const int margin = m.height;
  const double corners[4][2] = {{-1.0 * margin, -1.0 * m.ascent - 2},
                                {1.0 * width + margin, -1.0 * m.ascent - 2},
                                {-1.0 * margin, 1.0 * m.descent + 2},
                                {1.0 * width + margin, 1.0 * m.descent + 2}};
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const auto& p : corners) {
    const double x = p[0] * c + p[1] * s;
    const double y = -p[0] * s + p[1] * c;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  return RECT{static_cast<LONG>(std::floor(minX)), static_cast<LONG>(std::floor(minY)),
              static_cast<LONG>(std::ceil(maxX)), static_cast<LONG>(std::ceil(maxY))};
}

// Copies the lit pixels of the drawing picture's box (w x h at its origin)
// to target, the box's origin at (left, top).
void CopyLit(Surface& target, int left, int top, int w, int h, const unsigned char* value) {
  const int bytes = target.bitCount == 24 ? 3 : 1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = bits + static_cast<ptrdiff_t>(y) * pictureWidth;
    for (int x = 0; x < w; ++x) {
      // Green over half: lit, whatever smoothing the system still applied.
      if (((row[x] >> 8) & 0xff) < 0x80) continue;
      unsigned char* p = SurfacePixelAddress(target, left + x, top + y);
      if (p != nullptr) std::memcpy(p, value, static_cast<size_t>(bytes));
    }
  }
}

}  // namespace

FontMetrics FontGetMetrics(const FontSpec& spec) {
  CachedFont* font = Resolve(spec);
  return font != nullptr ? MetricsOf(font->font) : FontMetrics{};
}

int FontMeasureText(const FontSpec& spec, const char* text, int count) {
  CachedFont* font = Resolve(spec);
  const int length = TextLength(text, count);
  if (font == nullptr || length == 0) return 0;
  // An unturned font of the same kind: the advances do not depend on it.
  FontSpec flat = spec;
  flat.escapement = 0;
  CachedFont* measured = spec.escapement != 0 ? Resolve(flat) : font;
  if (measured == nullptr) return 0;
  HDC dc = Context();
  HGDIOBJ before = SelectObject(dc, measured->font);
  const std::wstring wide = Wide(text, length);
  SIZE size{0, 0};
  const BOOL ok = GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc, before);
  return ok ? static_cast<int>(size.cx) : 0;
}

void FontDrawText(Surface& target, const FontSpec& spec, int x, int y, const char* text, int count,
                  uint32_t color, int align, const PaletteEntry* targetColors) {
  const int length = TextLength(text, count);
  if (length == 0 || target.pixels == nullptr) return;
  // Measured first: measuring a turned text makes its unturned font, which
  // may take the cache slot of a font looked up before.
  const int width = FontMeasureText(spec, text, count);
  CachedFont* font = Resolve(spec);
  if (font == nullptr) return;
  const FontMetrics m = MetricsOf(font->font);
  const double angle = spec.escapement * 3.14159265358979323846 / 1800.0;
  int dx = 0;
  int dy = 0;
  FontAlignOffset(align, width, m, &dx, &dy);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const int originX = static_cast<int>(std::lround(x + dx * c + dy * s));
  const int originY = static_cast<int>(std::lround(y - dx * s + dy * c));
  const RECT box = TurnedBox(width, m, angle);
  const int w = static_cast<int>(box.right - box.left);
  const int h = static_cast<int>(box.bottom - box.top);
  if (!PreparePicture(w, h)) return;
  HDC dc = Context();
  HGDIOBJ before = SelectObject(dc, font->font);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  const std::wstring wide = Wide(text, length);
  TextOutW(dc, static_cast<int>(-box.left), static_cast<int>(-box.top), wide.c_str(),
           static_cast<int>(wide.size()));
  GdiFlush();
  SelectObject(dc, before);
  unsigned char value[3];
  RasterPixelValue(color, target.bitCount, targetColors, value);
  CopyLit(target, originX + static_cast<int>(box.left), originY + static_cast<int>(box.top), w, h,
          value);
}

// GDI's fonts need no setting up of ours.
void FontPrepare(const FontSpec&) {}

const char* FontResolvedFamily(const FontSpec& spec) {
  CachedFont* font = Resolve(spec);
  return font != nullptr ? font->family.c_str() : "";
}
