// The file chooser's keys and pointer.
#include <cstdint>

#include "platform/rooms/chooser/file_chooser_state.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

constexpr int WheelRows = 3;

// The upper limit is applied before the lower one because a short list makes last negative: 5
// entries in 12 rows give -7, which then becomes 0.
void ScrollTo(int first) {
  const int last = Chooser.listing.count - Chooser.layout.visibleRows;
  if (first > last) first = last;
  if (first < 0) first = 0;
  Chooser.firstVisible = first;
}

// Selecting a file puts its name in the name field, selected.
void Select(int index) {
  Chooser.selected = index;
  if (index < Chooser.firstVisible) ScrollTo(index);
  if (index >= Chooser.firstVisible + Chooser.layout.visibleRows) {
    ScrollTo(index - Chooser.layout.visibleRows + 1);
  }
  const ListingEntry& entry = Chooser.listing.entries[index];
  if (!entry.isFolder) EditSetText(&Chooser.name, entry.name, 1);
}

int OnListKey(int key) {
  const int count = Chooser.listing.count;
  const int page = Chooser.layout.visibleRows;
  // This is -1 with nothing selected, so Down goes to entry 0, and Up and Page Up are clamped to
  // it.
  const int at = Chooser.selected;
  int target = 0;
  switch (key) {
    case KeyUp:
      target = at - 1;
      break;
    case KeyDown:
      target = at + 1;
      break;
    case KeyPageUp:
      target = at - page;
      break;
    case KeyPageDown:
      // From no selection a page down goes to the last row of the first page, entry 11 of 12 rows,
      // if the list is that long.
      target = at < 0 ? page - 1 : at + page;
      break;
    case KeyHome:
      target = 0;
      break;
    case KeyEnd:
      target = count - 1;
      break;
    default:
      return 0;
  }
  if (target >= count) target = count - 1;
  if (target < 0) target = 0;
  // At the root the list can be empty; the key still counts as handled.
  if (count > 0) Select(target);
  return 1;
}

void OnEnter() {
  if (Chooser.focus == ChooserFocusCancel) {
    FinishChooser(ChooserEndCancelled);
  } else if (Chooser.focus == ChooserFocusList && Chooser.selected >= 0) {
    ActivateChooserItem(Chooser.selected);
  } else {
    AcceptChooserName();
  }
}

// A click on a folder enters it; on a file it selects it, and a second
// press on the same file within DoubleClickMs chooses it. The second press
// of a double click on a folder is taken by that folder.
void OnListPress(Point p) {
  Chooser.focus = ChooserFocusList;
  const int row = (p.y - Chooser.layout.rows.top) / Chooser.layout.rowHeight;
  const int index = Chooser.firstVisible + row;
  // Copied before lastPress is overwritten, as the checks below compare the two presses.
  const ChooserListPress last = Chooser.lastPress;
  const uint32_t now = ClockNowMs();
  const int quick = last.row == row && now - last.time <= DoubleClickMs;
  Chooser.lastPress = ChooserListPress{now, row, index, 0};
  if (quick && last.enteredFolder) {
    // Forgets the row, so that a third quick press counts as a new one instead of being swallowed
    // too.
    Chooser.lastPress.row = -1;
    return;
  }
  if (index >= Chooser.listing.count) {
    RedrawChooser();
    return;
  }
  // The row alone is not enough: the list may have scrolled between the presses and put another
  // file there.
  if (quick && last.item == index) {
    ActivateChooserItem(index);
    return;
  }
  Select(index);
  if (Chooser.listing.entries[index].isFolder) {
    Chooser.lastPress.enteredFolder = 1;
    ActivateChooserItem(index);
    return;
  }
  RedrawChooser();
}

// A press on the scroll bar above or below the thumb turns a page.
void OnScrollBarPress(Point p) {
  // Measured once, before any scrolling, so one press turns at most one page.
  const Rect thumb = ChooserThumb(Chooser.layout, Chooser.listing.count, Chooser.firstVisible);
  if (RectIsEmpty(thumb)) return;
  const int page = Chooser.layout.visibleRows;
  if (p.y < thumb.top) ScrollTo(Chooser.firstVisible - page);
  if (p.y >= thumb.bottom) ScrollTo(Chooser.firstVisible + page);
  RedrawChooser();
}

void OnButtonPress(int button) {
  Chooser.focus = button;
  Chooser.pressed = button;
  Chooser.tracking = button;
  // With the pointer captured, the release still arrives when it happens outside the window.
  SetPointerCapture(Chooser.window);
  RedrawChooser();
}

const Rect& ButtonRect(int button) {
  return button == ChooserFocusOk ? Chooser.layout.okButton : Chooser.layout.cancelButton;
}

}  // namespace

void ChooserKey(int key) {
  if (key == KeyEscape) {
    FinishChooser(ChooserEndCancelled);
  } else if (key == KeyEnter) {
    OnEnter();
  } else if (key == KeyTab) {
    // Wraps from Cancel back to the name field: (3 + 1) % 4 = 0.
    Chooser.focus = (Chooser.focus + 1) % (ChooserFocusCancel + 1);
    RedrawChooser();
  } else if (key == KeySpace && Chooser.focus == ChooserFocusOk) {
    AcceptChooserName();
  } else if (key == KeySpace && Chooser.focus == ChooserFocusCancel) {
    FinishChooser(ChooserEndCancelled);
  } else if (Chooser.focus == ChooserFocusName && EditKey(&Chooser.name, key)) {
    RedrawChooser();
  } else if (Chooser.focus == ChooserFocusList && OnListKey(key)) {
    RedrawChooser();
  }
}

void ChooserChar(int character) {
  if (Chooser.focus != ChooserFocusName) return;
  EditTypeChar(&Chooser.name, character);
  RedrawChooser();
}

void ChooserPress(Point p) {
  const ChooserLayout& layout = Chooser.layout;
  if (RectContains(layout.rows, p)) {
    OnListPress(p);
  } else if (RectContains(layout.scrollBar, p)) {
    OnScrollBarPress(p);
  } else if (RectContains(layout.nameField, p)) {
    Chooser.focus = ChooserFocusName;
    EditPlaceCaret(&Chooser.name, ChooserFieldOffsetAt(layout, Chooser.name, p.x));
    RedrawChooser();
  } else if (RectContains(layout.okButton, p)) {
    OnButtonPress(ChooserFocusOk);
  } else if (RectContains(layout.cancelButton, p)) {
    OnButtonPress(ChooserFocusCancel);
  }
}

// A held button shows pressed while the pointer is over it.
void ChooserMove(Point p) {
  // No button is held, so plain pointer movement costs no redraw.
  if (Chooser.tracking < 0) return;
  const int shown = RectContains(ButtonRect(Chooser.tracking), p) ? Chooser.tracking : -1;
  if (shown == Chooser.pressed) return;
  Chooser.pressed = shown;
  RedrawChooser();
}

// A held button acts when it is let go over it.
void ChooserRelease(Point p) {
  if (Chooser.tracking < 0) return;
  const int button = Chooser.tracking;
  Chooser.tracking = -1;
  Chooser.pressed = -1;
  SetPointerCapture(0);
  // The button is shown released before it acts, because accepting the name may put up a message
  // box over the chooser.
  RedrawChooser();
  if (!RectContains(ButtonRect(button), p)) return;
  if (button == ChooserFocusOk) {
    AcceptChooserName();
  } else {
    FinishChooser(ChooserEndCancelled);
  }
}

void ChooserWheel(int notches) {
  // Positive notches move towards the top: 2 notches from entry 10 go to 10 - 2 * 3 = 4. ScrollTo
  // clamps the result at both ends.
  ScrollTo(Chooser.firstVisible - notches * WheelRows);
  RedrawChooser();
}
