// What the X window manager is asked for, and what it may make go wrong.
// SDL's restore waits, with no limit, for a map notification that a window
// manager sends only once the window's desktop is shown, so the window is
// brought forward by the manager's own activation request instead. Requests
// that the manager made stale (a focus on a window it has just unmapped,
// while it restarts) fail with X errors, whose default handler would end the
// program: they are logged once each and the game goes on.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>

#include "platform/backends/sdl/state.h"

namespace {

// Request codes whose failure has been logged, one bit each.
unsigned char loggedRequests[256 / 8];

int LogXError(Display* display, XErrorEvent* error) {
  const unsigned code = error->request_code;
  const unsigned char bit = static_cast<unsigned char>(1u << (code % 8));
  if (loggedRequests[code / 8] & bit) return 0;
  loggedRequests[code / 8] |= bit;
  char what[128] = "";
  char request[128] = "";
  char number[16];
  XGetErrorText(display, error->error_code, what, sizeof what);
  std::snprintf(number, sizeof number, "%u", code);
  XGetErrorDatabaseText(display, "XRequest", number, number, request, sizeof request);
  std::fprintf(stderr, "%s: X error %s from %s, ignored\n", program_invocation_short_name, what,
               request);
  return 0;
}

// SDL's own connection and the window's id on it; 0 when not on X11.
Display* XDisplayOf(SDL_Window* window, ::Window* id) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  if (id != nullptr) *id = info.info.x11.window;
  return info.info.x11.display;
}

// Reads up to limit 32-bit items of a window's property into out; returns
// how many there were (0 when it is not set).
int ReadProperty(Display* display, ::Window window, const char* name, Atom type, long* out,
                 int limit) {
  Atom got = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, limit, False, type,
                         &got, &format, &count, &after, &data) != Success ||
      data == nullptr)
    return 0;
  int n = 0;
  // Xlib hands 32-bit items over as longs.
  if (format == 32) {
    const long* items = reinterpret_cast<const long*>(data);
    for (; n < static_cast<int>(count) && n < limit; ++n) out[n] = items[n];
  }
  XFree(data);
  return n;
}

// 1 when a window manager runs that takes activation requests.
int ManagerActivates(Display* display) {
  constexpr int Limit = 512;
  static long supported[Limit];
  const int count =
      ReadProperty(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM, supported, Limit);
  const long active = static_cast<long>(XInternAtom(display, "_NET_ACTIVE_WINDOW", False));
  for (int i = 0; i < count; ++i) {
    if (supported[i] == active) return 1;
  }
  return 0;
}

// Sends a window manager's request about window to the root, with its
// first two items.
void AskManager(Display* display, ::Window window, const char* request, long first,
                long second) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, request, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = first;
  e.xclient.data.l[1] = second;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

// Shows the desktop that holds the window, where that is another: managers
// do not activate a window off the current desktop for a request with no
// time stamp.
void ShowDesktopOf(Display* display, ::Window window) {
  const ::Window root = DefaultRootWindow(display);
  long desktop = 0, current = 0;
  if (ReadProperty(display, window, "_NET_WM_DESKTOP", XA_CARDINAL, &desktop, 1) != 1 ||
      ReadProperty(display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, &current, 1) != 1)
    return;
  // 0xFFFFFFFF: on every desktop.
  if (desktop != current && desktop != 0xFFFFFFFFL) AskManager(display, root, "_NET_CURRENT_DESKTOP", desktop, CurrentTime);
}

}  // namespace

void SdlCatchXErrors(SDL_Window* window) {
  if (XDisplayOf(window, nullptr) != nullptr) XSetErrorHandler(LogXError);
}

int SdlAskManagerToActivate(SDL_Window* window) {
  ::Window id = 0;
  Display* display = XDisplayOf(window, &id);
  if (display == nullptr || !ManagerActivates(display)) return 0;
  ShowDesktopOf(display, id);
  // 2: as a pager asks, for the player, who asked for the game by starting
  // it again.
  AskManager(display, id, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
  XFlush(display);
  return 1;
}

void SdlRaiseUnmanaged(SDL_Window* window) {
  ::Window id = 0;
  Display* display = XDisplayOf(window, &id);
  if (display == nullptr || ManagerActivates(display)) return;
  XRaiseWindow(display, id);
  XFlush(display);
}

void SdlAskFullscreen(SDL_Window* window) {
  ::Window id = 0;
  Display* display = XDisplayOf(window, &id);
  if (display == nullptr) return;
  constexpr long Add = 1;
  AskManager(display, id, "_NET_WM_STATE", Add,
             static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)));
  XFlush(display);
}
