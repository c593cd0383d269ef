// A drawing context: the surface that drawing goes to and the state that
// the toolkit selects into it between calls. Bitmap contexts live as long as
// their bitmap; a window's context is made for one call and, when released,
// presents what was drawn.
#pragma once

#include <cstdint>

#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/window.h"

// Stretch mode of a context; only rows and columns repeated or dropped is
// supported, as COLORONCOLOR.
constexpr int StretchColorOnColor = 3;
// Background mode of text: the background of the glyphs is not painted.
constexpr int BackgroundTransparent = 1;

struct DrawContext {
  Surface* surface;             // where drawing goes; null: a context without a surface
  const PaletteEntry* palette;  // the selected logical palette, or null
  int stretchMode;              // 0 or StretchColorOnColor
  int backgroundMode;           // 0 or BackgroundTransparent
  uint32_t textColor;           // 0x00BBGGRR
  int textAlign;                // TextAlign* flags of platform/font.h
  PlatformWindow window;        // the window of a window context, else 0
};
