/*
 * Runs one modal file chooser at a time, with its whole state in one static Chooser.
 * RunFileChooser fills that state, creates the window and enters the modal loop; ChooserProc
 * passes each message to a handler that changes the state and redraws. Accept resolves the typed
 * name and Activate takes a list entry; both reach ChoosePath for a file and EnterFolder for a
 * folder. Finish ends the loop with a code, which RunFileChooser turns into its result. An
 * observer is told of the layout at the first paint and after each EnterFolder.
 */
#include "platform/file_chooser.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/chooser_name.h"
#include "platform/clock.h"
#include "platform/directory_listing.h"
#include "platform/edit_text.h"
#include "platform/file_chooser_draw.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/text_copy.h"
#include "platform/text_encoding.h"
#include "platform/window_frame.h"

namespace {

// Codes of the chooser's modal loop; the loop itself gives -1 when it is
// ended from outside.
enum ChooserEnd : int {
  EndChosen = 1,
  EndCancelled = 2,
  EndTooLong = 3,
};

constexpr int WheelRows = 3;
constexpr int PatternSize = 256;

// The last press on the list, to tell a double click from two clicks.
struct ListPress {
  uint32_t time;
  int row;            // visible row pressed
  int item;           // entry pressed
  int enteredFolder;  // the press went into a folder
};

// The request is copied, but its strings are borrowed: title, filter label and default extension
// are read while the loop runs, so the caller has to keep them until RunFileChooser returns.
struct Chooser {
  ChooserRequest request;
  char* out;
  int outSize;
  PlatformWindow window;
  ChooserLayout layout;
  char directory[PATH_MAX];
  char pattern[PatternSize];
  DirectoryListing listing;
  int firstVisible;
  // Index into listing, not a visible row; -1 for none.
  int selected;
  EditText name;
  int focus;
  int pressed;   // button shown pressed, -1 for none
  int tracking;  // button held down since its press, -1 for none
  ListPress lastPress;
  int announced;
  // OpenFileChooser hands out its address, so it has to outlive that call.
  ChooserView view;
};

Chooser chooser;
int chooserOpen = 0;
void (*chooserObserver)(const ChooserView& view) = nullptr;

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// Maps the top left corner and carries the size over unchanged.
Rect ToScreen(const Rect& r) {
  const Point tl = WindowClientToScreen(chooser.window, Point{r.left, r.top});
  return Rect{tl.x, tl.y, tl.x + r.right - r.left, tl.y + r.bottom - r.top};
}

void Redraw() {
  Surface* client = WindowFramebuffer(chooser.window);
  if (client == nullptr) return;
  // The scene points at the live state instead of copying it, so it is good for this one draw
  // only.
  const ChooserScene scene{chooser.directory, OrEmpty(chooser.request.filterLabel),
                           &chooser.listing,  chooser.firstVisible,
                           chooser.selected,  &chooser.name,
                           chooser.focus,     chooser.pressed};
  DrawChooser(*client, chooser.layout, scene);
  PresentWindowRect(chooser.window, Rect{0, 0, client->width, client->height});
}

void UpdateView() {
  ChooserView& v = chooser.view;
  v.window = chooser.window;
  v.directory = chooser.directory;
  v.name = chooser.name.text;
  v.focus = chooser.focus;
  v.itemCount = chooser.listing.count;
  v.nameField = ToScreen(chooser.layout.nameField);
  v.okButton = ToScreen(chooser.layout.okButton);
  v.cancelButton = ToScreen(chooser.layout.cancelButton);
  v.list = ToScreen(chooser.layout.list);
}

void Announce() {
  UpdateView();
  if (chooserObserver != nullptr) chooserObserver(chooser.view);
}

// Lets go of a button still held before the loop ends. Clearing tracking tells RunFileChooser that
// the capture has already been given back.
void Finish(int code) {
  if (chooser.tracking >= 0) SetPointerCapture(0);
  chooser.tracking = -1;
  EndModalLoop(chooser.window, code);
}

// A box over the chooser naming path (UTF-8) in format's %s.
void Complain(const char* format, const char* path) {
  char shown[PATH_MAX];
  Utf8ToCp1252(path, static_cast<int>(std::strlen(path)), shown, sizeof shown);
  // 128 bytes more than the longest path leave room for the sentence around it.
  char text[PATH_MAX + 128];
  std::snprintf(text, sizeof text, format, shown);
  ShowMessageBox(chooser.window, text, OrEmpty(chooser.request.title), BoxOk, IconExclamation,
                 ModalOwner);
}

// Lists path instead of the folder listed now; a folder that cannot be
// read is reported and the old one stays.
void EnterFolder(const char* path) {
  char real[PATH_MAX];
  // The path is resolved into a buffer of its own, so chooser.directory keeps the old folder until
  // the new one has been listed.
  if (realpath(path, real) != nullptr && ListDirectory(real, chooser.pattern, &chooser.listing)) {
    std::memcpy(chooser.directory, real, sizeof real);
  } else {
    Complain("The folder \"%s\" cannot be opened.", path);
    // Listing the old folder again restores the entries after a failed attempt. When Accept has
    // just stored a typed wildcard, it also applies that pattern to the old folder.
    ListDirectory(chooser.directory, chooser.pattern, &chooser.listing);
  }
  chooser.firstVisible = 0;
  // Indices of the former listing mean nothing in the new one.
  chooser.selected = -1;
  Redraw();
  Announce();
}

void ChoosePath(const char* path) {
  // The terminator needs a byte as well: a path of 260 characters is too long for an outSize of
  // 260 and fits in 261.
  if (static_cast<int>(std::strlen(path)) >= chooser.outSize) {
    chooser.out[0] = '\0';
    Finish(EndTooLong);
    return;
  }
  std::memcpy(chooser.out, path, std::strlen(path) + 1);
  Finish(EndChosen);
}

// OK, or Enter outside the list: takes the name field as a file, a folder
// to go to, or wildcards to list.
void Accept() {
  ChooserName resolved;
  ResolveChooserName(chooser.directory, chooser.name.text,
                     OrEmpty(chooser.request.defaultExtension), &resolved);
  switch (resolved.kind) {
    case NameFile:
      ChoosePath(resolved.path);
      break;
    case NameFolder:
      // The typed folder has served its purpose, so the field goes back to the pattern in force.
      EditSetText(&chooser.name, chooser.pattern, 1);
      EnterFolder(resolved.path);
      break;
    case NamePattern:
      // Stored before EnterFolder is called, because that lists with chooser.pattern.
      CopyTextCut(chooser.pattern, PatternSize, resolved.pattern);
      EditSetText(&chooser.name, chooser.pattern, 1);
      EnterFolder(resolved.path);
      break;
    case NameNoFolder:
      // The typed text stays in the field, and the chooser stays open, so the name can be
      // corrected.
      Complain("The folder of \"%s\" does not exist.  Check the name and try again.",
               chooser.name.text);
      break;
    case NameTooLong:
      chooser.out[0] = '\0';
      Finish(EndTooLong);
      break;
    default:
      break;
  }
}

// A folder is entered; a file is chosen as listed, without the default
// extension.
void Activate(int index) {
  // index has to lie within the listing; callers check it. The entry points into the listing,
  // which EnterFolder replaces, so the path is built first and the entry is not read afterwards.
  const ListingEntry& entry = chooser.listing.entries[index];
  char path[PATH_MAX];
  if (!JoinPath(chooser.directory, entry.name, path, sizeof path)) {
    chooser.out[0] = '\0';
    Finish(EndTooLong);
  } else if (entry.isFolder) {
    // The entry ".." takes the same way: realpath in EnterFolder resolves the joined path to the
    // parent folder.
    EnterFolder(path);
  } else {
    EditSetText(&chooser.name, entry.name, 1);
    ChoosePath(path);
  }
}

void ScrollTo(int first) {
  // Negative when the list is shorter than the window. The upper limit is applied first and 0
  // last, so such a list stays at the top: 5 entries in 12 rows give -7, then 0.
  const int last = chooser.listing.count - chooser.layout.visibleRows;
  if (first > last) first = last;
  if (first < 0) first = 0;
  chooser.firstVisible = first;
}

// Selecting a file puts its name in the name field, selected.
void Select(int index) {
  chooser.selected = index;
  // Scrolls no further than needed to show the entry. With 10 rows from entry 0, selecting entry
  // 12 scrolls to 3, which makes it the last visible row.
  if (index < chooser.firstVisible) ScrollTo(index);
  if (index >= chooser.firstVisible + chooser.layout.visibleRows) {
    ScrollTo(index - chooser.layout.visibleRows + 1);
  }
  const ListingEntry& entry = chooser.listing.entries[index];
  // A folder leaves the name field alone, so a typed name survives walking through folders with
  // the keys.
  if (!entry.isFolder) EditSetText(&chooser.name, entry.name, 1);
}

// Returns 1 for a key the list uses, even when the list is empty, and 0 for others. With nothing
// selected (-1), Down goes to the first entry and Page Down to the last row of the first page.
int OnListKey(int key) {
  const int count = chooser.listing.count;
  const int page = chooser.layout.visibleRows;
  const int at = chooser.selected;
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
  // The lower limit comes second, so an empty list gives 0 instead of -1; Select is then skipped,
  // as there is no entry 0.
  if (target >= count) target = count - 1;
  if (target < 0) target = 0;
  if (count > 0) Select(target);
  return 1;
}

void OnEnter() {
  if (chooser.focus == ChooserFocusCancel) {
    Finish(EndCancelled);
  } else if (chooser.focus == ChooserFocusList && chooser.selected >= 0) {
    Activate(chooser.selected);
  } else {
    Accept();
  }
}

void OnKey(int key) {
  if (key == KeyEscape) {
    Finish(EndCancelled);
  } else if (key == KeyEnter) {
    OnEnter();
  } else if (key == KeyTab) {
    // The cycle relies on the focus values running from 0 with Cancel as the last.
    chooser.focus = (chooser.focus + 1) % (ChooserFocusCancel + 1);
    Redraw();
  } else if (key == KeySpace && chooser.focus == ChooserFocusOk) {
    Accept();
  } else if (key == KeySpace && chooser.focus == ChooserFocusCancel) {
    Finish(EndCancelled);
  } else if (chooser.focus == ChooserFocusName && EditKey(&chooser.name, key)) {
    Redraw();
  } else if (chooser.focus == ChooserFocusList && OnListKey(key)) {
    Redraw();
  }
}

void OnChar(int character) {
  if (chooser.focus != ChooserFocusName) return;
  EditTypeChar(&chooser.name, character);
  Redraw();
}

// A click on a folder enters it; on a file it selects it, and a second
// press on the same file within DoubleClickMs chooses it. The second press
// of a double click on a folder is taken by that folder.
void OnListPress(Point p) {
  chooser.focus = ChooserFocusList;
  // OnPress has checked that p lies in the rows, so the row is not negative.
  const int row = (p.y - chooser.layout.rows.top) / chooser.layout.rowHeight;
  const int index = chooser.firstVisible + row;
  const ListPress last = chooser.lastPress;
  const uint32_t now = ClockNowMs();
  // Compares the visible row, because entering a folder puts other entries under a pointer that
  // has not moved. The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to
  // 0x10 is 32 ms.
  const int quick = last.row == row && now - last.time <= DoubleClickMs;
  chooser.lastPress = ListPress{now, row, index, 0};
  if (quick && last.enteredFolder) {
    // Row -1 matches no press, so a third quick press counts as a first one.
    chooser.lastPress.row = -1;
    return;
  }
  // A press below the last entry moves the focus to the list and keeps the selection.
  if (index >= chooser.listing.count) {
    Redraw();
    return;
  }
  // The same row may show another entry after scrolling, so the entry has to match too.
  if (quick && last.item == index) {
    Activate(index);
    return;
  }
  Select(index);
  if (chooser.listing.entries[index].isFolder) {
    // Set before the folder is entered, so that the second press of a double click is swallowed
    // instead of acting on whatever the new listing shows there.
    chooser.lastPress.enteredFolder = 1;
    Activate(index);
    return;
  }
  Redraw();
}

// A press on the scroll bar above or below the thumb turns a page.
void OnScrollBarPress(Point p) {
  const Rect thumb = ChooserThumb(chooser.layout, chooser.listing.count, chooser.firstVisible);
  if (RectIsEmpty(thumb)) return;
  const int page = chooser.layout.visibleRows;
  // Between the two limits lies the thumb itself, where a press scrolls nothing. ScrollTo keeps
  // both results in range.
  if (p.y < thumb.top) ScrollTo(chooser.firstVisible - page);
  if (p.y >= thumb.bottom) ScrollTo(chooser.firstVisible + page);
  Redraw();
}

void OnButtonPress(int button) {
  chooser.focus = button;
  chooser.pressed = button;
  chooser.tracking = button;
  // The capture keeps moves and the release coming when the pointer leaves the window; without it
  // a button could stay held.
  SetPointerCapture(chooser.window);
  Redraw();
}

const Rect& ButtonRect(int button) {
  return button == ChooserFocusOk ? chooser.layout.okButton : chooser.layout.cancelButton;
}

void OnPress(Point p) {
  const ChooserLayout& layout = chooser.layout;
  if (RectContains(layout.rows, p)) {
    OnListPress(p);
  } else if (RectContains(layout.scrollBar, p)) {
    OnScrollBarPress(p);
  } else if (RectContains(layout.nameField, p)) {
    chooser.focus = ChooserFocusName;
    EditPlaceCaret(&chooser.name, ChooserFieldOffsetAt(layout, chooser.name, p.x));
    Redraw();
  } else if (RectContains(layout.okButton, p)) {
    OnButtonPress(ChooserFocusOk);
  } else if (RectContains(layout.cancelButton, p)) {
    OnButtonPress(ChooserFocusCancel);
  }
}

// A held button shows pressed while the pointer is over it.
void OnMove(Point p) {
  if (chooser.tracking < 0) return;
  const int shown = RectContains(ButtonRect(chooser.tracking), p) ? chooser.tracking : -1;
  // Redraws only when the pointer crosses the button's edge, not on each move.
  if (shown == chooser.pressed) return;
  chooser.pressed = shown;
  Redraw();
}

// A held button acts when it is let go over it.
void OnRelease(Point p) {
  if (chooser.tracking < 0) return;
  // The held state is cleared before the button acts, since Accept may open a message box or end
  // the loop, and Finish would otherwise release the capture again.
  const int button = chooser.tracking;
  chooser.tracking = -1;
  chooser.pressed = -1;
  SetPointerCapture(0);
  Redraw();
  if (!RectContains(ButtonRect(button), p)) return;
  if (button == ChooserFocusOk) {
    Accept();
  } else {
    Finish(EndCancelled);
  }
}

void OnWheel(int notches) {
  // A positive notch scrolls towards the top: from row 10, one notch gives 7.
  ScrollTo(chooser.firstVisible - notches * WheelRows);
  Redraw();
}

Point PointOf(intptr_t lParam) {
  // Points left of or above a captured window wrap in the message.
  return Point{static_cast<int16_t>(MessagePointX(lParam)),
               static_cast<int16_t>(MessagePointY(lParam))};
}

intptr_t ChooserProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  // Messages sent while WindowCreate is still running, or after the loop has ended, get the
  // default handling, because the state is not in use then.
  if (!chooserOpen || window != chooser.window)
    return DefaultWindowProc(window, id, wParam, lParam);
  switch (id) {
    case MsgKeyDown:
      OnKey(static_cast<int>(wParam));
      return 0;
    case MsgChar:
      OnChar(static_cast<int>(wParam));
      return 0;
    case MsgLeftButtonDown:
      OnPress(PointOf(lParam));
      return 0;
    case MsgMouseMove:
      OnMove(PointOf(lParam));
      return 0;
    case MsgLeftButtonUp:
      OnRelease(PointOf(lParam));
      return 0;
    case MsgMouseWheel:
      OnWheel(static_cast<int>(wParam));
      return 0;
    case MsgClose:
      Finish(EndCancelled);
      return 0;
    case MsgPaint:
      WindowBeginPaint(window);
      Redraw();
      // The first paint comes once the loop runs and the owner is disabled.
      if (!chooser.announced) Announce();
      chooser.announced = 1;
      return 0;
    case MsgEraseBackground:
      return 1;  // the paint covers the whole client area
    default:
      return DefaultWindowProc(window, id, wParam, lParam);
  }
}

// The initial directory when it can be listed, else the working directory,
// else the root.
void ListFirstFolder(const char* wanted) {
  char real[PATH_MAX];
  // realpath makes a relative folder absolute, so paths joined later do not depend on the working
  // directory.
  if (wanted != nullptr && wanted[0] != '\0' && realpath(wanted, real) != nullptr &&
      ListDirectory(real, chooser.pattern, &chooser.listing)) {
    std::memcpy(chooser.directory, real, sizeof real);
    return;
  }
  if (getcwd(real, sizeof real) == nullptr) std::strcpy(real, "/");
  std::memcpy(chooser.directory, real, sizeof real);
  ListDirectory(chooser.directory, chooser.pattern, &chooser.listing);
}

void StartChooser(const ChooserRequest& request, char* out, int outSize) {
  // The static Chooser still holds the last run's values, so they are set anew here; window and
  // view are filled later.
  chooser.request = request;
  chooser.out = out;
  chooser.outSize = outSize;
  const char* pattern = OrEmpty(request.pattern);
  // Has to precede ListFirstFolder, which lists with this pattern. An empty pattern lists all
  // files.
  CopyTextCut(chooser.pattern, PatternSize, pattern[0] != '\0' ? pattern : "*");
  ListFirstFolder(request.initialDirectory);
  chooser.firstVisible = 0;
  chooser.selected = -1;
  EditSetText(&chooser.name, OrEmpty(request.initialName), 1);
  chooser.focus = ChooserFocusName;
  chooser.pressed = -1;
  chooser.tracking = -1;
  // Row -1 keeps the first press from counting as the second of a double click.
  chooser.lastPress = ListPress{0, -1, -1, 0};
  chooser.announced = 0;
  // MakeWindow takes the client size from this layout, so it has to run afterwards.
  LayOutChooser(&chooser.layout);
}

// Centred on the desktop, kept on it when the desktop is the smaller.
PlatformWindow MakeWindow(PlatformWindow owner) {
  const Rect in = WindowFrameInsets(WindowCaptioned);
  const int width = chooser.layout.clientWidth + in.left + in.right;
  const int height = chooser.layout.clientHeight + in.top + in.bottom;
  // For example, a window 420 wide on a desktop of 800 starts at 190; one wider than the desktop
  // starts at 0.
  const int left = ScreenWidth() > width ? (ScreenWidth() - width) / 2 : 0;
  const int top = ScreenHeight() > height ? (ScreenHeight() - height) / 2 : 0;
  const WindowSpec spec{"#chooser",
                        OrEmpty(chooser.request.title),
                        Rect{left, top, left + width, top + height},
                        ChooserProc,
                        WindowCaptioned,
                        owner,
                        FaceColor};
  chooser.window = WindowCreate(spec);
  return chooser.window;
}

}  // namespace

int RunFileChooser(const ChooserRequest& request, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return ChooserCancelled;
  // Emptied first, so that each early return below leaves an empty string.
  out[0] = '\0';
  // A second chooser, opened from within the first one's loop, is refused before it can overwrite
  // the shared state.
  if (chooserOpen || !ScreenActive()) return ChooserCancelled;
  StartChooser(request, out, outSize);
  const PlatformWindow owner = WindowExists(request.owner) ? request.owner : 0;
  if (MakeWindow(owner) == 0) return ChooserCancelled;
  // Set once the window exists: from here on ChooserProc handles its messages, and a failed
  // creation leaves the chooser free for another call.
  chooserOpen = 1;
  Redraw();
  const int code = RunModalLoop(chooser.window, owner, ModalOwner);
  chooserOpen = 0;
  // Applies when the loop was ended from outside while a button was held, so that Finish did not
  // run.
  if (chooser.tracking >= 0) SetPointerCapture(0);
  if (code == EndChosen) return ChooserChosen;
  out[0] = '\0';
  return code == EndTooLong ? ChooserTooLong : ChooserCancelled;
}

// Brings the view up to date at each call. The pointer leads to shared state that later calls
// change.
const ChooserView* OpenFileChooser() {
  if (!chooserOpen) return nullptr;
  UpdateView();
  return &chooser.view;
}

int ChooserFindItem(const char* name) {
  if (!chooserOpen) return -1;
  for (int i = 0; i < chooser.listing.count; ++i) {
    if (std::strcmp(chooser.listing.entries[i].name, name) == 0) return i;
  }
  return -1;
}

Rect ChooserItemRect(int index) {
  // The row relative to the scroll position: entry 5 with entry 3 on top is row 2. An entry
  // scrolled out of view gives an empty rectangle.
  const int row = index - chooser.firstVisible;
  if (!chooserOpen || index < 0 || index >= chooser.listing.count || row < 0 ||
      row >= chooser.layout.visibleRows) {
    return Rect{0, 0, 0, 0};
  }
  const Rect& rows = chooser.layout.rows;
  const int top = rows.top + row * chooser.layout.rowHeight;
  return ToScreen(Rect{rows.left, top, rows.right, top + chooser.layout.rowHeight});
}

void SetFileChooserObserver(void (*observer)(const ChooserView& view)) {
  chooserObserver = observer;
}
