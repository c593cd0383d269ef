// Pictures stored as resources and the drawing surfaces of bitmaps, both in
// the device-independent layout: a 40-byte header, for 8 bits a colour
// table, then the rows bottom-up, each padded to a multiple of 4 bytes.
// tb_CreateBitmap combines these operations; nothing else calls them.
#pragma once

#include "platform/draw_context.h"
#include "platform/surface.h"

// Offset of the pixel rows after the header of a stored 8-bit picture: the
// header and 256 colour-table entries of blue, green, red, reserved.
constexpr int PictureHeaderSize = 40;
constexpr int PictureColorTableSize = 256 * 4;

// A loaded picture or a surface. A loaded picture owns a writable copy of
// its resource (resource, with header and pixels inside it); a surface owns
// its header memory and its platform surface, unless it is shared: then
// header and pixels are the stored picture itself, in the program's
// read-only data, and nothing may write them.
struct PictureRecord {
  unsigned char* resource;  // copy of the resource; null for a surface
  unsigned char* header;    // the 40-byte header, then the colour table
  unsigned char* pixels;    // first byte of the bottom row
  Surface surface;          // a surface's pixels; pixels null for a loaded picture
  int shared;               // 1: a surface over the stored picture, read-only
};

// Width, height and bit count read from a record's header; 0 without one.
int PictureWidth(const PictureRecord& p);
int PictureHeight(const PictureRecord& p);
int PictureBitCount(const PictureRecord& p);

// Row length in bytes of a record's pixels.
int PictureStride(const PictureRecord& p);

// Called by tb_CreateBitmap and tb_DrawPictureToBitmap: picture resource id
// (low 16 bits) loaded into a writable copy. All fields are null when the
// program holds no such picture or its header does not fit its size: a bit
// count other than 8 or 24, a width or height below 1 or above 16384, or
// fewer bytes than its rows need.
PictureRecord tb_LoadPictureResource(int id);

// Called by tb_CreateBitmap: a shared surface over the stored 24-bit
// picture id, drawn from where the program holds it, with no copy. All
// fields are null when tb_LoadPictureResource would refuse it or it is not
// 24-bit.
PictureRecord tb_SharePictureResource(int id);

// Called before anything draws into a bitmap: a shared surface becomes a
// surface of its own with the same pixels; any other record is left alone.
// Returns 0, the record unchanged, when memory is short.
int tb_OwnPicturePixels(PictureRecord* p);

// A new 8-bit surface of w x h, every pixel 0; its colour table holds the
// indices 0..255 into the selected palette. out's fields stay null when the
// surface cannot be made.
void tb_NewPicture8(PictureRecord* out, int w, int h);

// A new 24-bit surface of w x h; out's fields stay null when it cannot be
// made.
void tb_NewPicture24(PictureRecord* out, int w, int h);

// Address of pixel (x, y), y counted from the top row; null when x >= width
// or y >= height (or either is negative).
unsigned char* tb_PixelAddress(const PictureRecord& p, int x, int y);

// Copies the w x h block at (sx, sy) of src byte for byte to (dx, dy) of dst,
// which must have src's bit count. A block that does not lie wholly inside
// both pictures copies nothing.
void tb_CopyPixels(const PictureRecord& src, int sx, int sy, int w, int h, PictureRecord& dst,
                   int dx, int dy);

// Releases whatever p holds and leaves its fields null.
void tb_FreePicture(PictureRecord* p);
