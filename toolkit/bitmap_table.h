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

struct DrawContext;  // a platform drawing context (platform/draw_context.h)

// The class of the toolkit's windows: the name that marks a running copy and
// the window procedure of every window tb_OpenWindow makes (null: the
// default handling). Set by InitApplication, which stands in for the class
// registration, before the first tb_OpenWindow.
constexpr const char* ToolkitWindowClass = "Tallowmere Poker v1.0";
extern WindowProc ToolkitWindowProc;

// How the program was asked to start (a ShowState of platform/window.h: a
// normal, minimised or hidden window), which tb_OpenWindow shows its windows
// with. Stored by InitInstance before the first toolkit call; tb_Initialize
// leaves it alone. ShowNormal until then.
extern int ShowCommand;

// Performed first at start-up: frees every slot, forgets the main window and
// the shared palette; colours and fonts of the slots are left alone.
void tb_Initialize();

// A new bitmap from picture resource id at depth 24 or 8 (any other depth
// is taken as 24), in the lowest free slot; r receives (0, 0, width, height).
// The first 8-bit picture builds the shared palette; every 8-bit picture is
// re-expressed in it, and every 8-bit bitmap realises it when it is made.
// Reports and returns -1 with r and the slot untouched when no slot is free,
// the picture does not exist or is damaged, or its surface cannot be made.
BitmapId tb_CreateBitmap(Rect* r, int id, int depth);

// out receives the bitmap's bounds; reported and unwritten for a free slot.
void tb_GetBitmapRect(BitmapId id, Rect* out);

// Frees the slot; reported when it is already free.
void tb_DisposeBitmap(BitmapId id);

// The bitmap's drawing context, its pixels its own by then (the free flag
// is not consulted); null for ids of 5000 and more.
DrawContext* tb_GetBitmapDC(int id);

// Opens a borderless top-level window of ToolkitWindowClass at position
// (screen coordinates), shows it with ShowCommand and, when that made it
// visible, paints it once; the first one opened is the main window, whose
// handle it records as MainWindowHandle. A minimised window keeps its size for the table layout.
// Returns its WindowId, or reports and returns -1 when the table is full or
// the platform refuses.
WindowId tb_OpenWindow(const Rect* position, const char* title);

// out receives (0, 0, client width, client height); reported for a free slot.
void tb_GetClientRect(WindowId id, Rect* out);

// The platform handle of an open window; 0 for any other id.
PlatformWindow tb_GetWindowHandle(WindowId id);

void tb_SetRect(Rect* r, int left, int top, int right, int bottom);
void tb_OffsetRect(Rect* r, int dx, int dy);
// Non-zero when left <= x < right and top <= y < bottom.
int tb_PointInRect(int x, int y, const Rect* r);
