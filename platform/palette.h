// Colour tables and the system palette of the display. On an emulated 8-bit
// display the system palette is a hardware palette: 10 static colours at each
// end and 236 entries that a realised logical palette fills. On any other
// display it is a fixed table of 256 colours that contains pure black and
// pure white, and realising changes nothing.
#pragma once

#include <cstdint>

// One colour of a palette; flags as in a logical palette entry.
struct PaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t flags;
};

constexpr int PaletteSize = 256;
// Static colours of a hardware palette, half at each end.
constexpr int PaletteStaticCount = 20;
// Entry flags: an entry that takes a free system entry of its own
// (PaletteReserved) or that is never matched to an existing one
// (PaletteNoCollapse).
constexpr uint8_t PaletteReserved = 1;
constexpr uint8_t PaletteNoCollapse = 4;

// Called by the screen when it is made and when its depth changes: an 8-bit
// display gets a hardware palette holding the static colours, any other
// depth the fixed true-colour table. Before any call the display is taken as
// true colour.
void SystemPaletteReset(int screenBitCount);

// 1 when the display works with a hardware palette (8 bits per pixel).
int SystemPaletteIsHardware();

// The 256 entries the display shows for pixel values 0..255 of an 8-bit
// screen; on a true-colour display the fixed table. Valid until the next
// reset or realisation.
const PaletteEntry* SystemPaletteEntries();

// Called by the toolkit when it selects and realises a logical palette: on a
// hardware palette every entry outside the static ends flagged reserved or
// no-collapse takes the system entry of its own index, so that a palette
// realised right after an all-black one maps to itself. The static ends
// never change. No effect on a true-colour display.
void SystemPaletteRealize(const PaletteEntry* logical);

// The index of the entry of entries (256) nearest to the colour, by squared
// distance. Of equally near entries one without the reserved or no-collapse
// flag wins, then the lowest index: so black and white go to the static
// ends of a palette built around a picture, which keeps the masks' bitwise
// operations exact on an 8-bit screen. Realised system entries carry the
// reserved flag for the same reason.
int PaletteNearestIndex(const PaletteEntry* entries, int red, int green, int blue);
