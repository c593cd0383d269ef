// The X server's own idea of the display's size: a RandR change under Xvfb
// reaches neither SDL's display modes nor its events, but the root window's
// geometry is right at once.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/backends/sdl/state.h"

int SdlRootSize(SDL_Window* window, int* width, int* height) {
  // With several monitors the root spans them all; the desktop is one.
  if (window == nullptr || SDL_GetNumVideoDisplays() != 1) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  Display* display = info.info.x11.display;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned int w = 0, h = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &w, &h, &border, &depth))
    return 0;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return 1;
}
