// Input: key codes of our own, the device state read directly (not through
// the queue), the swapped-buttons setting, and the entry through which a
// backend delivers input events to the core.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/window.h"

// Keys: letters are their upper-case ASCII codes 'A'..'Z' and digits
// '0'..'9'; the others are below.
enum KeyCode : int {
  KeyBackspace = 8,
  KeyTab = 9,
  KeyEnter = 13,
  KeyEscape = 27,
  KeySpace = 32,
  KeyPageUp = 0x21,
  KeyPageDown = 0x22,
  KeyEnd = 0x23,
  KeyHome = 0x24,
  KeyLeft = 0x25,
  KeyUp = 0x26,
  KeyRight = 0x27,
  KeyDown = 0x28,
  KeyDelete = 0x2e,
  KeyF1 = 0x70,
};

// Physical mouse buttons.
enum MouseButton : int {
  ButtonLeft = 1,
  ButtonRight = 2,
};

enum InputKind : int {
  InputMove,      // pointer to (x, y), screen coordinates
  InputPress,     // button pressed at (x, y)
  InputRelease,   // button released at (x, y)
  InputKey,       // key pressed
  InputFocusIn,   // the desktop got the keyboard focus back
  InputFocusOut,  // another program took the keyboard focus
  InputText,      // a character typed: key holds its Unicode code point
  InputWheel,     // the wheel turned at (x, y): key notches, positive away from the user
};

struct InputEvent {
  int kind;  // an InputKind
  int x;     // screen coordinates, for moves and buttons
  int y;
  int button;  // a MouseButton, for presses and releases
  int key;     // a KeyCode for keys, a character for text, notches for the wheel
};

// Called by a backend for each input event as it arrives: the event waits,
// in order, until the message retrieval takes it (after the messages posted
// before it is taken, as on the original platform; a pointer move still
// waiting is replaced by the newer one).
void DeliverInput(const InputEvent& event);

// 1 while delivered events wait to be taken.
int InputPending();

// Called by the message retrieval: takes the oldest waiting event and routes
// it to the windows as they stand now. Presses of the primary button become
// MsgLeftButtonDown and of the other MsgRightButtonDown for the topmost
// window under the pointer (releases the matching button-up message, moves
// MsgMouseMove and the wheel MsgMouseWheel, all for the same window or the
// capture), keys MsgKeyDown for the focus window, and a character MsgChar
// for the window that the key typing it went to (the focus window for a
// character alone), unless that window's input is refused or it has gone.
// A press on an enabled window without the focus gives it the focus first
// while the desktop has the keyboard focus. Focus events post kill-focus and
// set-focus messages to the focus window. Returns 1 with *out filled, 0 when
// the event makes no message.
struct Message;
int TakeInputMessage(Message* out);

// Called by a window that takes a key and is done with it (the popup menu):
// the character that the key types, when it follows, reaches no window.
void UseUpKeyCharacter();

// Called by a popup menu while it is open: every press goes to window (in
// its client coordinates, which may lie outside it; points left of or above
// it wrap in the unsigned halves of the message, so read the pointer for
// them), whatever lies under the pointer and whether or not that is
// disabled. 0 ends the capture; it also ends when the window goes.
void SetPointerCapture(PlatformWindow window);
PlatformWindow PointerCapture();

// The pointer position in screen coordinates, read from the device now.
Point ReadPointerScreen();

// 1 while the primary button (the physical right one when the buttons are
// swapped) is down on the device at this moment.
int PrimaryButtonDown();

// The user's swapped-buttons setting; 0 at start.
void SetSwappedButtons(int swapped);
int SwappedButtons();

// 1 while the desktop has the keyboard focus (no other program took it).
int DesktopHasFocus();

// Forgets the desktop focus state and the events not yet taken; called when
// a desktop starts or stops.
void InputReset();
