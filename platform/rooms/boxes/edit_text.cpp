/*
 * Edits the text of a one-line field in place, keeping length, caret, anchor and the terminator in
 * step. Insertions and deletions shift the tail of the buffer and then collapse the selection to
 * the new caret. Steps between characters go through the UTF-8 helpers, because offsets count
 * bytes.
 */
#include "platform/rooms/boxes/edit_text.h"

#include <cstring>

#include "platform/input.h"
#include "platform/text_encoding.h"

namespace {

void RemoveRange(EditText* edit, int start, int end) {
  // The extra byte carries the terminator along. Removing 1 to 3 from "abcdef" moves 4 bytes,
  // "def" and the terminator, and leaves length 4.
  std::memmove(edit->text + start, edit->text + end, edit->length - end + 1);
  edit->length -= end - start;
  edit->caret = start;
  edit->anchor = start;
}

int RemoveSelection(EditText* edit) {
  const int start = EditSelectionStart(*edit);
  const int end = EditSelectionEnd(*edit);
  if (start == end) return 0;
  RemoveRange(edit, start, end);
  return 1;
}

void MoveTo(EditText* edit, int offset) {
  edit->caret = offset;
  edit->anchor = offset;
}

// The character boundary at or before offset.
int Boundary(const EditText& edit, int offset) {
  // Walks from the start, one character at a time. In a text of a one-byte and a two-byte
  // character, offset 2 falls inside the second and gives 1; an offset past the end gives length.
  int at = 0;
  while (at < edit.length) {
    const int next = Utf8Next(edit.text, edit.length, at);
    if (next > offset) break;
    at = next;
  }
  return at;
}

}  // namespace

void EditSetText(EditText* edit, const char* text, int selectAll) {
  // Keeps at most 1023 bytes, leaving room for the terminator. text must not overlap the field's
  // own buffer, since memcpy does the copying.
  edit->length = static_cast<int>(strnlen(text, EditTextSize - 1));
  std::memcpy(edit->text, text, edit->length);
  edit->text[edit->length] = '\0';
  edit->caret = edit->length;
  edit->anchor = selectAll ? 0 : edit->length;
}

int EditSelectionStart(const EditText& edit) {
  return edit.caret < edit.anchor ? edit.caret : edit.anchor;
}

int EditSelectionEnd(const EditText& edit) {
  return edit.caret > edit.anchor ? edit.caret : edit.anchor;
}

int EditTypeChar(EditText* edit, int character) {
  if (!TypesCharacter(character)) return 0;
  char bytes[4];
  const int count = Utf8Encode(static_cast<uint32_t>(character), bytes);
  const int selected = EditSelectionEnd(*edit) - EditSelectionStart(*edit);
  // Checked before the selection goes, so a refused character changes nothing. At length 1023 a
  // one-byte character is refused, unless at least one byte is selected.
  if (edit->length - selected + count >= EditTextSize) return 0;
  RemoveSelection(edit);
  // Read after the removal, which moves the caret to the selection's start.
  const int at = edit->caret;
  std::memmove(edit->text + at + count, edit->text + at, edit->length - at + 1);
  std::memcpy(edit->text + at, bytes, count);
  edit->length += count;
  MoveTo(edit, at + count);
  return 1;
}

int EditKey(EditText* edit, int key) {
  const int start = EditSelectionStart(*edit);
  const int end = EditSelectionEnd(*edit);
  const int caret = edit->caret;
  switch (key) {
    case KeyBackspace:
      // Removing a selection is the whole effect of the key; the character before the caret goes
      // only when nothing was selected.
      if (!RemoveSelection(edit) && caret > 0) {
        RemoveRange(edit, Utf8Previous(edit->text, caret), caret);
      }
      // The key counts as taken even when there was nothing to delete.
      return 1;
    case KeyDelete:
      if (!RemoveSelection(edit) && caret < edit->length) {
        RemoveRange(edit, caret, Utf8Next(edit->text, edit->length, caret));
      }
      return 1;
    case KeyLeft:
      MoveTo(edit, start != end ? start : Utf8Previous(edit->text, caret));
      return 1;
    case KeyRight:
      MoveTo(edit, start != end ? end : Utf8Next(edit->text, edit->length, caret));
      return 1;
    case KeyHome:
      MoveTo(edit, 0);
      return 1;
    case KeyEnd:
      MoveTo(edit, edit->length);
      return 1;
    default:
      return 0;
  }
}

void EditPlaceCaret(EditText* edit, int offset) {
  MoveTo(edit, Boundary(*edit, offset < 0 ? 0 : offset));
}
