/*
 * Draws and measures one line of text in a bitmap or window, using the face, size, style and
 * colour kept in the target's slot. The call reads those attributes first, then acquires the
 * target, builds one font spec for both drawing and measuring, and releases the target at the end.
 * Drawing is optional, while the width is measured either way, so a caller can lay text out
 * without painting it.
 */
#include <array>
#include <cstring>
#include <string>

#include "platform/font.h"
#include "platform/text_encoding.h"
#include "services/round_to_int.h"
#include "toolkit/draw_target.h"
#include "toolkit/paint.h"
#include "toolkit/slots.h"

namespace {

struct FaceEntry {
  const char* name;
  int pitchAndFamily;
};

// By face number; 0 and every number outside 1..5 are Arial.
constexpr std::array<FaceEntry, 6> Faces = {{
    {"Arial", FontFamilyModern},
    {"Courier New", FontFamilyModern},
    {"MS San Serif", FontFamilySwiss},
    {"MS Serif", FontFamilyRoman},
    {"Brush Script MT", FontFamilyScript},
    {"Times New Roman", FontFamilyRoman},
}};

struct StyleEntry {
  int weight;
  int italic;
  int underline;
  int strikeout;
};

// By style number; 0 and every number outside 1..4 are plain.
constexpr std::array<StyleEntry, 5> Styles = {{
    {FontWeightNormal, 0, 0, 0},
    {FontWeightBold, 0, 0, 0},
    {FontWeightNormal, 1, 0, 0},
    {FontWeightNormal, 0, 1, 0},
    {FontWeightNormal, 0, 0, 1},
}};

// Indexed by hAlign: 0 is left, 1 right, 2 centre.
constexpr int HorizontalFlags[3] = {TextAlignLeft, TextAlignRight, TextAlignCenter};

struct TextAttributes {
  int face;
  int size;
  int style;
  PackedColor color;
};

// The attributes kept in the target's slot, read whether the slot is in use
// or not; false for an id outside both tables.
bool AttributesOf(int id, TextAttributes* out) {
  // An id below FirstWindowId is looked up as a bitmap, so a negative id or one between the two
  // tables ends in the null slot here.
  if (id < FirstWindowId) {
    const BitmapSlot* slot = BitmapSlotOf(id);
    if (slot == nullptr) return false;
    *out = {slot->fontFace, slot->fontSize, slot->fontStyle, slot->foreColor};
    return true;
  }
  const WindowSlot* slot = WindowSlotOf(id);
  if (slot == nullptr) return false;
  *out = {slot->fontFace, slot->fontSize, slot->fontStyle, slot->foreColor};
  return true;
}

// Turns slot numbers into a font request, falling back to entry 0 for an unknown face or style.
// The sign of the size is dropped, so -12 and 12 both give height 12.
FontSpec SpecOf(const TextAttributes& a, int escapement) {
  const FaceEntry& face = a.face >= 1 && a.face <= 5 ? Faces[a.face] : Faces[0];
  const StyleEntry& style = a.style >= 1 && a.style <= 4 ? Styles[a.style] : Styles[0];
  const int height = a.size < 0 ? -a.size : a.size;
  return FontSpec{face.name,    face.pitchAndFamily, height,          style.weight,
                  style.italic, style.underline,     style.strikeout, escapement};
}

int AlignFlags(int hAlign, int vAlign) {
  const int horizontal = hAlign >= 0 && hAlign <= 2 ? HorizontalFlags[hAlign] : TextAlignLeft;
  return horizontal | (vAlign == 1 ? TextAlignBottom : TextAlignTop);
}

// The text as a one-line measurement sees it: an '&' before a character is
// an access-letter mark and takes no room, "&&" is one '&'.
std::string WithoutAccessMarks(const char* text, int count) {
  std::string shown;
  // A negative count means the whole string; otherwise strnlen ends at count or at the terminator,
  // whichever comes first.
  const int length =
      count < 0 ? static_cast<int>(std::strlen(text)) : static_cast<int>(strnlen(text, count));
  for (int i = 0; i < length; ++i) {
    // The character after the mark is kept even when it is '&' itself: "A&&B" gives "A&B" and
    // "&Deal" gives "Deal". A final '&' has nothing to mark and stays.
    if (text[i] == '&' && i + 1 < length) ++i;
    shown += text[i];
  }
  return shown;
}

}  // namespace

int tb_DrawStyledText(int id, int x, int y, const char* text, int count, double angle, int draw,
                      int hAlign, int vAlign) {
  TextAttributes attributes;
  if (text == nullptr || !AttributesOf(id, &attributes)) return 0;
  DrawTarget target;
  AcquireTarget(id, &target);
  if (target.context == nullptr || target.context->surface == nullptr) return 0;
  // The escapement is ten times the angle, rounded: 4.5 becomes 45.
  const FontSpec spec = SpecOf(attributes, RoundToInt(angle * 10));
  DrawContext& context = *target.context;
  context.backgroundMode = BackgroundTransparent;
  context.textColor = attributes.color;
  context.textAlign = AlignFlags(hAlign, vAlign);
  Surface& surface = *context.surface;
  // The game's texts are Windows-1252; the fonts take UTF-8.
  if (draw) {
    const std::string drawn = Cp1252ToUtf8(text, count);
    FontDrawText(surface, spec, x, y, drawn.c_str(), static_cast<int>(drawn.size()),
                 context.textColor, context.textAlign, ContextColors(context));
  }
  const std::string measured = WithoutAccessMarks(text, count);
  // The byte count is taken after conversion because a Windows-1252 character above 127 takes two
  // or three bytes in UTF-8.
  const std::string shown = Cp1252ToUtf8(measured.c_str(), static_cast<int>(measured.size()));
  const int width = FontMeasureText(spec, shown.c_str(), static_cast<int>(shown.size()));
  ReleaseTarget(target, Rect{0, 0, surface.width, surface.height}, id);
  return width;
}
