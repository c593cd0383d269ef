// The images of an icon resource (the .ico layout: a directory, then each
// image as a picture header of twice its height, a colour table, the colour
// rows and the 1-bit transparency rows, both bottom-up), read as plain
// pixels for a window icon or an installed picture.
#pragma once

#include <cstdint>

// Largest image side that DecodeIconImage reads.
constexpr int IconMaxSide = 256;

// Called by the desktop backend and the icon installer: writes the image of
// icon bytes that is side x side pixels to out (side * side pixels, top row
// first, each 0xAARRGGBB with alpha 0 or 255). Reads images of 1, 4, 8, 24 or
// 32 bits per pixel. Returns 1, or 0 when the icon has no such image or its
// bytes are malformed; never reads outside them.
int DecodeIconImage(const unsigned char* bytes, uint32_t size, int side, uint32_t* out);
