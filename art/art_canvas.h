// Drawing helpers shared by every picture unit of make_art: canvases, colours,
// fonts and text, paths, textures and sprite masks, all on cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

struct Colour {
  uint8_t r;
  uint8_t g;
  uint8_t b;
};

// A cairo image surface (RGB24) of the given size, filled with `fill`.
cairo_surface_t* NewCanvas(int width, int height, Colour fill);
// Reads or writes one pixel of an RGB24 canvas; callers keep x, y inside.
Colour CanvasPixel(cairo_surface_t* canvas, int x, int y);
void SetCanvasPixel(cairo_surface_t* canvas, int x, int y, Colour c);
// A new canvas holding the given part of `source`.
cairo_surface_t* CropCanvas(cairo_surface_t* source, int x, int y, int width, int height);

void SetColour(cairo_t* cr, Colour c);
void SetColourAlpha(cairo_t* cr, Colour c, double alpha);
Colour MixColour(Colour a, Colour b, double t);  // t 0 gives a, 1 gives b
Colour ScaleColour(Colour c, double factor);     // darker below 1, clamped

enum FontFace { SansRegular, SansBold, SansItalic, SerifBold, SerifRegular, ScriptFace };
// Selects the face at `size` pixels, lightly hinted for crisp small text.
void SetFont(cairo_t* cr, FontFace face, double size);
double TextWidth(cairo_t* cr, const char* text);
// Draws `text` with its ink box centred on (cx, cy).
void ShowTextCentred(cairo_t* cr, const char* text, double cx, double cy);
// Draws `text` from the baseline point, aligned left, centred or right
// (align 0, 1, 2) on x.
void ShowTextAt(cairo_t* cr, const char* text, double x, double baseline, int align);
// Shrinks the current font until `text` fits `width`; returns the size used.
double FitFont(cairo_t* cr, FontFace face, double size, const char* text, double width);

struct GradientStop {
  double offset;
  Colour colour;
  double alpha = 1;
};
// Fills the current path with `pattern`, a cairo gradient that it gives the
// stops and then frees; `keepPath` leaves the path for a stroke.
void FillGradient(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<GradientStop> stops,
                  bool keepPath = false);

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// A repeatable pseudo-random value in [0, 1) for integer coordinates.
double HashNoise(int x, int y, int seed);
// Smooth value noise with a few octaves, in [0, 1).
double SmoothNoise(double x, double y, int seed);
// Fills a rectangle of the canvas with wood grain; `originX`/`originY` put the
// canvas in table coordinates and `scale` sizes the grain, so that two
// canvases of the same table agree wherever they overlap.
void FillWood(cairo_surface_t* canvas, int x, int y, int w, int h, double originX, double originY,
              double scale, double tone);
// Adds a fine per-pixel grain of +-amount to a rectangle of the canvas.
void AddGrain(cairo_surface_t* canvas, int x, int y, int w, int h, int amount, int seed);

// Sprite shape: a canvas-sized coverage map. DrawShape draws one path that
// `shape` builds; a pixel with any coverage is inside the sprite.
struct ShapeMask {
  int width;
  int height;
  std::vector<uint8_t> inside;  // 255 inside, 0 outside, top row first
};
ShapeMask CoverageOf(int width, int height, void (*shape)(cairo_t*, void*), void* context);
ShapeMask FullMask(int width, int height);
// Whitens every pixel of the canvas outside the mask (pure white, as the
// masked paste needs).
void WhitenOutside(cairo_surface_t* canvas, const ShapeMask& mask);
