/*
 * Runs a modal window around one shared record, Chooser, which the input code also reads and
 * changes. RunFileChooser fills the record, creates the window and blocks in a modal loop, while
 * ChooserProc passes key, pointer and wheel messages to the input handlers. Those call back into
 * AcceptChooserName, ActivateChooserItem and FinishChooser. A chosen path is written to the
 * caller's buffer before the loop ends, and the code the loop ends with decides the result.
 * Entering a folder relists it, resets scrolling and selection, redraws and tells the observer.
 * Because the record is shared, only one chooser can be open at a time.
 */
#include "platform/rooms/chooser/file_chooser.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/rooms/boxes/edit_text.h"
#include "platform/rooms/boxes/message_box.h"
#include "platform/rooms/chooser/chooser_name.h"
#include "platform/rooms/chooser/directory_listing.h"
#include "platform/rooms/chooser/file_chooser_draw.h"
#include "platform/rooms/chooser/file_chooser_state.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/text_copy.h"
#include "platform/window_frame.h"

ChooserState Chooser;

namespace {

// Set once the window exists and cleared when the loop returns. While it is 0, ChooserProc and the
// query functions below do not rely on what Chooser holds.
int chooserOpen = 0;
void (*chooserObserver)(const ChooserView& view) = nullptr;

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// Only the top left corner is converted and the size is kept: with the client area at 100,80 on
// the screen, a field at client 88,50 lands at 188,130.
Rect ToScreen(const Rect& r) {
  const Point tl = WindowClientToScreen(Chooser.window, Point{r.left, r.top});
  return Rect{tl.x, tl.y, tl.x + r.right - r.left, tl.y + r.bottom - r.top};
}

// The view borrows the directory and name by pointer, but its rectangles are fixed at the time of
// the call, so it has to be filled again after the window moves.
void UpdateView() {
  ChooserView& v = Chooser.view;
  v.window = Chooser.window;
  v.directory = Chooser.directory;
  v.name = Chooser.name.text;
  v.focus = Chooser.focus;
  v.itemCount = Chooser.listing.count;
  v.nameField = ToScreen(Chooser.layout.nameField);
  v.okButton = ToScreen(Chooser.layout.okButton);
  v.cancelButton = ToScreen(Chooser.layout.cancelButton);
  v.list = ToScreen(Chooser.layout.list);
}

void Announce() {
  UpdateView();
  if (chooserObserver != nullptr) chooserObserver(Chooser.view);
}

// A box over the chooser naming path (UTF-8) in format's %s.
void Complain(const char* format, const char* path) {
  char text[PATH_MAX + 128];
  std::snprintf(text, sizeof text, format, path);
  ShowMessageBox(Chooser.window, text, OrEmpty(Chooser.request.title), BoxOk, IconExclamation,
                 ModalOwner);
}

// Lists path instead of the folder listed now; a folder that cannot be
// read is reported and the old one stays.
void EnterFolder(const char* path) {
  char real[PATH_MAX];
  // ListDirectory clears the listing even when it fails, which is why the other branch lists the
  // old folder again. realpath also resolves "..", so directory stays a plain full path as the
  // player goes up.
  if (realpath(path, real) != nullptr && ListDirectory(real, Chooser.pattern, &Chooser.listing)) {
    // Copied only after the listing succeeded, so directory keeps naming the folder shown. The
    // whole buffer is copied, so directory must hold at least PATH_MAX bytes.
    std::memcpy(Chooser.directory, real, sizeof real);
  } else {
    Complain("The folder \"%s\" cannot be opened.", path);
    ListDirectory(Chooser.directory, Chooser.pattern, &Chooser.listing);
  }
  // Positions in the old list mean nothing in the new one.
  Chooser.firstVisible = 0;
  Chooser.selected = -1;
  RedrawChooser();
  Announce();
}

void ChoosePath(const char* path) {
  // The terminator needs a byte as well: with outSize 10, a path of 9 bytes fits and one of 10
  // does not.
  if (static_cast<int>(std::strlen(path)) >= Chooser.outSize) {
    Chooser.out[0] = '\0';
    FinishChooser(ChooserEndTooLong);
    return;
  }
  std::memcpy(Chooser.out, path, std::strlen(path) + 1);
  FinishChooser(ChooserEndChosen);
}

// Centred on the desktop, kept on it when the desktop is the smaller.
Rect ChooserRect() {
  // The layout gives the client size, so the frame is added before centring. A window 446 wide on
  // a desktop 640 wide starts at (640 - 446) / 2 = 97. LayOutChooser must have run before this.
  const Rect in = WindowFrameInsets(WindowCaptioned);
  const int width = Chooser.layout.clientWidth + in.left + in.right;
  const int height = Chooser.layout.clientHeight + in.top + in.bottom;
  const int left = ScreenWidth() > width ? (ScreenWidth() - width) / 2 : 0;
  const int top = ScreenHeight() > height ? (ScreenHeight() - height) / 2 : 0;
  return Rect{left, top, left + width, top + height};
}

intptr_t ChooserProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  // While the window is being created chooserOpen is still 0, so messages arriving then get the
  // default handling.
  if (!chooserOpen || window != Chooser.window)
    return DefaultWindowProc(window, id, wParam, lParam);
  switch (id) {
    case MsgKeyDown:
      ChooserKey(static_cast<int>(wParam));
      return 0;
    case MsgChar:
      ChooserChar(static_cast<int>(wParam));
      return 0;
    case MsgLeftButtonDown:
      ChooserPress(MessagePoint(lParam));
      return 0;
    case MsgMouseMove:
      ChooserMove(MessagePoint(lParam));
      return 0;
    case MsgLeftButtonUp:
      ChooserRelease(MessagePoint(lParam));
      return 0;
    case MsgMouseWheel:
      ChooserWheel(static_cast<int>(wParam));
      return 0;
    case MsgClose:
      FinishChooser(ChooserEndCancelled);
      return 0;
    case MsgPaint:
      WindowBeginPaint(window);
      RedrawChooser();
      // The first paint comes once the loop runs and the owner is disabled.
      if (!Chooser.announced) Announce();
      Chooser.announced = 1;
      return 0;
    case MsgEraseBackground:
      return 1;  // the paint covers the whole client area
    case MsgDisplayChange:
      WindowMove(window, ChooserRect(), 0);
      RedrawChooser();
      UpdateView();  // where its fields are now
      return 0;
    default:
      return DefaultWindowProc(window, id, wParam, lParam);
  }
}

// The initial directory when it can be listed, else the working directory,
// else the root.
void ListFirstFolder(const char* wanted) {
  char real[PATH_MAX];
  if (wanted != nullptr && wanted[0] != '\0' && realpath(wanted, real) != nullptr &&
      ListDirectory(real, Chooser.pattern, &Chooser.listing)) {
    std::memcpy(Chooser.directory, real, sizeof real);
    return;
  }
  if (getcwd(real, sizeof real) == nullptr) std::strcpy(real, "/");
  std::memcpy(Chooser.directory, real, sizeof real);
  // The result is not checked: if this folder cannot be read either, the list holds ".." alone, or
  // nothing at the root, and the chooser still opens.
  ListDirectory(Chooser.directory, Chooser.pattern, &Chooser.listing);
}

void StartChooser(const ChooserRequest& request, char* out, int outSize) {
  // This copies pointers, not texts, so the caller's strings must last until RunFileChooser
  // returns.
  Chooser.request = request;
  Chooser.out = out;
  Chooser.outSize = outSize;
  const char* pattern = OrEmpty(request.pattern);
  // Set before the first folder is listed, because the listing filters by it.
  CopyTextCut(Chooser.pattern, ChooserPatternSize, pattern[0] != '\0' ? pattern : "*");
  ListFirstFolder(request.initialDirectory);
  Chooser.firstVisible = 0;
  Chooser.selected = -1;
  EditSetText(&Chooser.name, OrEmpty(request.initialName), 1);
  Chooser.focus = ChooserFocusName;
  Chooser.pressed = -1;
  Chooser.tracking = -1;
  // Row -1 matches no real row, so the first press cannot count as the second of a double click.
  Chooser.lastPress = ChooserListPress{0, -1, -1, 0};
  Chooser.announced = 0;
  LayOutChooser(&Chooser.layout);
}

PlatformWindow MakeWindow(PlatformWindow owner) {
  const WindowSpec spec{"#chooser",      OrEmpty(Chooser.request.title),
                        ChooserRect(),   ChooserProc,
                        WindowCaptioned, owner,
                        FaceColor};
  Chooser.window = WindowCreate(spec);
  return Chooser.window;
}

}  // namespace

void RedrawChooser() {
  Surface* client = WindowFramebuffer(Chooser.window);
  if (client == nullptr) return;
  const ChooserScene scene{Chooser.directory, OrEmpty(Chooser.request.filterLabel),
                           &Chooser.listing,  Chooser.firstVisible,
                           Chooser.selected,  &Chooser.name,
                           Chooser.focus,     Chooser.pressed};
  DrawChooser(*client, Chooser.layout, scene);
  PresentWindowRect(Chooser.window, Rect{0, 0, client->width, client->height});
}

// Clearing tracking makes later moves and releases do nothing, and keeps RunFileChooser from
// releasing the capture a second time. Callers go on running after this returns, so they should
// return soon and not start new work.
void FinishChooser(int code) {
  if (Chooser.tracking >= 0) SetPointerCapture(0);
  Chooser.tracking = -1;
  EndModalLoop(Chooser.window, code);
}

// OK, or Enter outside the list: takes the name field as a file, a folder
// to go to, or wildcards to list.
void AcceptChooserName() {
  ChooserName resolved;
  ResolveChooserName(Chooser.directory, Chooser.name.text,
                     OrEmpty(Chooser.request.defaultExtension), &resolved);
  switch (resolved.kind) {
    case NameFile:
      ChoosePath(resolved.path);
      break;
    case NameFolder:
      // The typed folder name has served its purpose; the field goes back to the wildcards in use.
      EditSetText(&Chooser.name, Chooser.pattern, 1);
      EnterFolder(resolved.path);
      break;
    case NamePattern:
      // The new pattern has to be in place before EnterFolder lists with it. It stays even if that
      // folder cannot be opened, and the old folder is then relisted with it.
      CopyTextCut(Chooser.pattern, ChooserPatternSize, resolved.pattern);
      EditSetText(&Chooser.name, Chooser.pattern, 1);
      EnterFolder(resolved.path);
      break;
    case NameNoFolder:
      Complain("The folder of \"%s\" does not exist.  Check the name and try again.",
               Chooser.name.text);
      break;
    case NameTooLong:
      Chooser.out[0] = '\0';
      FinishChooser(ChooserEndTooLong);
      break;
    default:
      break;
  }
}

// A folder is entered; a file is chosen as listed, without the default
// extension.
void ActivateChooserItem(int index) {
  // index must lie within the listing. EnterFolder rebuilds the listing, so entry must not be used
  // after that call; path is a separate buffer for the same reason.
  const ListingEntry& entry = Chooser.listing.entries[index];
  char path[PATH_MAX];
  if (!JoinPath(Chooser.directory, entry.name, path, sizeof path)) {
    Chooser.out[0] = '\0';
    FinishChooser(ChooserEndTooLong);
  } else if (entry.isFolder) {
    EnterFolder(path);
  } else {
    EditSetText(&Chooser.name, entry.name, 1);
    ChoosePath(path);
  }
}

int RunFileChooser(const ChooserRequest& request, char* out, int outSize) {
  if (out == nullptr || outSize <= 0) return ChooserCancelled;
  out[0] = '\0';
  // Checked before StartChooser, which would overwrite the state of a chooser already open.
  if (chooserOpen || !ScreenActive()) return ChooserCancelled;
  StartChooser(request, out, outSize);
  const PlatformWindow owner = WindowExists(request.owner) ? request.owner : 0;
  if (MakeWindow(owner) == 0) return ChooserCancelled;
  chooserOpen = 1;
  RedrawChooser();
  const int code = RunModalLoop(Chooser.window, owner, ModalOwner);
  chooserOpen = 0;
  // FinishChooser has already done this for the ends it handles; this covers a loop that ended
  // some other way during a button press.
  if (Chooser.tracking >= 0) SetPointerCapture(0);
  if (code == ChooserEndChosen) return ChooserChosen;
  out[0] = '\0';
  return code == ChooserEndTooLong ? ChooserTooLong : ChooserCancelled;
}

const ChooserView* OpenFileChooser() {
  if (!chooserOpen) return nullptr;
  // Refreshed on each call, since typing and focus changes do not update the view by themselves.
  UpdateView();
  return &Chooser.view;
}

int ChooserFindItem(const char* name) {
  if (!chooserOpen) return -1;
  for (int i = 0; i < Chooser.listing.count; ++i) {
    if (std::strcmp(Chooser.listing.entries[i].name, name) == 0) return i;
  }
  return -1;
}

Rect ChooserItemRect(int index) {
  // With firstVisible 5, entry 7 is in row 2, two row heights below the top of the rows.
  const int row = index - Chooser.firstVisible;
  if (!chooserOpen || index < 0 || index >= Chooser.listing.count || row < 0 ||
      row >= Chooser.layout.visibleRows) {
    return Rect{0, 0, 0, 0};
  }
  const Rect& rows = Chooser.layout.rows;
  const int top = rows.top + row * Chooser.layout.rowHeight;
  return ToScreen(Rect{rows.left, top, rows.right, top + Chooser.layout.rowHeight});
}

void SetFileChooserObserver(void (*observer)(const ChooserView& view)) {
  chooserObserver = observer;
}
