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
  InputText,      // a character typed: key holds its Windows-1252 code, 32..255
  InputWheel,     // the wheel turned at (x, y): key notches, positive away from the user
};

struct InputEvent {
  int kind;  // an InputKind
  int x;     // screen coordinates, for moves and buttons
  int y;
  int button;  // a MouseButton, for presses and releases
  int key;     // a KeyCode for keys, a character for text, notches for the wheel
};

// Called by a backend for each input event as it arrives: presses of the
// primary button become MsgLeftButtonDown and of the other MsgRightButtonDown
// for the topmost window under the pointer (releases the matching button-up
// message, moves MsgMouseMove, coalesced with a move still queued, and the
// wheel MsgMouseWheel, all for the same window or the capture), keys
// MsgKeyDown and characters MsgChar for the focus window, unless that
// window's input is refused (the event is then dropped).
// A press on an enabled window without the focus gives it the focus first
// while the desktop has the keyboard focus. Focus events post kill-focus and
// set-focus messages to the focus window.
void DeliverInput(const InputEvent& event);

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

// Forgets the desktop focus state; called when a desktop starts.
void InputReset();
