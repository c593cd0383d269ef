// The platform's windows: a small table of top-level windows, each with a
// screen rectangle, a place in the z-order, a window procedure, a class name,
// a title, enabled and minimised state and a framebuffer of its client area
// at the screen's depth. Drawing writes the framebuffer and then presents the
// changed rectangle, which shows at once: no paint message is involved.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

// Handle of a platform window; 0 is none.
using PlatformWindow = int;

// Called by the message dispatch with the window, the message id (see
// platform/messages.h) and its two parameters; returns the message's result.
using WindowProc = intptr_t (*)(PlatformWindow window, int message, intptr_t wParam,
                                intptr_t lParam);

// How many windows may exist at once.
constexpr int MaxWindows = 16;

// Non-client parts drawn by the core around the client area; a style is
// WindowPlain or WindowFramed, optionally with the other two flags.
enum WindowStyle : int {
  WindowPlain = 0,       // borderless: the client area is the whole window
  WindowFramed = 1,      // a dialog frame of FrameWidth pixels on each side
  WindowCaptioned = 3,   // the frame plus a caption bar of CaptionHeight with the title
  WindowClientEdge = 4,  // with a frame: a sunken edge of ClientEdgeWidth inside it
  WindowCloseBox = 8,    // with a caption: a close box at its right end; a press on it
                         // sends the window MsgClose
};

// System metrics: the sizing-frame width (both directions) and the caption
// height that dialog frames use.
constexpr int FrameWidth = 4;
constexpr int CaptionHeight = 19;
constexpr int ClientEdgeWidth = 1;

// How ShowWindowState shows a window.
enum ShowState : int {
  ShowHidden = 0,
  ShowNormal = 1,
  ShowMinimized = 2,
  ShowRestore = 9,
};

struct WindowSpec {
  const char* className;  // copied; found again by WindowFindByClass
  const char* title;      // copied; drawn in the caption of a captioned window
  Rect screenRect;        // outer rectangle in screen coordinates, frame included
  WindowProc proc;        // null takes the default handling of every message
  int style;              // a WindowStyle
  PlatformWindow owner;   // 0 for none; only recorded
  uint32_t background;    // 0xRRGGBB that erasing the background fills with
};

// Creates a window on top of the z-order, hidden until ShowWindowState; its
// framebuffer starts filled with its background. Returns 0 when the table is
// full, the rectangle is empty, or no desktop has been started.
PlatformWindow WindowCreate(const WindowSpec& spec);

// Sends the destroy message to the window's procedure, then frees the window
// and recomposes the screen beneath it; the keyboard focus goes to its owner,
// else to the topmost enabled window. Nothing for a window that does not exist.
void WindowDestroy(PlatformWindow window);

// 1 while the window exists.
int WindowExists(PlatformWindow window);

// The client-area framebuffer of a window, or null for a window that does
// not exist.
Surface* WindowFramebuffer(PlatformWindow window);

// Composes the windows over rect (client coordinates of window) in z-order
// and shows the result on the screen now; no paint message is involved.
void PresentWindowRect(PlatformWindow window, const Rect& rect);

// Shows, minimises, restores or hides the window; any other state shows it
// as ShowNormal. Becoming visible marks it for a paint message and, when it
// is enabled, gives it the focus; becoming invisible takes the focus away.
void ShowWindowState(PlatformWindow window, int state);

// 1 while the window is minimised.
int WindowIsMinimized(PlatformWindow window);

// Moves and resizes the window (screen coordinates, frame included). The
// framebuffer keeps the overlapping pixels and fills new area with the
// background; repaint non-zero marks the window for a paint message.
void WindowMove(PlatformWindow window, const Rect& screenRect, int repaint);

// out receives the outer rectangle in screen coordinates; 0 when the window
// does not exist (out untouched), else 1.
int WindowGetRect(PlatformWindow window, Rect* out);

// out receives (0, 0, client width, client height); 0 when the window does
// not exist (out untouched), else 1.
int WindowGetClientRect(PlatformWindow window, Rect* out);

// Converts between the window's client coordinates and screen coordinates;
// the point is returned unchanged for a window that does not exist.
Point WindowClientToScreen(PlatformWindow window, Point p);
Point WindowScreenToClient(PlatformWindow window, Point p);

// Puts the window at the top of the z-order and shows the change.
void WindowBringToFront(PlatformWindow window);

// The first window of that class name, oldest first; 0 when there is none.
PlatformWindow WindowFindByClass(const char* className);

// The window's class name and title; "" for a window that does not exist.
const char* WindowClassName(PlatformWindow window);
const char* WindowTitle(PlatformWindow window);

// A disabled window takes no input (presses and keys meant for it are
// dropped); it still gets paint, focus and timer messages.
void WindowEnable(PlatformWindow window, int enabled);
int WindowIsEnabled(PlatformWindow window);

// Gives the keyboard focus to window (0: to none): the old focus window gets
// the kill-focus message and the new one the set-focus message, both sent at
// once. Nothing when the window is disabled or minimised.
void WindowSetFocus(PlatformWindow window);
PlatformWindow WindowFocus();

// Marks the window for a paint message, delivered when the queue is empty.
void WindowInvalidate(PlatformWindow window);

// Sends the paint message at once when the window is marked for painting.
void WindowUpdate(PlatformWindow window);

// Called by a paint handler first: sends the erase-background message when
// the window was marked for erasing, and clears the paint mark.
void WindowBeginPaint(PlatformWindow window);

// The topmost shown window whose outer rectangle holds the screen point; 0
// over the bare desktop.
PlatformWindow WindowAtPoint(Point screen);

// Every window in the z-order, top first, shown or not; returns how many.
int WindowsTopFirst(PlatformWindow out[MaxWindows]);

// Called with each window once it is made (opened 1), and as it goes, after
// its destroy message while its class name and title can still be read
// (opened 0). Tests and the scripted driver watch windows here. Null removes
// the observer.
void SetWindowObserver(void (*observer)(PlatformWindow window, int opened));
