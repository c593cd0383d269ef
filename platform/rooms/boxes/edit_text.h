// The text of a one-line input field: UTF-8 bytes, a caret and a selection
// between the anchor and the caret. Typed characters arrive as Unicode code
// points and are stored as UTF-8; the caret only ever stands between
// characters.
#pragma once

constexpr int EditTextSize = 1024;

struct EditText {
  char text[EditTextSize];  // terminated
  int length;               // bytes
  int caret;                // byte offset
  int anchor;               // other end of the selection; == caret for none
};

// Replaces the text (cut to fit); selectAll selects the
// whole of it with the caret at its end, else the caret goes to the end.
void EditSetText(EditText* edit, const char* text, int selectAll);

// Offsets of the selection's start and end (equal when nothing is selected).
int EditSelectionStart(const EditText& edit);
int EditSelectionEnd(const EditText& edit);

// A typed character (a code point that TypesCharacter of
// platform/text_encoding.h takes) replaces the selection or goes in at the
// caret. Returns 0 when it does not fit (nothing changes), else 1.
int EditTypeChar(EditText* edit, int character);

// Backspace, Delete, Left, Right, Home and End (platform/input.h) as a field
// takes them: the first two remove the selection, or the character before or
// after the caret; the arrows end a selection at its start or end, else move
// by one character. Returns 1 for one of those keys, else 0.
int EditKey(EditText* edit, int key);

// Puts the caret at the character boundary at or before offset, with
// nothing selected.
void EditPlaceCaret(EditText* edit, int offset);
