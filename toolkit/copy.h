// Copies of pixel rectangles between bitmaps, windows and dialogs. A
// rectangle may be given right to left or bottom to top: it covers the
// pixels of its normalised form, and where source and destination run
// opposite ways the picture is mirrored, as a stretch does. Source and
// destination may be one bitmap with overlapping rectangles: the result is
// that of copying through a temporary.
#pragma once

#include "platform/geometry.h"
#include "platform/window.h"
#include "toolkit/bitmap_table.h"

// Bitmap to bitmap or window: 1:1 when the rectangles have the same size,
// else a nearest-neighbour stretch. A window destination shows at once.
// Reports a free or negative source or destination and returns.
void tb_CopyBitmap(BitmapId src, int dst, const Rect* srcRect, const Rect* dstRect);

// Bitmap to bitmap, always 1:1, never mirrored: the source rectangle's size
// at the destination rectangle's top-left corner. Reports a window source, a
// free or negative source or destination and returns.
void tb_CopyBitmapBits(BitmapId src, BitmapId dst, const Rect* srcRect, const Rect* dstRect);

// ORs the mask's rectangle into the destination rectangle, then ANDs the
// picture's into it, each stretched to the destination. Validates nothing.
void tb_CopyMaskedBitmap(BitmapId picture, BitmapId mask, int dst, const Rect* pictureRect,
                         const Rect* maskRect, const Rect* dstRect);

// Draws a bitmap's stored pixels into a native window (a dialog screen),
// stretched to dstRect; reports "Failed to copy Keyboard Image" when nothing
// could be drawn (no such window, a free source slot, an empty rectangle).
void tb_CopyBitmapToDialog(PlatformWindow window, BitmapId src, const Rect* srcRect,
                           const Rect* dstRect);

// Draws a whole picture resource 1:1 with its top-left corner at (x, y); out
// receives (x, y, x + width, y + height). Reports a free destination bitmap;
// when no temporary bitmap can be made nothing is drawn and out receives the
// empty rectangle (x, y, x, y).
void tb_DrawPictureToBitmap(BitmapId dst, int pictureId, int x, int y, Rect* out);
