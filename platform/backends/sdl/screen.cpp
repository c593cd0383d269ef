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
#include "platform/font.h"
#include "platform/icon_image.h"
#include "platform/palette.h"
#include "platform/pixel_rows.h"
#include "platform/screen.h"
#include "platform/window_frame.h"
#include "platform/desktop_scale.h"
#include "platform/desktop_window.h"
#include "platform/display_change.h"
#include "platform/backends/sdl/state.h"
#include "resources/resource_table.h"

namespace {

SDL_Window* window = nullptr;
int scale = 1;
Rect display{0, 0, 0, 0};  // the monitor the window covers, in the root's pixels

constexpr int IconResource = 176;
constexpr int IconSide = 32;

void ReportNoDisplay(const char* why) {
  std::fprintf(stderr, "%s: no display found: %s\n", program_invocation_short_name, why);
}

int IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0;
}

// Starts SDL's video on a display somebody sees: X11 where DISPLAY is set,
// else (or when that server is gone) Wayland where WAYLAND_DISPLAY is set,
// so that SDL never falls back to an invisible one. A driver the user chose
// stays chosen. Returns 0, having said why, when no display opens.
int StartVideo() {
  if (IsSet("SDL_VIDEODRIVER")) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return 1;
    ReportNoDisplay(SDL_GetError());
    return 0;
  }
  const char* drivers[2];
  int count = 0;
  if (IsSet("DISPLAY")) drivers[count++] = "x11";
  if (IsSet("WAYLAND_DISPLAY")) drivers[count++] = "wayland";
  if (count == 0) {
    ReportNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers[i]);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return 1;
  }
  ReportNoDisplay(SDL_GetError());
  return 0;
}

int DriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

int IsInvisibleDriver(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "evdev") == 0;
}

// Read by SDL's start of video.
void SetHints() {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The click that gives the window the focus plays, as on the original
  // platform (SDL would drop a press that comes right after a focus-in).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// Read by the window's first surface.
void ChooseFramebuffer() {
  // On X11 the window surface then lives in X shared memory, with no GL
  // context. Wayland has no such surface: there SDL's own choice, a texture
  // through its renderer, is the one that shows.
  if (DriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

int DisplayWidth() { return display.right - display.left; }
int DisplayHeight() { return display.bottom - display.top; }

// The monitor to cover now; SDL's first display (the primary) where the X
// server cannot say. Returns 1 when it differs from the one covered.
int ReadDisplay() {
  Rect area = display;
  if (!SdlPrimaryMonitor(window, &area)) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) == 0)
      area = Rect{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
  }
  if (RectIsEmpty(area) || std::memcmp(&area, &display, sizeof area) == 0) return 0;
  display = area;
  return 1;
}

void PlaceWindow() {
  SDL_SetWindowPosition(window, display.left, display.top);
  SDL_SetWindowSize(window, DisplayWidth(), DisplayHeight());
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

// Lays the window, black, over the monitor it now covers.
void FitWindow(const DisplayFit& fit) {
  scale = fit.scale;
  PlaceWindow();
  ClearWindow(1);
}

int OpenWindow() {
  if (!ReadDisplay()) return 0;
  scale = DesktopScale(DisplayWidth(), DisplayHeight());
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
  // A Wayland client cannot place its window: it asks for the whole output.
  if (DriverIs("wayland")) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window =
      SDL_CreateWindow(program_invocation_short_name, display.left, display.top, DisplayWidth(),
                       DisplayHeight(), flags);
  // A window with nothing to draw on would hold the marker unseen.
  if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) return 0;
  SetWindowIcon();
  SdlCatchXErrors(window);
  SdlWatchDisplayChanges(window);
  // The X server may not have told SDL the display's size, nor of monitors
  // that share an output; the window can ask it.
  if (ReadDisplay()) {
    scale = DesktopScale(DisplayWidth(), DisplayHeight());
    PlaceWindow();
  }
  SdlAskFullscreen(window);
  ClearWindow(1);
  return 1;
}

// The screen pixel at (x, y) of a row, as the target's pixel value.
struct RowReader {
  const Surface& screen;
  const SDL_PixelFormat* format;
  Uint32 palette[256];
  int direct;  // 24-bit rows to eight bits a channel in 32: whole rows at once
  PixelLayout32 layout;
};

void ChooseRowConversion(RowReader* r) {
  const SDL_PixelFormat* f = r->format;
  r->direct = r->screen.bitCount == 24 && f->BytesPerPixel == 4 && f->Rloss == 0 &&
              f->Gloss == 0 && f->Bloss == 0;
  r->layout = PixelLayout32{f->Rshift, f->Gshift, f->Bshift, f->Amask};
}

void FillPaletteValues(RowReader* r) {
  const PaletteEntry* entries = SystemPaletteEntries();
  for (int i = 0; i < 256; ++i)
    r->palette[i] = SDL_MapRGB(r->format, entries[i].red, entries[i].green, entries[i].blue);
}

Uint32 PixelValue(const RowReader& r, const unsigned char* p) {
  if (r.screen.bitCount == 8) return r.palette[p[0]];
  // Eight bits a channel (X shared memory's, or a renderer's texture with
  // an opaque alpha): shifts, without SDL's general mapping.
  const SDL_PixelFormat* f = r.format;
  if (f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0)
    return static_cast<Uint32>(p[2]) << f->Rshift | static_cast<Uint32>(p[1]) << f->Gshift |
           static_cast<Uint32>(p[0]) << f->Bshift | f->Amask;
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
  if (scale == 1 && r.direct) {
    ConvertRow24To32(src, right - left, reinterpret_cast<uint32_t*>(first), r.layout);
    return;
  }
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
  SetHints();
  // No thread starts before SDL's video: X's parse of the compose file,
  // getc by getc, takes a lock for each character once a thread exists.
  if (!StartVideo()) return 0;
  SdlRunningCopyListen();
  // The dialogs' font, which the splash's layout measures, is set up while
  // the window opens and shows black.
  FontPrepare(SystemFont(0));
  ChooseFramebuffer();
  if (IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    ReportNoDisplay("only an invisible video driver is available");
    SDL_Quit();
    return 0;
  }
  if (!OpenWindow()) {
    ReportNoDisplay(SDL_GetError());
    SDL_Quit();
    return 0;
  }
  SdlRunningCopyWakeable(1);
  return ScreenSetMode(DisplayWidth() / scale, DisplayHeight() / scale, 24);
}

void BackendPresent(const Surface& screen, const Rect& rect) {
  SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (target == nullptr) return;
  ShowMainTitle();
  // The window may lag behind a display change; only what fits is drawn.
  const Rect fits = IntersectRects(rect, Rect{0, 0, target->w / scale, target->h / scale});
  if (RectIsEmpty(fits)) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  RowReader reader{screen, target->format, {}, 0, {}};
  ChooseRowConversion(&reader);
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
  // Start-up's first present shows the whole screen.
  if (window == nullptr || ScreenPresentsHeld()) return;
  // The margins that a scale leaves are black; a re-made surface is blank.
  ClearWindow(0);
  const Surface* screen = ScreenSurface();
  if (screen != nullptr) BackendPresent(*screen, ScreenRect());
  SDL_UpdateWindowSurface(window);
}

void SdlCheckDisplaySize() {
  if (window == nullptr) return;
  const Rect was = display;
  if (!ReadDisplay()) return;
  DisplayFit known{was.right - was.left, was.bottom - was.top, scale};
  // A monitor of the same size elsewhere only moves the window.
  if (!DisplaySizeChanged(DisplayWidth(), DisplayHeight(), &known, FitWindow)) PlaceWindow();
}

int SdlBringForward() {
  if (window == nullptr) return 1;
  if (SdlAskManagerToActivate(window)) return 0;
  SDL_RestoreWindow(window);
  SdlTakeFocus();
  return 1;
}

void SdlTakeFocus() {
  if (window == nullptr) return;
  SDL_RaiseWindow(window);
  // Without a window manager nobody else gives the window the focus.
  SDL_SetWindowInputFocus(window);
}
