// Implements (platform/backend.h): BackendStart, BackendPresent,
// BackendShowMinimized.
// The headless desktop: the composed screen stays in memory, where tests read
// it back or save it as PNG.
#include "platform/screen.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/backends/headless/sound.h"
#include "platform/backends/headless/state.h"
#include "platform/input.h"
#include "platform/png_file.h"

static int presentCount = 0;
static Rect lastPresent{0, 0, 0, 0};

void BackendPresent(const Surface&, const Rect& rect) {
  ++presentCount;
  lastPresent = rect;
}

// What the desktop's one window on a real desktop would be: 1 while
// iconified.
static int desktopMinimized = 0;

void BackendShowMinimized(int minimized) { desktopMinimized = minimized; }

int HeadlessDesktopMinimized() { return desktopMinimized; }

void HeadlessPresentReset() {
  presentCount = 0;
  lastPresent = Rect{0, 0, 0, 0};
  desktopMinimized = 0;
}

int HeadlessStart(int width, int height, int depth) {
  if (width < 1 || height < 1 || (depth != 8 && depth != 24)) return 0;
  ScreenShutdown();
  HeadlessScriptReset();
  HeadlessBoxesReset();
  HeadlessPresentReset();
  HeadlessSoundReset();
  HeadlessRunningCopyReset();
  InputReset();
  SetSwappedButtons(0);
  return ScreenSetMode(width, height, depth);
}

// Used when the program starts up with no desktop set up by a test.
static constexpr int DefaultWidth = 800;
static constexpr int DefaultHeight = 600;

int BackendStart() { return HeadlessStart(DefaultWidth, DefaultHeight, 24); }

void HeadlessStop() {
  ScreenShutdown();
  HeadlessScriptReset();
  HeadlessRunningCopyReset();
}

uint32_t HeadlessPixel(int x, int y) { return ScreenPixelRgb(x, y); }

int HeadlessPresentCount() { return presentCount; }
Rect HeadlessLastPresent() { return lastPresent; }

void HeadlessSetSwappedButtons(int swapped) { SetSwappedButtons(swapped); }

int HeadlessSavePng(const char* path) {
  if (!ScreenActive()) return 0;
  const int width = ScreenWidth(), height = ScreenHeight();
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] = ScreenPixelRgb(x, y);
  }
  return WritePngFile(path, width, height, pixels.data(), 0);
}
