// The headless backend's test API: a desktop in memory, input from a script
// on the virtual clock, the screen read back pixel by pixel or saved as PNG,
// and the message boxes shown. The script language is in docs/headless.md.
#pragma once

#include <cstdint>

#include "platform/rooms/boxes/message_box.h"

// Starts a fresh desktop of width x height at depth 24 or 8: every window,
// message, timer, script event, box and sound record of an earlier desktop is
// forgotten (so are the feeder and the observers), the running-copy marker is free, the pointer
// is at (0, 0) with no button down, the desktop has the keyboard focus and the buttons are not
// swapped. The virtual clock keeps running. Returns 0 for a bad size or depth, else 1.
int HeadlessStart(int width, int height, int depth);

// Ends the desktop (windows destroyed, script dropped, the running-copy
// marker freed).
void HeadlessStop();

enum HeadlessEventKind : int {
  HeadlessMove,           // pointer to (x, y)
  HeadlessPress,          // left button down at (x, y)
  HeadlessRelease,        // left button up at (x, y)
  HeadlessClick,          // left press at (x, y) and its release at the next poll
  HeadlessRightPress,     // right button down at (x, y)
  HeadlessRightRelease,   // right button up at (x, y)
  HeadlessRightClick,     // right press and its release at the next poll
  HeadlessKey,            // key a (a KeyCode) pressed
  HeadlessFocusOut,       // another program takes the keyboard focus
  HeadlessFocusIn,        // the desktop gets the keyboard focus back
  HeadlessDisplayChange,  // the display becomes a x b at depth c
  HeadlessText,           // character a (a Unicode code point) typed
  HeadlessWheel,          // the wheel turns c notches at (a, b), positive away from the user
  HeadlessCall,           // a call queued by HeadlessQueueCall
  HeadlessTick,           // nothing happens: the virtual clock has reached the event's time
};

// Time of an event that is due as soon as the program next asks for input,
// without moving the clock.
constexpr uint32_t HeadlessNext = 0xffffffffu;

struct HeadlessEvent {
  int kind;       // a HeadlessEventKind
  uint32_t time;  // virtual ClockNowMs at which it arrives, or HeadlessNext
  int a;          // x, a key, or the new width
  int b;          // y, or the new height
  int c;          // the new depth, or wheel notches
};

// Appends an event to the script; events are taken in the order queued, an
// event whose time has passed arrives at once. Returns 0 when the script is
// full (HeadlessScriptSize events waiting), else 1.
constexpr int HeadlessScriptSize = 1024;
int HeadlessQueue(const HeadlessEvent& event);

// Short forms of HeadlessQueue for the common events.
int HeadlessQueueClick(uint32_t time, int x, int y);
int HeadlessQueueKey(uint32_t time, int key);
int HeadlessQueueMove(uint32_t time, int x, int y);

// Queues a call of call, made when the event is taken in its turn: a test
// plays something that is not input, such as a second start of the program,
// or looks at the program at rest. A device poll never takes a call (nor
// what follows it): it waits for the program to ask for input.
int HeadlessQueueCall(uint32_t time, void (*call)());

// Events still waiting in the script.
int HeadlessScriptPending();

// Called when the program asks for input while the script is empty: idle is
// 1 when it has nothing else to do (a message loop would wait), 0 at a poll
// of the device (a tracking loop). The feeder may queue events or post
// messages and returns 1 when it did, 0 when nothing more is coming. The
// scripted driver feeds its script here, one command at a time. Requests
// for input made while the feeder runs do not reach it again. Null removes it.
void HeadlessSetFeeder(int (*feeder)(int idle));

// Called with each script event as it is taken, before it is applied. Null
// removes the observer.
void HeadlessSetInputObserver(void (*observer)(const HeadlessEvent& event));

// The screen pixel at (x, y) as 0xRRGGBB; 0 outside the desktop.
uint32_t HeadlessPixel(int x, int y);

// Writes the whole screen as an 8-bit RGB PNG; returns 1, or 0 when no
// desktop exists or the file cannot be written.
int HeadlessSavePng(const char* path);

// How many times a rectangle has been presented since the start, and the
// last rectangle presented.
int HeadlessPresentCount();
Rect HeadlessLastPresent();

// 1 while the backend has been told that a window is minimised and not yet
// that it was restored (a real desktop would show its window iconified).
int HeadlessDesktopMinimized();

// The swapped-buttons setting of the user (SetSwappedButtons).
void HeadlessSetSwappedButtons(int swapped);

// The box open now (caption, text, buttons and their screen rectangles), or
// null; usable from an observer or a window procedure while it is open.
const BoxRecord* HeadlessOpenBox();

// Called with each box once it is drawn, before it takes input; a test may
// queue the answer from here. Null removes the observer.
void HeadlessSetBoxObserver(void (*observer)(const BoxRecord& box));

// Called with each box once it has been answered and its window has gone
// (its record holds the answer), and with each box that could not be shown.
// Null removes the observer.
void HeadlessSetBoxAnsweredObserver(void (*observer)(const BoxRecord& box));

// Every box asked for since the start, oldest first, with its answer (a box
// that could not be shown, as with no desktop, has AnswerFailed). The count
// is of all of them; the log keeps the latest HeadlessBoxLogSize, and an
// index that has fallen out gives null.
constexpr int HeadlessBoxLogSize = 64;
int HeadlessBoxCount();
const BoxRecord* HeadlessBoxAt(int index);
