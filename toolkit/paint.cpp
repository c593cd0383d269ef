/*
 * Keeps a fore colour and three font numbers in the slot of each bitmap or window, and fills
 * rectangles with that colour. The setters only write to the slot; nothing is drawn until
 * tb_PaintRect reads the colour back through ForeColorOf. An id below FirstWindowId goes to the
 * bitmap table and any other to the window table. A fill acquires the target's context, draws on
 * its surface and then releases it, which is the step that makes a window show the change.
 */
#include "toolkit/paint.h"

#include "platform/raster.h"
#include "services/message_boxes.h"
#include "services/round_to_int.h"
#include "toolkit/draw_target.h"
#include "toolkit/slots.h"

namespace {

// One colour component from the 16-bit scale to 8 bits; 65025 is 255 x 255.
int ComponentTo8Bits(unsigned c) {
  // 32640 (128 x 255) gives 32640 / 65025 x 255 = 128, and 65535 takes the second scale to give
  // 255. The mask keeps a component above the 16-bit range from spilling into its neighbour when
  // the three are packed.
  const double scale = c <= 65025u ? 1.0 / 65025.0 : 1.0 / 65535.0;
  return RoundToInt(c * scale * 255.0) & 0xff;
}

// Falls back to 0, black, for an id outside the tables, and reads a slot without asking whether it
// is in use.
PackedColor ForeColorOf(int id) {
  if (id < FirstWindowId) {
    const BitmapSlot* slot = BitmapSlotOf(id);
    return slot != nullptr ? slot->foreColor : 0;
  }
  const WindowSlot* slot = WindowSlotOf(id);
  return slot != nullptr ? slot->foreColor : 0;
}

enum FontField { FieldFace, FieldSize, FieldStyle };

// One body serves the three setters: it collects the addresses of the slot's font fields and
// writes the one that field selects. The cast keeps the low 16 bits, so 70000 is stored as 4464.
void SetFontField(int id, int value, FontField field) {
  int16_t* fields[3] = {};
  if (id < FirstWindowId) {
    if (!BitmapInUse(id)) {
      ShowErrorBox("Invalid bitmap! (tb_SetFont)");
      return;
    }
    // Direct indexing relies on the check above, which also turns away ids outside the table.
    BitmapSlot& slot = BitmapSlots[id];
    fields[FieldFace] = &slot.fontFace;
    fields[FieldSize] = &slot.fontSize;
    fields[FieldStyle] = &slot.fontStyle;
  } else {
    if (!WindowInUse(id)) {
      ShowErrorBox("Invalid window! (tb_SetFont)");
      return;
    }
    WindowSlot& slot = *WindowSlotOf(id);
    fields[FieldFace] = &slot.fontFace;
    fields[FieldSize] = &slot.fontSize;
    fields[FieldStyle] = &slot.fontStyle;
  }
  *fields[field] = static_cast<int16_t>(value);
}

}  // namespace

void tb_PaintRect(int id, const Rect* r) {
  if (id < FirstWindowId && !BitmapInUse(id)) {
    ShowErrorBox("Invalid bitmap! (tb_PaintRect)");
    return;
  }
  DrawTarget target;
  AcquireTarget(id, &target);
  if (target.context == nullptr || target.context->surface == nullptr) {
    ShowErrorBox("Bitmap does not have a DC! (tb_PaintRect)");
    return;
  }
  RasterFill(*target.context->surface, *r, ForeColorOf(id), ContextColors(*target.context));
  // The rectangle goes on as the caller gave it; ReleaseTarget puts its edges in order and clips
  // it before presenting.
  ReleaseTarget(target, *r, id);
}

void tb_SetForeColor(int id, unsigned red, unsigned green, unsigned blue) {
  const PackedColor color = static_cast<PackedColor>(ComponentTo8Bits(red)) |
                            static_cast<PackedColor>(ComponentTo8Bits(green)) << 8 |
                            static_cast<PackedColor>(ComponentTo8Bits(blue)) << 16;
  if (id < FirstWindowId) {
    if (!BitmapInUse(id)) {
      ShowErrorBox("Invalid bitmap! (tb_SetForeColor)");
      return;
    }
    BitmapSlots[id].foreColor = color;
    return;
  }
  if (!WindowInUse(id)) {
    ShowErrorBox("Invalid window! (tb_SetForeColor)");
    return;
  }
  WindowSlotOf(id)->foreColor = color;
}

void tb_SetFont(int id, int face) { SetFontField(id, face, FieldFace); }
void tb_SetFontSize(int id, int size) { SetFontField(id, size, FieldSize); }
void tb_SetFontStyle(int id, int style) { SetFontField(id, style, FieldStyle); }
