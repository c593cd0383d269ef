// A drawing surface in the device-independent picture layout: rows stored
// bottom-up, each padded to a multiple of 4 bytes; 24-bit pixels are blue,
// green, red; 8-bit pixels are indices into the shared palette. Toolkit
// bitmaps and window framebuffers are Surfaces, so the toolkit's pixel
// addressing and row copies work on both unchanged.
#pragma once

struct Surface {
  int width;
  int height;
  int bitCount;           // 8 or 24
  int stride;             // bytes per row
  unsigned char* pixels;  // first byte of the bottom row
};
