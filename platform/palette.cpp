#include "platform/palette.h"

#include <array>

namespace {

constexpr int HalfStatic = PaletteStaticCount / 2;

// The usual static colours of a 256-colour display: entries 0..9 and
// 246..255, as red, green, blue.
constexpr std::array<std::array<uint8_t, 3>, PaletteStaticCount> StaticColors = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

constexpr int CubeLevels = 6;
constexpr int CubeSize = CubeLevels * CubeLevels * CubeLevels;
constexpr int GreyCount = PaletteSize - PaletteStaticCount - CubeSize;
static_assert(GreyCount == 20);

std::array<PaletteEntry, PaletteSize> systemEntries;
int hardwarePalette = 0;
int systemReady = 0;

PaletteEntry Entry(int red, int green, int blue) {
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue), 0};
}

// The static ends, a 6x6x6 colour cube and a grey ramp between them: what a
// true-colour display reports, and what a hardware palette holds before
// anything is realised.
void FillDefaultEntries() {
  for (int i = 0; i < HalfStatic; ++i) {
    const auto& low = StaticColors[i];
    const auto& high = StaticColors[HalfStatic + i];
    systemEntries[i] = Entry(low[0], low[1], low[2]);
    systemEntries[PaletteSize - HalfStatic + i] = Entry(high[0], high[1], high[2]);
  }
  int index = HalfStatic;
  for (int r = 0; r < CubeLevels; ++r) {
    for (int g = 0; g < CubeLevels; ++g) {
      for (int b = 0; b < CubeLevels; ++b) {
        systemEntries[index++] = Entry(r * 51, g * 51, b * 51);
      }
    }
  }
  for (int i = 0; i < GreyCount; ++i) {
    const int level = (i + 1) * 255 / (GreyCount + 1);
    systemEntries[index++] = Entry(level, level, level);
  }
  systemReady = 1;
}

void EnsureReady() {
  if (!systemReady) FillDefaultEntries();
}

}  // namespace

void SystemPaletteReset(int screenBitCount) {
  hardwarePalette = screenBitCount == 8 ? 1 : 0;
  FillDefaultEntries();
}

int SystemPaletteIsHardware() { return hardwarePalette; }

const PaletteEntry* SystemPaletteEntries() {
  EnsureReady();
  return systemEntries.data();
}

void SystemPaletteRealize(const PaletteEntry* logical) {
  EnsureReady();
  if (!hardwarePalette || logical == nullptr) return;
  for (int i = HalfStatic; i < PaletteSize - HalfStatic; ++i) {
    if (logical[i].flags & (PaletteReserved | PaletteNoCollapse)) {
      systemEntries[i] = Entry(logical[i].red, logical[i].green, logical[i].blue);
      systemEntries[i].flags = PaletteReserved;
    }
  }
}

int PaletteNearestIndex(const PaletteEntry* entries, int red, int green, int blue) {
  int best = 0;
  int bestDistance = 0x7fffffff;
  for (int i = 0; i < PaletteSize && bestDistance != 0; ++i) {
    const int dr = entries[i].red - red;
    const int dg = entries[i].green - green;
    const int db = entries[i].blue - blue;
    // Twice the squared distance, plus one for a flagged entry: of equally
    // near entries an unflagged one wins.
    const int flagged = (entries[i].flags & (PaletteReserved | PaletteNoCollapse)) != 0;
    const int distance = 2 * (dr * dr + dg * dg + db * db) + flagged;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}
