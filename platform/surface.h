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

// Bytes per stored row of a picture width pixels wide: 8-bit rows are width
// bytes, 24-bit rows 3 x width, each rounded up to a multiple of 4.
int SurfaceStride(int width, int bitCount);

// Makes s a new surface of width x height pixels at bitCount 8 or 24, every
// byte 0. Returns 1, or 0 with s all zero when the size or depth is not
// usable or memory is short. Release it with SurfaceFree.
int SurfaceCreate(Surface* s, int width, int height, int bitCount);

// Releases the pixels of a surface made by SurfaceCreate and zeroes s; a
// zeroed surface is left alone.
void SurfaceFree(Surface* s);

// The first byte of pixel (x, y), y counted from the top row, or null when
// the pixel lies outside the surface.
unsigned char* SurfacePixelAddress(const Surface& s, int x, int y);
