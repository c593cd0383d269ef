/*
 * Turns canvases, palette indices and masks into the bytes of a device-independent bitmap. The
 * encoders write the header first, then any colour table, then the rows; EncodeMask takes the
 * 8-bit route with a grey table. Integers go out byte by byte, so the result does not depend on
 * the host's byte order.
 */
#include "art/stored_picture.h"

void PutU16(std::vector<uint8_t>* out, uint32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void PutU32(std::vector<uint8_t>* out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutPictureHeader(std::vector<uint8_t>* out, int width, int heightField, int bits,
                      uint32_t imageSize, uint32_t coloursUsed) {
  PutU32(out, 40);
  PutU32(out, static_cast<uint32_t>(width));
  PutU32(out, static_cast<uint32_t>(heightField));
  PutU16(out, 1);
  PutU16(out, static_cast<uint32_t>(bits));
  PutU32(out, 0);
  PutU32(out, imageSize);
  // Both resolutions stay unset; the last 0, after the colour count, means that all colours
  // matter.
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, coloursUsed);
  PutU32(out, 0);
}

// Rounds a row up to 4 bytes: 5 pixels of 24 bits take 15 bytes and give 16.
static int Stride(int width, int bits) { return (width * bits / 8 + 3) / 4 * 4; }

std::vector<uint8_t> EncodePicture24(cairo_surface_t* canvas) {
  // Pending drawing must reach the pixels before they are read.
  cairo_surface_flush(canvas);
  const int width = cairo_image_surface_get_width(canvas);
  const int height = cairo_image_surface_get_height(canvas);
  const int stride = Stride(width, 24);
  std::vector<uint8_t> out;
  out.reserve(40 + static_cast<size_t>(stride) * height);
  PutPictureHeader(&out, width, height, 24, static_cast<uint32_t>(stride * height), 0);
  for (int row = height - 1; row >= 0; --row) {
    for (int col = 0; col < width; ++col) {
      const Colour c = CanvasPixel(canvas, col, row);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.resize(out.size() + stride - 3 * width, 0);
  }
  return out;
}

// `indices` must hold at least width * height entries, without row padding.
std::vector<uint8_t> EncodePicture8(int width, int height, const std::vector<uint8_t>& indices,
                                    const Colour (&colours)[256]) {
  const int stride = Stride(width, 8);
  std::vector<uint8_t> out;
  PutPictureHeader(&out, width, height, 8, static_cast<uint32_t>(stride * height), 256);
  for (const Colour& c : colours) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* line = indices.data() + static_cast<size_t>(row) * width;
    out.insert(out.end(), line, line + width);
    out.resize(out.size() + stride - width, 0);
  }
  return out;
}

// The mask's values serve directly as indices into the ramp.
std::vector<uint8_t> EncodeMask(const ShapeMask& mask) {
  Colour ramp[256];
  for (int i = 0; i < 256; ++i) {
    const uint8_t v = static_cast<uint8_t>(i);
    ramp[i] = {v, v, v};
  }
  return EncodePicture8(mask.width, mask.height, mask.inside, ramp);
}
