// Display changes told by the X server: a RandR change of the screen's size
// reaches neither SDL's display modes nor its events, so the backend asks
// for RandR's notification itself and reads it among SDL's window-system
// events. Nothing needs to be polled while the program idles. RandR keeps
// one selection per connection and window, and SDL's own (output changes)
// on the same root can stand in for the screen's: both are asked for, and
// either one has the size read again (Xvfb tells only of the outputs).
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/backends/sdl/state.h"

namespace {

int randrEvents = -1;  // RandR's first event number; -1 when not watching

}  // namespace

void SdlWatchDisplayChanges(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  Display* display = info.info.x11.display;
  int errors = 0;
  if (!XRRQueryExtension(display, &randrEvents, &errors)) {
    randrEvents = -1;
    return;
  }
  XRRSelectInput(display, DefaultRootWindow(display),
                 RRScreenChangeNotifyMask | RROutputChangeNotifyMask | RRCrtcChangeNotifyMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

int SdlIsDisplayChange(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || randrEvents < 0 || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return 0;
  XEvent x = event.syswm.msg->msg.x11.event;
  if (x.type == randrEvents + RRNotify) return 1;
  if (x.type != randrEvents + RRScreenChangeNotify) return 0;
  // Xlib's own idea of the screen follows.
  XRRUpdateConfiguration(&x);
  return 1;
}
