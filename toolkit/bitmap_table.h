// The toolkit's drawing targets, each named by an integer: bitmaps made from
// picture resources live in 100 slots (BitmapId 0..99), windows in 10 slots
// (WindowId 5000..5009). Any id below 5000 is taken as a bitmap id.
#pragma once

#include "platform/geometry.h"
#include "platform/window.h"

using BitmapId = int;
using WindowId = int;
constexpr int BitmapSlotCount = 100;
constexpr int WindowSlotCount = 10;
constexpr int FirstWindowId = 5000;
constexpr int NoId = -1;

struct DrawContext;  // a platform drawing context

// Performed first at start-up: frees every slot, forgets the main window and
// the shared palette; colours and fonts of the slots are left alone.
void tb_Initialize();

// A new bitmap from picture resource id at depth 24 or 8, in the lowest free
// slot; r receives (0, 0, width, height). Reports and returns -1 when no slot
// is free (r untouched) or the picture does not exist.
BitmapId tb_CreateBitmap(Rect* r, int id, int depth);

// out receives the bitmap's bounds; reported and unwritten for a free slot.
void tb_GetBitmapRect(BitmapId id, Rect* out);

// Frees the slot; reported when it is already free.
void tb_DisposeBitmap(BitmapId id);

// The bitmap's drawing context (the free flag is not consulted); null for ids
// of 5000 and more.
DrawContext* tb_GetBitmapDC(int id);

// Opens a borderless top-level window at position (screen coordinates); the
// first one opened is the main window. Returns its WindowId or -1.
WindowId tb_OpenWindow(const Rect* position, const char* title, int instance);

// out receives (0, 0, client width, client height); reported for a free slot.
void tb_GetClientRect(WindowId id, Rect* out);

// The platform handle of an open window; 0 for any other id.
PlatformWindow tb_GetWindowHandle(WindowId id);

void tb_SetRect(Rect* r, int left, int top, int right, int bottom);
void tb_OffsetRect(Rect* r, int dx, int dy);
// Non-zero when left <= x < right and top <= y < bottom.
int tb_PointInRect(int x, int y, const Rect* r);
