#include "toolkit/picture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/byte_order.h"
#include "resources/resource_table.h"

namespace {

// Larger pictures are refused as damaged: no picture of the program is near.
constexpr int MaxPictureSide = 16384;
// Entries of the colour table of an 8-bit surface: 16-bit palette indices.
constexpr int SurfaceIndexTableSize = 256 * 2;

// 40 + 1024 = 1064 for 8 bits, 40 for 24 bits. This holds for stored pictures only: a surface has
// a shorter table, and its pixels are not in the header's block.
int RowsOffset(int bitCount) {
  return PictureHeaderSize + (bitCount == 8 ? PictureColorTableSize : 0);
}

// A surface's header: the picture layout's values for a w x h surface of
// bitCount bits, with the index table of an 8-bit one.
unsigned char* NewSurfaceHeader(int w, int h, int bitCount) {
  const int size = PictureHeaderSize + (bitCount == 8 ? SurfaceIndexTableSize : 0);
  // Zeroed memory, because only some of the 40 header bytes are written below.
  auto* header = static_cast<unsigned char*>(std::calloc(size, 1));
  if (header == nullptr) return nullptr;
  WriteInt32(header, PictureHeaderSize);
  WriteInt32(header + 4, w);
  WriteInt32(header + 8, h);
  WriteUint16(header + 12, 1);
  WriteUint16(header + 14, bitCount);
  if (bitCount == 8) {
    WriteInt32(header + 32, 256);
    WriteInt32(header + 36, 256);
    // An identity table: entry i, two bytes wide, holds i, so a pixel value is directly an index
    // into the selected palette.
    for (int i = 0; i < 256; ++i) WriteUint16(header + PictureHeaderSize + 2 * i, i);
  }
  return header;
}

void NewSurfacePicture(PictureRecord* out, int w, int h, int bitCount) {
  *out = PictureRecord{};
  // The header is made first, so that a failing surface leaves only this one block to give back.
  // out is filled in last, when both parts exist.
  unsigned char* header = NewSurfaceHeader(w, h, bitCount);
  if (header == nullptr) return;
  if (!SurfaceCreate(&out->surface, w, h, bitCount)) {
    std::free(header);
    return;
  }
  out->header = header;
  out->pixels = out->surface.pixels;
}

// The bytes of a stored picture that its header says it needs, or 0 when
// it is missing or its header does not fit them.
size_t StoredPictureSize(const ResourceData& data) {
  if (data.bytes == nullptr || data.size < PictureHeaderSize) return 0;
  const int32_t width = ReadInt32(data.bytes + 4);
  const int32_t height = ReadInt32(data.bytes + 8);
  const int bitCount = ReadUint16(data.bytes + 14);
  if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide) return 0;
  if (bitCount != 8 && bitCount != 24) return 0;
  const size_t needed =
      RowsOffset(bitCount) + static_cast<size_t>(SurfaceStride(width, bitCount)) * height;
  return data.size < needed ? 0 : needed;
}

}  // namespace

// A record without a header reads as 0 x 0 with 0 bits, so tb_PixelAddress finds no pixel in it
// and tb_CopyPixels copies nothing.
int PictureWidth(const PictureRecord& p) { return p.header ? ReadInt32(p.header + 4) : 0; }
int PictureHeight(const PictureRecord& p) { return p.header ? ReadInt32(p.header + 8) : 0; }
int PictureBitCount(const PictureRecord& p) { return p.header ? ReadUint16(p.header + 14) : 0; }

int PictureStride(const PictureRecord& p) {
  return SurfaceStride(PictureWidth(p), PictureBitCount(p));
}

PictureRecord tb_LoadPictureResource(int id) {
  const ResourceData data = FindResourceData(ResourcePicture, id);
  const size_t needed = StoredPictureSize(data);
  if (needed == 0) return PictureRecord{};
  const int bitCount = ReadUint16(data.bytes + 14);
  auto* copy = static_cast<unsigned char*>(std::malloc(needed));
  if (copy == nullptr) return PictureRecord{};
  std::memcpy(copy, data.bytes, needed);
  PictureRecord p{};
  p.resource = copy;
  p.header = copy;
  p.pixels = copy + RowsOffset(bitCount);
  return p;
}

PictureRecord tb_SharePictureResource(int id) {
  const ResourceData data = FindResourceData(ResourcePicture, id);
  if (StoredPictureSize(data) == 0 || ReadUint16(data.bytes + 14) != 24) return PictureRecord{};
  // Never written through: tb_OwnPicturePixels comes before any drawing.
  auto* stored = const_cast<unsigned char*>(data.bytes);
  PictureRecord p{};
  p.header = stored;
  p.pixels = stored + PictureHeaderSize;
  p.surface = Surface{PictureWidth(p), PictureHeight(p), 24, PictureStride(p), p.pixels};
  p.shared = 1;
  return p;
}

int tb_OwnPicturePixels(PictureRecord* p) {
  if (!p->shared) return 1;
  PictureRecord own;
  NewSurfacePicture(&own, PictureWidth(*p), PictureHeight(*p), 24);
  if (own.header == nullptr) return 0;
  tb_CopyPixels(*p, 0, 0, PictureWidth(*p), PictureHeight(*p), own, 0, 0);
  *p = own;
  return 1;
}

void tb_NewPicture8(PictureRecord* out, int w, int h) {
  NewSurfacePicture(out, w, h, 8);
}

void tb_NewPicture24(PictureRecord* out, int w, int h) {
  NewSurfacePicture(out, w, h, 24);
}

unsigned char* tb_PixelAddress(const PictureRecord& p, int x, int y) {
  const int width = PictureWidth(p);
  const int height = PictureHeight(p);
  if (p.pixels == nullptr || x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  const int bytesPerPixel = PictureBitCount(p) == 24 ? 3 : 1;
  // Rows are stored bottom-up: in a picture 4 high, y = 0 lies three strides after pixels and y =
  // 3 lies at pixels itself.
  return p.pixels + static_cast<size_t>(PictureStride(p)) * (height - 1 - y) + x * bytesPerPixel;
}

void tb_CopyPixels(const PictureRecord& src, int sx, int sy, int w, int h, PictureRecord& dst,
                   int dx, int dy) {
  if (w <= 0 || h <= 0 || PictureBitCount(src) != PictureBitCount(dst)) return;
  // Both corners of both blocks must exist, so that no row runs outside.
  if (!tb_PixelAddress(src, sx, sy) || !tb_PixelAddress(src, sx + w - 1, sy + h - 1) ||
      !tb_PixelAddress(dst, dx, dy) || !tb_PixelAddress(dst, dx + w - 1, dy + h - 1)) {
    return;
  }
  const size_t n = static_cast<size_t>(PictureBitCount(src) == 24 ? 3 * w : w);
  // The block's bottom row comes first in memory, so both pointers start there and adding a stride
  // moves one row up the picture. Each picture advances by its own stride, as their widths may
  // differ. The two blocks must not overlap, since memcpy does not allow it.
  const unsigned char* s = tb_PixelAddress(src, sx, sy + h - 1);
  unsigned char* d = tb_PixelAddress(dst, dx, dy + h - 1);
  const int srcStride = PictureStride(src);
  const int dstStride = PictureStride(dst);
  for (int row = 0; row < h; ++row) {
    std::memcpy(d, s, n);
    s += srcStride;
    d += dstStride;
  }
}

void tb_FreePicture(PictureRecord* p) {
  // A shared picture is the program's own data: nothing to release.
  if (p->shared) {
    *p = PictureRecord{};
    return;
  }
  if (p->surface.pixels != nullptr) {
    SurfaceFree(&p->surface);
    std::free(p->header);
  } else if (p->resource != nullptr) {
    std::free(p->resource);
  } else {
    std::free(p->header);
  }
  *p = PictureRecord{};
}
