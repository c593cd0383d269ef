// The colours the core draws its own parts in (the desktop, window frames,
// captions, message boxes), as 0x00BBGGRR for RasterFill and FontDrawText.
// Each is one of the static colours of a 256-colour display, so the parts
// look the same at depth 8 and 24.
#pragma once

#include <cstdint>

constexpr uint32_t ColorFromRgb(int red, int green, int blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
         static_cast<uint32_t>(blue) << 16;
}

constexpr uint32_t DesktopColor = ColorFromRgb(0, 128, 128);
constexpr uint32_t FaceColor = ColorFromRgb(192, 192, 192);  // frames, boxes, buttons
constexpr uint32_t HighlightColor = ColorFromRgb(255, 255, 255);
constexpr uint32_t ShadowColor = ColorFromRgb(128, 128, 128);
constexpr uint32_t DarkShadowColor = ColorFromRgb(0, 0, 0);
constexpr uint32_t CaptionColor = ColorFromRgb(0, 0, 128);
constexpr uint32_t CaptionTextColor = ColorFromRgb(255, 255, 255);
constexpr uint32_t TextColor = ColorFromRgb(0, 0, 0);
