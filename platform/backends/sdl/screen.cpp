// Implements (platform/backend.h): BackendStart, BackendPresent,
// BackendShowMinimized.
// The desktop: one borderless window over the whole display, showing the
// composed screen rectangle by rectangle, scaled by a whole number on a
// large display.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/icon_image.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "platform/desktop_scale.h"
#include "platform/desktop_window.h"
#include "platform/display_change.h"
#include "platform/backends/sdl/state.h"
#include "resources/resource_table.h"

namespace {

SDL_Window* window = nullptr;
int scale = 1;
int displayWidth = 0;  // the display's size in its own pixels
int displayHeight = 0;

constexpr int IconResource = 176;
constexpr int IconSide = 32;

void ReportNoDisplay(const char* why) {
  std::fprintf(stderr, "%s: no display found: %s\n", program_invocation_short_name, why);
}

// Picks the video driver so that SDL never falls back to a display nobody
// sees; returns 0 when there is no display to open. A driver the user chose
// stays chosen.
int ChooseVideoDriver() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen != nullptr && *chosen != 0) return 1;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (x11 != nullptr && *x11 != 0) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  } else if (wayland != nullptr && *wayland != 0) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
  } else {
    ReportNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return 0;
  }
  return 1;
}

int IsInvisibleDriver(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "evdev") == 0;
}

void SetHints() {
  // The window surface then lives in X shared memory, with no GL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The click that gives the window the focus plays, as on the original
  // platform (SDL would drop a press that comes right after a focus-in).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

void ReadDisplaySize(int* width, int* height) {
  if (SdlRootSize(window, width, height)) return;
  SDL_DisplayMode mode;
  const int index = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  }
}

void SetWindowIcon() {
  static uint32_t pixels[IconSide * IconSide];
  const ResourceData icon = FindResourceData(ResourceIcon, IconResource);
  if (!DecodeIconImage(icon.bytes, icon.size, IconSide, pixels)) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, IconSide, IconSide, 32, IconSide * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

// Fills the whole window black; show says whether to show it now.
void ClearWindow(int show) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (show) SDL_UpdateWindowSurface(window);
}

// Lays the window, black, over the display it now has.
void FitWindow(const DisplayFit& fit) {
  displayWidth = fit.width;
  displayHeight = fit.height;
  scale = fit.scale;
  SDL_SetWindowPosition(window, 0, 0);
  SDL_SetWindowSize(window, fit.width, fit.height);
  ClearWindow(1);
}

int OpenWindow() {
  ReadDisplaySize(&displayWidth, &displayHeight);
  if (displayWidth < 1 || displayHeight < 1) return 0;
  scale = DesktopScale(displayWidth, displayHeight);
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
  // A Wayland client cannot place its window: it asks for the whole output.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0)
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window =
      SDL_CreateWindow(program_invocation_short_name, 0, 0, displayWidth, displayHeight, flags);
  if (window == nullptr) return 0;
  SetWindowIcon();
  SdlWatchDisplayChanges(window);
  ClearWindow(1);
  // The X server may not have told SDL the display's size; the window knows.
  ReadDisplaySize(&displayWidth, &displayHeight);
  return 1;
}

// The screen pixel at (x, y) of a row, as the target's pixel value.
struct RowReader {
  const Surface& screen;
  const SDL_PixelFormat* format;
  Uint32 palette[256];
};

void FillPaletteValues(RowReader* r) {
  const PaletteEntry* entries = SystemPaletteEntries();
  for (int i = 0; i < 256; ++i)
    r->palette[i] = SDL_MapRGB(r->format, entries[i].red, entries[i].green, entries[i].blue);
}

Uint32 PixelValue(const RowReader& r, const unsigned char* p) {
  if (r.screen.bitCount == 8) return r.palette[p[0]];
  if (r.format->BytesPerPixel == 4 && r.format->Aloss == 8)
    return static_cast<Uint32>(p[2]) << r.format->Rshift |
           static_cast<Uint32>(p[1]) << r.format->Gshift |
           static_cast<Uint32>(p[0]) << r.format->Bshift;
  return SDL_MapRGB(r.format, p[2], p[1], p[0]);
}

void StorePixel(unsigned char* at, int bytes, Uint32 value) {
  if (bytes == 4) {
    std::memcpy(at, &value, 4);
  } else if (bytes == 2) {
    const Uint16 v = static_cast<Uint16>(value);
    std::memcpy(at, &v, 2);
  } else {
    const unsigned char* v = reinterpret_cast<const unsigned char*>(&value);
    std::memcpy(at, SDL_BYTEORDER == SDL_LIL_ENDIAN ? v : v + 4 - bytes,
                static_cast<size_t>(bytes));
  }
}

// Writes logical row y from left to right into the target, each pixel
// scale x scale.
void ScaleRow(const RowReader& r, SDL_Surface* target, int y, int left, int right) {
  const int bytes = target->format->BytesPerPixel;
  const int width = (right - left) * scale * bytes;
  unsigned char* first = static_cast<unsigned char*>(target->pixels) + y * scale * target->pitch +
                         left * scale * bytes;
  const unsigned char* src = SurfacePixelAddress(r.screen, left, y);
  const int step = r.screen.bitCount / 8;
  unsigned char* at = first;
  for (int x = left; x < right; ++x, src += step) {
    const Uint32 value = PixelValue(r, src);
    for (int k = 0; k < scale; ++k, at += bytes) StorePixel(at, bytes, value);
  }
  for (int k = 1; k < scale; ++k)
    std::memcpy(first + k * target->pitch, first, static_cast<size_t>(width));
}

// The desktop's task list names the window after the program's main window,
// once that exists.
void ShowMainTitle() {
  if (const char* title = DesktopTitleToShow()) SDL_SetWindowTitle(window, title);
}

}  // namespace

int BackendStart() {
  if (!ChooseVideoDriver()) return 0;
  SetHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    ReportNoDisplay(SDL_GetError());
    return 0;
  }
  if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    ReportNoDisplay("only an invisible video driver is available");
    SDL_Quit();
    return 0;
  }
  // Audio starts on its own: a missing sound card must not cost the picture.
  SdlAudioStart();
  if (!OpenWindow()) {
    ReportNoDisplay(SDL_GetError());
    SDL_Quit();
    return 0;
  }
  SdlRunningCopyWakeable(1);
  return ScreenSetMode(displayWidth / scale, displayHeight / scale, 24);
}

void BackendPresent(const Surface& screen, const Rect& rect) {
  SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (target == nullptr) return;
  ShowMainTitle();
  // The window may lag behind a display change; only what fits is drawn.
  const Rect fits = IntersectRects(rect, Rect{0, 0, target->w / scale, target->h / scale});
  if (RectIsEmpty(fits)) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  RowReader reader{screen, target->format, {}};
  if (screen.bitCount == 8) FillPaletteValues(&reader);
  for (int y = fits.top; y < fits.bottom; ++y) ScaleRow(reader, target, y, fits.left, fits.right);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  const SDL_Rect shown{fits.left * scale, fits.top * scale, (fits.right - fits.left) * scale,
                       (fits.bottom - fits.top) * scale};
  SDL_UpdateWindowSurfaceRects(window, &shown, 1);
}

void BackendShowMinimized(int minimized) {
  if (window == nullptr) return;
  if (!minimized) {
    SdlBringForward();
  } else if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0) {
    SDL_MinimizeWindow(window);
  }
}

SDL_Window* SdlWindow() { return window; }

int SdlScale() { return scale; }

void SdlPresentAll() {
  if (window == nullptr) return;
  // The margins that a scale leaves are black; a re-made surface is blank.
  ClearWindow(0);
  const Surface* screen = ScreenSurface();
  if (screen != nullptr) BackendPresent(*screen, ScreenRect());
  SDL_UpdateWindowSurface(window);
}

void SdlCheckDisplaySize() {
  if (window == nullptr) return;
  int width = displayWidth, height = displayHeight;
  ReadDisplaySize(&width, &height);
  DisplayFit known{displayWidth, displayHeight, scale};
  DisplaySizeChanged(width, height, &known, FitWindow);
}

void SdlBringForward() {
  if (window == nullptr) return;
  SDL_RestoreWindow(window);
  SdlTakeFocus();
}

void SdlTakeFocus() {
  if (window == nullptr) return;
  SDL_RaiseWindow(window);
  // Without a window manager nobody else gives the window the focus.
  SDL_SetWindowInputFocus(window);
}
