// The monitor the game covers, as the X server has it now: the primary one
// of RandR's monitors (two monitors may share one output, as `xrandr
// --setmonitor` makes them, which SDL does not see), else the root window.
// A RandR change under Xvfb reaches neither SDL's display modes nor its
// events, but the server's own answer is right at once.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/backends/sdl/state.h"

namespace {

// The primary monitor, or the first where none is primary; 0 when RandR
// lists none.
int ReadMonitor(Display* display, Rect* area) {
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
  if (monitors == nullptr) return 0;
  int chosen = -1;
  for (int i = 0; i < count && chosen < 0; ++i) {
    if (monitors[i].primary) chosen = i;
  }
  if (chosen < 0 && count > 0) chosen = 0;
  if (chosen >= 0) {
    const XRRMonitorInfo& m = monitors[chosen];
    *area = Rect{m.x, m.y, m.x + m.width, m.y + m.height};
  }
  XRRFreeMonitors(monitors);
  return chosen >= 0;
}

int ReadRoot(Display* display, Rect* area) {
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned int w = 0, h = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &w, &h, &border, &depth))
    return 0;
  *area = Rect{0, 0, static_cast<int>(w), static_cast<int>(h)};
  return 1;
}

}  // namespace

int SdlPrimaryMonitor(SDL_Window* window, Rect* area) {
  if (window == nullptr) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  Display* display = info.info.x11.display;
  if (ReadMonitor(display, area)) return 1;
  // With several displays and no monitors listed the root spans them all.
  return SDL_GetNumVideoDisplays() == 1 && ReadRoot(display, area);
}
