/*
 * Keeps the one surface that stands for the desktop and carries window contents from there to the
 * backend. Its pixel pointer doubles as the sign that a desktop exists. ScreenCompose is the path
 * to the display: it clips, paints, then either presents at once or grows heldRect, which
 * ScreenReleasePresents later shows. ScreenSetMode replaces the surface and sends the whole
 * desktop down that same path.
 */
#include "platform/screen.h"

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/timers.h"
#include "platform/window_table.h"

static Surface screen;
// While presents are held, the union of what was composed meanwhile.
static int presentsHeld = 0;
static Rect heldRect{0, 0, 0, 0};

int ScreenSetMode(int width, int height, int depth) {
  if (width < 1 || height < 1 || (depth != 8 && depth != 24)) return 0;
  // Both flags must be read before SurfaceFree, since the old surface's state is lost there. On a
  // first start both are 0, so the palette is reset but no display-change message is posted.
  const int existed = screen.pixels != nullptr;
  const int depthChanged = existed && screen.bitCount != depth;
  WindowsLeaveScreen();
  SurfaceFree(&screen);
  if (!SurfaceCreate(&screen, width, height, depth)) return 0;
  // A change of size alone keeps the realised palette, as the program does
  // not realise it again.
  if (!existed || depthChanged) SystemPaletteReset(depth);
  if (depthChanged) WindowsRecreateFramebuffers();
  WindowsRebindScreen();
  ScreenCompose(ScreenRect());
  if (existed) WindowsPostToAll(MsgDisplayChange, depth, MessagePackPoint(width, height));
  return 1;
}

int ScreenStart() { return screen.pixels != nullptr || BackendStart(); }

void ScreenShutdown() {
  WindowsDestroyAll();
  MessagesReset();
  InputReset();
  KillWindowTimers(0);
  ModalLoopsReset();
  SurfaceFree(&screen);
  presentsHeld = 0;
  heldRect = Rect{0, 0, 0, 0};
}

int ScreenActive() { return screen.pixels != nullptr; }
int ScreenWidth() { return screen.width; }
int ScreenHeight() { return screen.height; }
int ScreenDepth() { return screen.bitCount; }
Rect ScreenRect() { return Rect{0, 0, screen.width, screen.height}; }

const Surface* ScreenSurface() { return screen.pixels != nullptr ? &screen : nullptr; }

Surface* ScreenDrawingSurface() { return screen.pixels != nullptr ? &screen : nullptr; }

uint32_t ScreenPixelRgb(int x, int y) {
  const unsigned char* p = SurfacePixelAddress(screen, x, y);
  if (p == nullptr) return 0;
  // True-colour bytes lie in the order blue, green, red: 0x10, 0x20, 0x30 in memory give 0x302010.
  if (screen.bitCount == 24) return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
  const PaletteEntry& e = SystemPaletteEntries()[p[0]];
  return static_cast<uint32_t>(e.red) << 16 | e.green << 8 | e.blue;
}

void ScreenCompose(const Rect& rect) {
  const Rect r = IntersectRects(rect, ScreenRect());
  if (screen.pixels == nullptr || RectIsEmpty(r)) return;
  // The desktop colour goes down before the windows, which would otherwise be painted over.
  if (!WindowsCover(r)) RasterFill(screen, r, DesktopColor, nullptr);
  WindowsComposeOnto(screen, r);
  if (!presentsHeld) {
    BackendPresent(screen, r);
  } else {
    heldRect = UnionRects(heldRect, r);
  }
}

void ScreenHoldPresents() { presentsHeld = 1; }

void ScreenReleasePresents() {
  if (!presentsHeld) return;
  presentsHeld = 0;
  // Clipped a second time because the mode may have changed during the hold, leaving heldRect
  // larger than the present desktop.
  const Rect r = IntersectRects(heldRect, ScreenRect());
  heldRect = Rect{0, 0, 0, 0};
  if (screen.pixels != nullptr && !RectIsEmpty(r)) BackendPresent(screen, r);
}

int ScreenPresentsHeld() { return presentsHeld; }
