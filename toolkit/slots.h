// The toolkit's two tables and their lookups, shared by its units. Nothing
// outside toolkit/ includes this.
#pragma once

#include <cstdint>

#include "platform/draw_context.h"
#include "platform/window.h"
#include "toolkit/bitmap_table.h"
#include "toolkit/paint.h"
#include "toolkit/picture.h"

struct BitmapSlot {
  int free;               // non-zero while not in use
  PictureRecord picture;  // the surface; all null while free
  DrawContext* context;   // the slot's own context; null while free
  Rect bounds;            // (0, 0, width, height) of the last picture made here
  PackedColor foreColor;
  int16_t fontFace;
  int16_t fontSize;
  int16_t fontStyle;
};

struct WindowSlot {
  int free;               // non-zero while not in use
  PlatformWindow handle;  // 0 while free
  PackedColor foreColor;
  int16_t fontFace;
  int16_t fontSize;
  int16_t fontStyle;
};

// The bitmap table, indexed by BitmapId.
extern BitmapSlot BitmapSlots[BitmapSlotCount];
// The window table, indexed by WindowId - FirstWindowId.
extern WindowSlot WindowSlots[WindowSlotCount];

// The slot of a bitmap id, or null for an id outside 0..99.
BitmapSlot* BitmapSlotOf(int id);
// The slot of a window id, or null for an id outside 5000..5009.
WindowSlot* WindowSlotOf(int id);

// The context of bitmap id for drawing into it, its pixels its own by then
// (a shared picture is copied first); null for a free slot or when memory
// for the copy is short.
DrawContext* WritableBitmapContext(int id);

// 1 when id names a bitmap slot in use; ids outside the table count as free.
int BitmapInUse(int id);
// 1 when id names a window slot in use; ids outside the table count as free.
int WindowInUse(int id);

// Called by tb_Initialize: every window slot free, no main window.
void ResetWindowSlots();
