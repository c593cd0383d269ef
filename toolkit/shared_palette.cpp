/*
 * Builds the shared palette, selects it into contexts, and translates 8-bit pictures to a palette.
 * tb_BuildPalette fills one static array and returns it, but SelectSharedPalette does nothing
 * until a caller stores that pointer in SharedPalette. Building again rewrites the entries behind
 * every pointer returned earlier.
 */
#include "toolkit/shared_palette.h"

#include <array>
#include <cstddef>
#include <cstring>

const PaletteEntry* SharedPalette = nullptr;

static std::array<PaletteEntry, PaletteSize> sharedEntries;

const PaletteEntry* tb_BuildPalette(const PictureRecord& p) {
  const int reserved = SystemPaletteIsHardware() ? PaletteStaticCount : PaletteSize;
  // With 20 reserved colours half is 10: entries 0..9 and 246..255 come from the system, and
  // 10..245 take the picture's colours 0..235. Without a hardware palette half is 128 and the
  // middle is empty.
  const int half = reserved / 2;
  const PaletteEntry* system = SystemPaletteEntries();
  const unsigned char* table = p.header + PictureHeaderSize;
  for (int i = 0; i < PaletteSize; ++i) {
    if (i < half || i >= PaletteSize - half) {
      sharedEntries[i] = PaletteEntry{system[i].red, system[i].green, system[i].blue, 0};
      continue;
    }
    // The stored order is blue, green, red, hence the indices 2, 1, 0 below.
    const unsigned char* color = table + 4 * (i - half);
    sharedEntries[i] = PaletteEntry{color[2], color[1], color[0], PaletteReserved};
  }
  return sharedEntries.data();
}

// The last translation made. Every paste loads a mask again, and the masks
// share one colour table, so this spares a nearest-colour search of 256
// entries for each of 256 colours on nearly every load.
struct PaletteTranslation {
  bool valid;
  PaletteEntry palette[PaletteSize];
  unsigned char table[4 * PaletteSize];
  unsigned char map[PaletteSize];
};
static PaletteTranslation lastTranslation;

static const unsigned char* TranslationFor(const PaletteEntry* palette,
                                           const unsigned char* table) {
  PaletteTranslation& t = lastTranslation;
  // Contents are compared, not addresses, because the same palette array can be refilled with
  // other colours. valid keeps the state before the first translation from counting as a match.
  if (t.valid && std::memcmp(t.palette, palette, sizeof t.palette) == 0 &&
      std::memcmp(t.table, table, sizeof t.table) == 0) {
    return t.map;
  }
  for (int i = 0; i < PaletteSize; ++i) {
    const unsigned char* color = table + 4 * i;
    t.map[i] =
        static_cast<unsigned char>(PaletteNearestIndex(palette, color[2], color[1], color[0]));
  }
  std::memcpy(t.palette, palette, sizeof t.palette);
  std::memcpy(t.table, table, sizeof t.table);
  t.valid = true;
  // The result points into the cache and holds only until the next call with a different palette
  // or table.
  return t.map;
}

void tb_MapPictureToPalette(const PaletteEntry* palette, PictureRecord& p) {
  unsigned char* table = p.header + PictureHeaderSize;
  // Must come before the colour table is overwritten below, as the translation is made from the
  // picture's old colours. p has to be a loaded 8-bit picture: a surface's table holds two-byte
  // indices instead of colours.
  const unsigned char* translation = TranslationFor(palette, table);
  const size_t bytes = static_cast<size_t>(PictureStride(p)) * PictureHeight(p);
  for (size_t i = 0; i < bytes; ++i) p.pixels[i] = translation[p.pixels[i]];
  for (int i = 0; i < PaletteSize; ++i) {
    table[4 * i] = palette[i].blue;
    table[4 * i + 1] = palette[i].green;
    table[4 * i + 2] = palette[i].red;
  }
}

void tb_ResetSystemPalette() {
  std::array<PaletteEntry, PaletteSize> black;
  black.fill(PaletteEntry{0, 0, 0, PaletteNoCollapse});
  SystemPaletteRealize(black.data());
}

// Only the pointer is dropped. The entries are static, so there is nothing to free, and a context
// that selected them keeps pointing at them.
void tb_DeleteSharedPalette() { SharedPalette = nullptr; }

void SelectSharedPalette(DrawContext& context) {
  if (SharedPalette == nullptr) return;
  context.palette = SharedPalette;
  SystemPaletteRealize(SharedPalette);
}
