// Implements (platform/backend.h): BackendStart, BackendPresent,
// BackendShowMinimized; the desktop's size from the page's, and the page's
// resize as a display change, told by ScreenSetMode itself: the page's fit
// scales a small page down, which DisplaySizeChanged's whole numbers do not.
// The composed screen is shown on the page's one canvas by putImageData. A
// large page shows the desktop at a whole-number scale, a page smaller than
// the table shows an 800 x 600 desktop scaled down to fit; the canvas's own
// pixels are always the desktop's, so the browser does the scaling and a
// click is mapped back by the same factor. The page around the canvas is
// black, as the borderless desktop window is.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/web/state.h"
#include "platform/desktop_scale.h"
#include "platform/desktop_window.h"
#include "platform/palette.h"
#include "platform/screen.h"

namespace {

constexpr int TableWidth = 800;
constexpr int TableHeight = 600;

int desktopWidth = 0;
int desktopHeight = 0;
double cssScale = 1.0;  // CSS pixels of the page per desktop pixel
std::vector<unsigned char> rgba;  // the canvas's pixels, RGBA, top-down
int minimized = 0;                // the main window is minimised

// clang-format off
EM_JS(int, WebPageWidth, (), { return Math.max(1, Math.floor(window.innerWidth)); });
EM_JS(int, WebPageHeight, (), { return Math.max(1, Math.floor(window.innerHeight)); });

EM_JS(void, WebSizeCanvas, (int width, int height, double scale), {
  const canvas = document.getElementById('canvas');
  // Setting a canvas's size clears it: only a new size is set.
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  canvas.style.width = (width * scale) + 'px';
  canvas.style.height = (height * scale) + 'px';
  canvas.style.imageRendering = scale >= 1 ? 'pixelated' : 'auto';
});

EM_JS(void, WebPutPixels, (const unsigned char* pixels, int width, int height, int left, int top,
                           int right, int bottom), {
  const canvas = document.getElementById('canvas');
  if (canvas.width !== width || canvas.height !== height) return;
  const ctx = canvas.getContext('2d');
  const view = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  ctx.putImageData(new ImageData(view, width, height), 0, 0, left, top, right - left,
                   bottom - top);
});
// clang-format on

// The desktop that a page of width x height CSS pixels shows, and the CSS
// pixels per desktop pixel.
void FitDesktop(int pageWidth, int pageHeight, int* width, int* height, double* scale) {
  if (pageWidth >= TableWidth && pageHeight >= TableHeight) {
    const int s = DesktopScale(pageWidth, pageHeight);
    *width = pageWidth / s;
    *height = pageHeight / s;
    *scale = s;
    return;
  }
  const double f = std::min(pageWidth / double{TableWidth}, pageHeight / double{TableHeight});
  *width = std::max(TableWidth, static_cast<int>(std::floor(pageWidth / f)));
  *height = std::max(TableHeight, static_cast<int>(std::floor(pageHeight / f)));
  *scale = f;
}

// Makes the canvas match the page; 1 when the desktop's size changed.
int FollowPage() {
  int width = 0, height = 0;
  double scale = 1.0;
  FitDesktop(WebPageWidth(), WebPageHeight(), &width, &height, &scale);
  const int changed = width != desktopWidth || height != desktopHeight;
  desktopWidth = width;
  desktopHeight = height;
  cssScale = scale;
  if (changed) rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  WebSizeCanvas(width, height, scale);
  return changed;
}

void CopyRow(const Surface& screen, int y, int left, int right) {
  unsigned char* out = rgba.data() + (static_cast<size_t>(y) * desktopWidth + left) * 4;
  const unsigned char* in = SurfacePixelAddress(screen, left, y);
  const PaletteEntry* system = screen.bitCount == 8 ? SystemPaletteEntries() : nullptr;
  for (int x = left; x < right; ++x, out += 4) {
    if (system != nullptr) {
      const PaletteEntry& e = system[*in++];
      out[0] = e.red;
      out[1] = e.green;
      out[2] = e.blue;
    } else {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
      in += 3;
    }
    out[3] = 255;
  }
}

}  // namespace

int BackendStart() {
  // The page's C library starts with a umask of 0777: every file the game
  // made would come back from IndexedDB unreadable after a reload.
  umask(022);
  FollowPage();
  WebListen();
  return ScreenSetMode(desktopWidth, desktopHeight, 24);
}

void BackendPresent(const Surface& screen, const Rect& rect) {
  const Rect fits = IntersectRects(rect, Rect{0, 0, desktopWidth, desktopHeight});
  if (RectIsEmpty(fits) || screen.width != desktopWidth || screen.height != desktopHeight) return;
  for (int y = fits.top; y < fits.bottom; ++y) CopyRow(screen, y, fits.left, fits.right);
  WebPutPixels(rgba.data(), desktopWidth, desktopHeight, fits.left, fits.top, fits.right,
               fits.bottom);
}

// A page has nothing to iconify into: the canvas shows the desktop without
// the main window, and the next click restores it (input.cpp).
void BackendShowMinimized(int isMinimized) { minimized = isMinimized; }

Point WebDesktopPoint(double x, double y) {
  const int px = static_cast<int>(std::floor(x / cssScale));
  const int py = static_cast<int>(std::floor(y / cssScale));
  return Point{std::clamp(px, 0, std::max(0, desktopWidth - 1)),
               std::clamp(py, 0, std::max(0, desktopHeight - 1))};
}

void WebCheckPageSize() {
  if (FollowPage()) ScreenSetMode(desktopWidth, desktopHeight, 24);
}

int WebRestoreIfMinimized() {
  if (!minimized) return 0;
  DesktopFollowMinimized(0);
  return 1;
}
