// Message boxes drawn by the core: a framed window centred on the desktop with
// a caption, an icon, the text wrapped, and a row of buttons, run in a modal
// loop. Keys: Enter presses the focused button (at first the default, the
// leftmost), Tab and the arrows move the focus, Y and N are the access
// letters of Yes and No, Escape answers Cancel (OK on an OK box, nothing on a
// Yes/No box). A click on a button answers when released over it.
#pragma once

#include "platform/window.h"

enum BoxButtons : int {
  BoxOk = 0,
  BoxYesNo = 1,
  BoxYesNoCancel = 2,
};

enum BoxIcon : int {
  IconExclamation = 0,
  IconInformation = 1,
  IconQuestion = 2,
};

enum BoxAnswer : int {
  AnswerFailed = 0,  // the box could not be shown
  AnswerOk = 1,
  AnswerCancel = 2,
  AnswerYes = 6,
  AnswerNo = 7,
};

// Longest caption kept for the box and its record (the program's captions
// are a few words); a longer one is cut there. The text is never cut.
constexpr int BoxCaptionSize = 64;
constexpr int BoxMaxButtons = 3;

// What a box shows and, once closed, how it was answered.
struct BoxRecord {
  char caption[BoxCaptionSize];
  const char* text;  // the whole text; held by the box while it is open, so
                     // a backend that keeps the record keeps a copy of it
  int buttons;       // a BoxButtons
  int icon;          // a BoxIcon
  int kind;          // a ModalKind (platform/modal_loop.h)
  int buttonCount;
  const char* buttonLabels[BoxMaxButtons];  // "OK", "Yes", "No", "Cancel"
  Rect buttonRects[BoxMaxButtons];          // screen coordinates
  Rect screenRect;                          // the box window
  int answer;                               // a BoxAnswer; AnswerFailed while open
  int answeredByDefault;                    // 1 when input ran out and the box answered itself
};

// Shows the box and returns its answer once it is dismissed; it grows with
// its text up to the desktop, the text wrapping inside it. AnswerFailed
// when no desktop exists or no window could be made. kind is ModalOwner
// (disables owner while open) or ModalSystem (refuses input to every other
// window). When input runs out, the box answers Cancel, or its default button
// where it has no Cancel, and records that.
int ShowMessageBox(PlatformWindow owner, const char* text, const char* caption, int buttons,
                   int icon, int kind);

// The box open now (the innermost), or null.
const BoxRecord* OpenMessageBox();
