// The message queue: plain message records in a fixed-size queue, posted by
// the core (input, timers, paints, display changes) and by the program, taken
// by the message loop and the modal loops and dispatched to the window
// procedure of their window.
#pragma once

#include <cstdint>

#include "platform/window.h"

enum MessageId : int {
  MsgNone = 0,
  MsgPaint,            // the window was marked for painting
  MsgSetFocus,         // wParam: the window that lost the focus, or 0
  MsgKillFocus,        // wParam: the window that gets the focus, or 0
  MsgDisplayChange,    // wParam: depth; lParam: width | height << 16
  MsgKeyDown,          // wParam: a KeyCode (platform/input.h)
  MsgCommand,          // wParam: command id in the low 16 bits
  MsgLeftButtonDown,   // lParam: client x | client y << 16 (primary button)
  MsgRightButtonDown,  // lParam: as MsgLeftButtonDown (secondary button)
  MsgClose,            // default handling destroys the window
  MsgDestroy,          // sent by WindowDestroy before the window goes
  MsgTimer,            // wParam: timer id
  MsgInitDialog,       // sent by the dialog screens when they open
  MsgEraseBackground,  // default handling fills the client area with the background
  MsgQuit,             // wParam: exit code; never dispatched
  MsgLeftButtonUp,     // lParam: as MsgLeftButtonDown
  MsgRightButtonUp,    // lParam: as MsgLeftButtonDown
  MsgMouseMove,        // lParam: as MsgLeftButtonDown; wParam: MouseButton bits held
  MsgMouseWheel,       // wParam: notches, positive away from the user; lParam: as MsgLeftButtonDown
  MsgChar,             // wParam: a typed character's Unicode code point
};

struct Message {
  PlatformWindow window;  // 0 for the quit message
  int id;                 // a MessageId
  intptr_t wParam;
  intptr_t lParam;
  uint32_t time;  // ClockNowMs when posted
};

// Room in the queue; a post to a full queue is dropped.
constexpr int MessageQueueSize = 256;

// Packs and unpacks the point of a button message: x in the low and y in the
// high 16 bits, both unsigned.
intptr_t MessagePackPoint(int x, int y);
int MessagePointX(intptr_t lParam);
int MessagePointY(intptr_t lParam);
// The point of a pointer message, where a point left of or above a captured
// window, wrapped into 16 bits, is negative again.
Point MessagePoint(intptr_t lParam);

// Appends a message; returns 1, or 0 when the queue is full or the window
// does not exist.
int PostWindowMessage(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam);

// Calls the window's procedure (or the default handling) at once and returns
// its result; 0 for a window that does not exist.
intptr_t SendWindowMessage(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam);

// Posts the quit message with that exit code.
void PostQuit(int exitCode);

// Takes the next message without waiting: posted messages first, then input
// that the device has delivered (platform/input.h), then paints, then due
// timers. Returns 1 with
// *out filled, 0 when there is none.
int PeekMessageNow(Message* out);

// Takes the next message, waiting for input or a timer while there is none
// (the headless backend advances its virtual clock instead of sleeping).
// Returns 1 with *out filled; 0 for the quit message (exit code in
// out->wParam); -1 when no input can ever arrive (the headless script is
// spent and no timer is set).
int GetMessageWait(Message* out);

// Hands the message to its window's procedure; returns the result (0 for a
// window that no longer exists or for the quit message).
intptr_t DispatchWindowMessage(const Message& message);

// The default handling: close destroys the window, erase fills the client
// area with the background and answers 1, paint erases; every other message
// is ignored with result 0.
intptr_t DefaultWindowProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam);

// Empties the queue; called when a desktop starts or stops.
void MessagesReset();
