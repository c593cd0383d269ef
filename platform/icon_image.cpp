/*
 * Picks one image of a given size out of an icon's bytes and turns it into top-down pixels.
 * FindImage checks the directory and the picture header and records in an ImageLayout where the
 * colour table and the two sets of rows lie. DecodeIconImage then walks the rows, taking colours
 * through ColourAt and transparency from the mask. The later reads rely on the size checks in
 * FindImage.
 */
#include "platform/icon_image.h"

namespace {

uint32_t Le16(const unsigned char* p) { return p[0] | p[1] << 8; }
// The top byte is widened to unsigned before the shift; as an int, 0x80 or more would run into the
// sign bit.
uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The pointers lead into the caller's icon bytes, so those must outlive it.
struct ImageLayout {
  int side;
  int bits;
  uint32_t colours;  // entries in the colour table
  const unsigned char* table;
  const unsigned char* colourRows;  // bottom row first
  const unsigned char* maskRows;
  uint32_t colourStride;
  uint32_t maskStride;
};

// Finds and checks the image of that side; returns 1 with *out filled.
int FindImage(const unsigned char* bytes, uint32_t size, int side, ImageLayout* out) {
  if (size < 6 || Le16(bytes) != 0 || Le16(bytes + 2) != 1) return 0;
  const uint32_t count = Le16(bytes + 4);
  if (size < 6 + 16 * count) return 0;
  for (uint32_t i = 0; i < count; ++i) {
    const unsigned char* entry = bytes + 6 + 16 * i;
    // One byte cannot hold 256, so the format writes that side as 0.
    const int entrySide = entry[0] == 0 ? 256 : entry[0];
    const uint32_t length = Le32(entry + 8), offset = Le32(entry + 12);
    // The offset is checked first, so size - offset cannot wrap below zero. An entry that fails is
    // passed over, but bad values in the header of a matching one end the search.
    if (entrySide != side || offset > size || length > size - offset || length < 40) continue;
    const unsigned char* header = bytes + offset;
    const int bits = static_cast<int>(Le16(header + 14));
    // The header's height counts the colour rows and the mask rows together, hence twice the side.
    if (Le32(header + 4) != static_cast<uint32_t>(side) ||
        Le32(header + 8) != 2u * static_cast<uint32_t>(side) || Le32(header + 16) != 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
      return 0;
    }
    uint32_t colours = bits <= 8 ? Le32(header + 32) : 0;
    // A count of 0 means a full table, and one too large is cut to it: 16 entries at 4 bits.
    if (bits <= 8 && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
    const uint32_t headerSize = Le32(header);
    // Rows are padded to 4 bytes: 16 pixels at 4 bits are 64 bits, which gives 8 bytes, and their
    // mask row of 2 bytes takes 4.
    const uint32_t colourStride = (static_cast<uint32_t>(side) * bits + 31) / 32 * 4;
    const uint32_t maskStride = (static_cast<uint32_t>(side) + 31) / 32 * 4;
    // Summed in 64 bits, since a huge header size would wrap in 32. A 16-pixel image with 16
    // colours needs 40 + 64 + (8 + 4) * 16 = 296 bytes.
    const uint64_t need =
        uint64_t{headerSize} + 4ull * colours + uint64_t{colourStride + maskStride} * side;
    if (headerSize < 40 || need > length) return 0;
    const unsigned char* table = header + headerSize;
    const unsigned char* colourRows = table + 4 * colours;
    *out = ImageLayout{side,         bits,       colours,
                       table,        colourRows, colourRows + colourStride * side,
                       colourStride, maskStride};
    return 1;
  }
  return 0;
}

uint32_t ColourAt(const ImageLayout& image, const unsigned char* row, int x) {
  if (image.bits >= 24) {
    const unsigned char* p = row + x * (image.bits / 8);
    return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
  }
  const int perByte = 8 / image.bits;
  // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 is the low half of byte 1.
  const int shift = (perByte - 1 - x % perByte) * image.bits;
  const uint32_t index = (row[x / perByte] >> shift) & ((1u << image.bits) - 1);
  // An index past a shortened table gives black instead of reading into the rows behind it.
  if (index >= image.colours) return 0;
  const unsigned char* e = image.table + 4 * index;
  return static_cast<uint32_t>(e[2]) << 16 | e[1] << 8 | e[0];
}

}  // namespace

int DecodeIconImage(const unsigned char* bytes, uint32_t size, int side, uint32_t* out) {
  ImageLayout image;
  if (bytes == nullptr || side < 1 || side > IconMaxSide || !FindImage(bytes, size, side, &image))
    return 0;
  for (int y = 0; y < side; ++y) {
    // Rows are stored bottom first, so at side 32 the output row 0 comes from stored row 31.
    const int stored = side - 1 - y;
    const unsigned char* row = image.colourRows + image.colourStride * stored;
    const unsigned char* mask = image.maskRows + image.maskStride * stored;
    for (int x = 0; x < side; ++x) {
      const int clear = (mask[x / 8] >> (7 - x % 8)) & 1;
      // A 32-bit image carries its own alpha; the mask then only clears.
      const uint32_t alpha = image.bits == 32 ? row[x * 4 + 3] : 255u;
      // Partial alpha is rounded to all or nothing: 127 becomes 0 and 128 becomes 255.
      const uint32_t a = clear ? 0 : (alpha >= 128 ? 255u : 0u);
      out[y * side + x] = a << 24 | ColourAt(image, row, x);
    }
  }
  return 1;
}
