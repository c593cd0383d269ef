// Pictures written as PNG files: the headless screen, the icon's images for
// the desktop, and the pictures of the tools.
#pragma once

#include <cstdint>

// Writes width x height pixels (top row first, row after row) to path as an
// 8-bit PNG: RGB from 0xRRGGBB, or RGBA from 0xAARRGGBB when alpha is 1.
// Returns 1, or 0 when the file cannot be written.
int WritePngFile(const char* path, int width, int height, const uint32_t* pixels, int alpha);
