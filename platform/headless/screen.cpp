// The headless desktop: the composed screen stays in memory, where tests read
// it back or save it as PNG.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound.h"
#include "platform/headless/state.h"
#include "platform/input.h"
#include "platform/screen.h"

static int presentCount = 0;
static Rect lastPresent{0, 0, 0, 0};

// The surface is ignored: pixels are read back through ScreenPixelRgb, so a present leaves only
// its count and rectangle here.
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

// The arguments are checked before anything is touched, so a refused size or depth leaves the
// running desktop as it was. The old screen is shut down and the state of an earlier run cleared
// before ScreenSetMode, whose result is returned.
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

// Does not itself call HeadlessPresentReset or HeadlessSoundReset; HeadlessStart does that for the
// next run.
void HeadlessStop() {
  ScreenShutdown();
  HeadlessScriptReset();
  HeadlessRunningCopyReset();
}

uint32_t HeadlessPixel(int x, int y) { return ScreenPixelRgb(x, y); }

int HeadlessPresentCount() { return presentCount; }
Rect HeadlessLastPresent() { return lastPresent; }

void HeadlessSetSwappedButtons(int swapped) { SetSwappedButtons(swapped); }

static void WriteRows(png_structp png, int width, int height) {
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t rgb = ScreenPixelRgb(x, y);
      // PNG wants red first, and each cast keeps the low eight bits: 0x123456 is stored as 0x12,
      // 0x34, 0x56.
      row[x * 3] = static_cast<png_byte>(rgb >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(rgb >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
}

int HeadlessSavePng(const char* path) {
  if (!ScreenActive()) return 0;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  int ok = 0;
  // With no error handlers given, libpng reports a failure by jumping back to this setjmp with a
  // nonzero value; the block is then skipped with ok still 0.
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, ScreenWidth(), ScreenHeight(), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    WriteRows(png, ScreenWidth(), ScreenHeight());
    png_write_end(png, info);
    ok = 1;
  }
  png_destroy_write_struct(&png, &info);
  // fclose stands first so that the file is closed even when ok is 0, and a failed final flush
  // fails the save too. An incomplete file stays at path.
  return std::fclose(file) == 0 && ok;
}
