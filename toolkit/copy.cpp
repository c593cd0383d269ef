/*
 * Copies pixel rectangles by pairing a source context, only read from, with a destination obtained
 * for one call. The stretching copies to a toolkit id acquire the target, select the shared
 * palette into it, stretch and then release it; the release is what brings a window's new pixels
 * to the screen. The 1:1 bitmap copy blits straight between two slots' contexts, while the dialog
 * copy draws into a native window's framebuffer and presents it itself. A picture resource is
 * drawn through a temporary bitmap and the ordinary copy.
 */
#include "toolkit/copy.h"

#include "platform/raster.h"
#include "services/message_boxes.h"
#include "toolkit/draw_target.h"
#include "toolkit/shared_palette.h"
#include "toolkit/slots.h"

namespace {

// Signed: left 30 and right 10 give -20, so a test for an empty rectangle compares with 0 and lets
// mirrored ones through.
int Width(const Rect& r) { return r.right - r.left; }
int Height(const Rect& r) { return r.bottom - r.top; }

// The context of a bitmap in use, for reading from it; null without one.
DrawContext* SourceContext(int id) {
  // Reading does not take ownership of the pixels, so a shared stored picture stays shared. A
  // disposed slot is caught by its null context, not by its free flag.
  const BitmapSlot* slot = BitmapSlotOf(id);
  if (slot == nullptr || slot->context == nullptr || slot->context->surface == nullptr) {
    return nullptr;
  }
  return slot->context;
}

// Selects the shared palette and the stretch mode into a copy's destination.
void PrepareDestination(DrawContext& context) {
  SelectSharedPalette(context);
  context.stretchMode = StretchColorOnColor;
}

// Stretches (or copies, when the sizes agree) with op between two contexts.
void StretchBetween(const DrawContext& src, const Rect& srcRect, DrawContext& dst,
                    const Rect& dstRect, RasterOp op) {
  if (dst.surface == nullptr) return;
  RasterStretch(*src.surface, srcRect, *dst.surface, dstRect, op,
                RasterColors{ContextColors(src), ContextColors(dst)});
}

}  // namespace

void tb_CopyBitmap(BitmapId src, int dst, const Rect* srcRect, const Rect* dstRect) {
  if (!BitmapInUse(src)) {
    ShowErrorBox("Invalid source bitmap! (tb_CopyBitmap)");
    return;
  }
  if (dst < FirstWindowId && !BitmapInUse(dst)) {
    ShowErrorBox("Invalid destination bitmap! (tb_CopyBitmap)");
    return;
  }
  if (dst >= FirstWindowId && !WindowInUse(dst)) {
    ShowErrorBox("Invalid destination window! (tb_CopyBitmap)");
    return;
  }
  DrawTarget target;
  AcquireTarget(dst, &target);
  const DrawContext* source = SourceContext(src);
  if (target.context != nullptr && source != nullptr) {
    PrepareDestination(*target.context);
    // Equal sizes are a block copy; the stretch then maps pixel for pixel.
    StretchBetween(*source, *srcRect, *target.context, *dstRect, RasterCopy);
  }
  // A window without a framebuffer is reported here. A bitmap that got no writable context is
  // skipped without a message, because releasing a bitmap id returns 1 regardless.
  if (!ReleaseTarget(target, *dstRect, dst)) {
    ShowErrorBox("Could not release DC! (tb_CopyBitmap)");
  }
}

void tb_CopyBitmapBits(BitmapId src, BitmapId dst, const Rect* srcRect, const Rect* dstRect) {
  if (src >= FirstWindowId) {
    ShowErrorBox("Can't copy from a window! (tb_CopyBitmap)");
    return;
  }
  if (!BitmapInUse(src)) {
    ShowErrorBox("Invalid source bitmap! (tb_CopyBitmap)");
    return;
  }
  if (!BitmapInUse(dst)) {
    ShowErrorBox("Invalid destination bitmap! (tb_CopyBitmap)");
    return;
  }
  const DrawContext* source = SourceContext(src);
  // The surface is checked first because asking for the writable context may allocate and copy a
  // shared picture's pixels.
  DrawContext* destination = SourceContext(dst) != nullptr ? WritableBitmapContext(dst) : nullptr;
  if (source == nullptr || destination == nullptr) return;
  RasterBlit(*source->surface, srcRect->left, srcRect->top, Width(*srcRect), Height(*srcRect),
             *destination->surface, dstRect->left, dstRect->top, RasterCopy,
             RasterColors{ContextColors(*source), ContextColors(*destination)});
}

void tb_CopyMaskedBitmap(BitmapId picture, BitmapId mask, int dst, const Rect* pictureRect,
                         const Rect* maskRect, const Rect* dstRect) {
  DrawTarget target;
  AcquireTarget(dst, &target);
  if (target.context == nullptr) return;
  PrepareDestination(*target.context);
  // Where the mask byte is 255 and the picture byte 64, the destination becomes 255 and then 64;
  // where they are 0 and 255 it keeps its value. In the reverse order the mask would turn the
  // picture's pixels into 255.
  if (const DrawContext* maskContext = SourceContext(mask)) {
    StretchBetween(*maskContext, *maskRect, *target.context, *dstRect, RasterOr);
  }
  if (const DrawContext* pictureContext = SourceContext(picture)) {
    StretchBetween(*pictureContext, *pictureRect, *target.context, *dstRect, RasterAnd);
  }
  ReleaseTarget(target, *dstRect, dst);
}

void tb_CopyBitmapToDialog(PlatformWindow window, BitmapId src, const Rect* srcRect,
                           const Rect* dstRect) {
  Surface* framebuffer = window != 0 ? WindowFramebuffer(window) : nullptr;
  const BitmapSlot* slot = BitmapSlotOf(src);
  const bool drawable = framebuffer != nullptr && slot != nullptr &&
                        slot->picture.pixels != nullptr && Width(*srcRect) != 0 &&
                        Height(*srcRect) != 0 && Width(*dstRect) != 0 && Height(*dstRect) != 0;
  if (!drawable) {
    ShowErrorBox("Failed to copy Keyboard Image");
    return;
  }
  DrawContext context{framebuffer, nullptr, 0, 0, 0, 0, window};
  SelectSharedPalette(context);
  // The stored pixels' 8-bit values are indices into the shared palette.
  RasterStretch(slot->picture.surface, *srcRect, *framebuffer, *dstRect, RasterCopy,
                RasterColors{SharedPalette, nullptr});
  const Rect shown =
      IntersectRects(NormalizedRect(*dstRect), Rect{0, 0, framebuffer->width, framebuffer->height});
  if (!RectIsEmpty(shown)) PresentWindowRect(window, shown);
}

void tb_DrawPictureToBitmap(BitmapId dst, int pictureId, int x, int y, Rect* out) {
  if (dst < FirstWindowId && !BitmapInUse(dst)) {
    ShowErrorBox("Invalid destination bitmap! (tb_DrawPictureToBitmap)");
    return;
  }
  Rect whole;
  // At depth 24 the temporary leaves the shared palette alone: a stored 24-bit picture is borrowed
  // uncopied, an 8-bit one converted through its own colour table. It occupies a bitmap slot until
  // disposed of below.
  const BitmapId temporary = tb_CreateBitmap(&whole, pictureId, 24);
  if (temporary == NoId) {
    tb_SetRect(out, x, y, x, y);
    return;
  }
  // A 64 x 32 picture at (10, 20) is placed at (10, 20, 74, 52), the same size as whole, so the
  // copy is 1:1.
  Rect placed = whole;
  tb_OffsetRect(&placed, x, y);
  tb_CopyBitmap(temporary, dst, &whole, &placed);
  tb_DisposeBitmap(temporary);
  *out = placed;
}
