// The stored picture layout: a 40-byte header (size 40, width, positive
// height, 1 plane, 8 or 24 bits, no compression), for 8 bits a 256-entry
// colour table of blue, green, red, 0, then the rows bottom-up, each padded
// to a multiple of 4 bytes.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "art/art_canvas.h"

// The 24-bit picture of an RGB24 canvas.
std::vector<uint8_t> EncodePicture24(cairo_surface_t* canvas);
// An 8-bit picture from palette indices (top row first) and 256 colours.
std::vector<uint8_t> EncodePicture8(int width, int height, const std::vector<uint8_t>& indices,
                                    const Colour (&colours)[256]);
// An 8-bit mask: a grey-ramp colour table, so index 0 is black and 255 white.
std::vector<uint8_t> EncodeMask(const ShapeMask& mask);

// Appends little-endian integers; shared with the icon writer.
void PutU16(std::vector<uint8_t>* out, uint32_t v);
void PutU32(std::vector<uint8_t>* out, uint32_t v);
// The 40-byte header; `heightField` is the height as stored (the icon's
// images store twice their height).
void PutPictureHeader(std::vector<uint8_t>* out, int width, int heightField, int bits,
                      uint32_t imageSize, uint32_t coloursUsed);
