#include "toolkit/bitmap_table.h"

#include "platform/raster.h"
#include "services/message_boxes.h"
#include "toolkit/shared_palette.h"
#include "toolkit/slots.h"

BitmapSlot BitmapSlots[BitmapSlotCount];

// The contexts of the bitmap slots; a slot in use points at its own.
static DrawContext bitmapContexts[BitmapSlotCount];

BitmapSlot* BitmapSlotOf(int id) {
  return id >= 0 && id < BitmapSlotCount ? &BitmapSlots[id] : nullptr;
}

int BitmapInUse(int id) {
  const BitmapSlot* slot = BitmapSlotOf(id);
  return slot != nullptr && !slot->free;
}

static int FindFreeBitmapSlot() {
  for (int i = 0; i < BitmapSlotCount; ++i) {
    if (BitmapSlots[i].free) return i;
  }
  return NoId;
}

// The picture's colour table as palette entries, for an 8-bit picture put
// into a 24-bit bitmap.
static void PictureColors(const PictureRecord& picture, PaletteEntry* out) {
  const unsigned char* table = picture.header + PictureHeaderSize;
  for (int i = 0; i < PaletteSize; ++i) {
    out[i] = PaletteEntry{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
  }
}

// Fills the surface with the whole picture: row copies when the depths
// agree, else a converting copy (the program never mixes them).
static void FillSurface(const PictureRecord& picture, PictureRecord& surface) {
  if (PictureBitCount(picture) == surface.surface.bitCount) {
    tb_CopyPixels(picture, 0, 0, PictureWidth(picture), PictureHeight(picture), surface, 0, 0);
    return;
  }
  PaletteEntry colors[PaletteSize];
  if (PictureBitCount(picture) == 8) PictureColors(picture, colors);
  const Surface source{PictureWidth(picture), PictureHeight(picture), PictureBitCount(picture),
                       PictureStride(picture), picture.pixels};
  RasterBlit(source, 0, 0, source.width, source.height, surface.surface, 0, 0, RasterCopy,
             RasterColors{colors, SharedPalette});
}

// Makes the shared palette from the first 8-bit picture (on a cleared system
// palette, which the new bitmap's realisation then fills) and re-expresses
// every 8-bit picture in it.
static void ExpressInSharedPalette(PictureRecord& picture) {
  if (PictureBitCount(picture) != 8) return;
  if (SharedPalette != nullptr) {
    tb_MapPictureToPalette(SharedPalette, picture);
    return;
  }
  const PaletteEntry* palette = tb_BuildPalette(picture);
  tb_MapPictureToPalette(palette, picture);
  tb_ResetSystemPalette();
  SharedPalette = palette;
}

// Makes slot's surface a copy of picture id at depth, in the shared
// palette at depth 8; 0 after reporting why it could not.
static int CopyPictureInto(BitmapSlot& slot, DrawContext& context, int id, int depth) {
  PictureRecord picture = tb_LoadPictureResource(id);
  if (picture.header == nullptr) {
    ShowErrorBox("Picture not found! (tb_CreateBitmap)");
    return 0;
  }
  if (depth == 8) {
    ExpressInSharedPalette(picture);
    // Realised by every 8-bit bitmap, not only the first: after a change to
    // an 8-bit display the palette step puts the colours back this way.
    SelectSharedPalette(context);
    context.stretchMode = StretchColorOnColor;
    tb_NewPicture8(&slot.picture, PictureWidth(picture), PictureHeight(picture));
  } else {
    tb_NewPicture24(&slot.picture, PictureWidth(picture), PictureHeight(picture));
  }
  if (slot.picture.header == nullptr) {
    tb_FreePicture(&picture);
    ShowErrorBox("Failed to create Bitmap! (tb_CreateBitmap)");
    return 0;
  }
  FillSurface(picture, slot.picture);
  tb_FreePicture(&picture);
  return 1;
}

BitmapId tb_CreateBitmap(Rect* r, int id, int depth) {
  const int index = FindFreeBitmapSlot();
  if (index == NoId) {
    ShowErrorBox("No more available Bitmaps! (tb_CreateBitmap)");
    return NoId;
  }
  BitmapSlot& slot = BitmapSlots[index];
  DrawContext& context = bitmapContexts[index];
  context = DrawContext{};
  // A 24-bit picture in a 24-bit bitmap is drawn from the program's data
  // as it stands, until something draws into the bitmap.
  if (depth != 8) slot.picture = tb_SharePictureResource(id);
  if (slot.picture.header == nullptr && !CopyPictureInto(slot, context, id, depth)) return NoId;
  context.surface = &slot.picture.surface;
  slot.context = &context;
  tb_SetRect(r, 0, 0, PictureWidth(slot.picture), PictureHeight(slot.picture));
  slot.free = 0;
  slot.bounds = *r;
  return index;
}

void tb_GetBitmapRect(BitmapId id, Rect* out) {
  if (!BitmapInUse(id)) {
    ShowErrorBox("Invalid bitmap! (tb_GetBitmapRect)");
    return;
  }
  *out = BitmapSlots[id].bounds;
}

void tb_DisposeBitmap(BitmapId id) {
  if (!BitmapInUse(id)) {
    ShowErrorBox("There is no bitmap to free! (tb_DisposeBitmap)");
    return;
  }
  BitmapSlot& slot = BitmapSlots[id];
  if (slot.context != nullptr) {
    *slot.context = DrawContext{};
    slot.context = nullptr;
  }
  tb_FreePicture(&slot.picture);
  slot.free = 1;
}

DrawContext* tb_GetBitmapDC(int id) { return WritableBitmapContext(id); }

DrawContext* WritableBitmapContext(int id) {
  BitmapSlot* slot = BitmapSlotOf(id);
  if (slot == nullptr || slot->context == nullptr) return nullptr;
  return tb_OwnPicturePixels(&slot->picture) ? slot->context : nullptr;
}

// Leaves colours and fonts alone: they survive into the next occupant.
static void ResetBitmapSlots() {
  for (int i = 0; i < BitmapSlotCount; ++i) {
    BitmapSlot& slot = BitmapSlots[i];
    tb_FreePicture(&slot.picture);
    bitmapContexts[i] = DrawContext{};
    slot.free = 1;
    slot.context = nullptr;
    slot.bounds = Rect{0, 0, 0, 0};
  }
}

void tb_Initialize() {
  ResetBitmapSlots();
  ResetWindowSlots();
  SharedPalette = nullptr;
}
