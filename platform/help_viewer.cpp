/*
 * Shows one help document in a single window, with a list of topics or keywords, a scrollable page
 * and a history for going back. HelpShowContents finds the file, parses it into ViewerDocument and
 * has Open create the window; ViewerProc then passes messages to the handlers. These change the
 * shared Viewer state, often through GoTo, and Redraw paints the client area from it. The layout
 * and ViewerPage are derived from the document and the window size, so Relayout must run after the
 * topic or the size changes.
 */
#include "platform/help_viewer.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/data_folder.h"
#include "platform/help_viewer_state.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/text_copy.h"
#include "platform/window_frame.h"

// One set of globals serves one viewer, so a second document cannot be open beside the first.
HelpViewer Viewer;
HelpDocument ViewerDocument;
HelpPage ViewerPage;

namespace {

constexpr int PreferredWidth = 640;
constexpr int PreferredHeight = 440;
constexpr int ScreenRoom = 16;  // kept free around the viewer on a small screen
constexpr int WheelLines = 3;

HelpViewObserver observer = nullptr;
// Redraw draws with these rectangles and the pointer handlers hit-test against them, so they must
// match the current client size.
HelpViewLayout layout;
// The extra byte lets LoadDocument tell a file of exactly HelpMaxFileBytes from a longer one.
char fileBytes[HelpMaxFileBytes + 1];

void Redraw() {
  Surface* client = WindowFramebuffer(Viewer.window);
  if (client == nullptr) return;
  DrawHelpViewer(*client, layout);
  PresentWindowRect(Viewer.window, Rect{0, 0, client->width, client->height});
}

void Relayout() {
  Rect client{};
  WindowGetClientRect(Viewer.window, &client);
  LayOutHelpViewer(client.right, client.bottom, &layout);
  // The topic is laid out to the width of the page view, so the window layout has to come first.
  // The scroll position is fitted last, because another topic or width can leave the old one out
  // of range.
  LayOutHelpTopic(ViewerDocument, Viewer.topic, layout.pageView.right - layout.pageView.left,
                  &ViewerPage);
  Viewer.pageTop = ScrollBarClamp(HelpPageBar(layout), Viewer.pageTop);
}

// Keeps the selected row of the list shown within view.
void ShowSelectedRow() {
  const int tab = Viewer.tab;
  const ScrollBar bar = HelpListBar(layout);
  const int row = Viewer.selected[tab];
  if (row >= 0 && row < Viewer.listTop[tab]) Viewer.listTop[tab] = row;
  // A row below the view becomes its last visible row: with 10 rows visible from row 0, selecting
  // row 12 sets the top to 12 - 10 + 1 = 3, which shows rows 3 to 12. A selection of -1 means none
  // and moves nothing.
  if (row >= 0 && bar.visible > 0 && row >= Viewer.listTop[tab] + bar.visible) {
    Viewer.listTop[tab] = row - bar.visible + 1;
  }
  Viewer.listTop[tab] = ScrollBarClamp(HelpListBar(layout), Viewer.listTop[tab]);
}

// Shows topic from its top; the topic left is remembered for Back when
// remember is set.
void GoTo(int topic, int remember) {
  if (topic < 0 || topic >= ViewerDocument.topicCount) return;
  // Showing the current topic again adds no history entry, so Back does not appear to do nothing.
  if (remember && topic != Viewer.topic) {
    // A full history drops its oldest entry by moving the others down one place, which keeps the
    // newest last for GoBack.
    if (Viewer.historyCount == HelpHistorySize) {
      std::memmove(Viewer.history, Viewer.history + 1, sizeof Viewer.history - sizeof(int));
      --Viewer.historyCount;
    }
    Viewer.history[Viewer.historyCount++] = Viewer.topic;
  }
  Viewer.topic = topic;
  Viewer.pageTop = 0;
  // Rows of the contents list are topic numbers, so following a link or going back moves the
  // contents selection too, even while the index is shown.
  Viewer.selected[HelpTabContents] = topic;
  Relayout();
  ShowSelectedRow();
}

void GoBack() {
  if (Viewer.historyCount == 0) return;
  // The entry is taken off and shown without being remembered; otherwise two topics would keep
  // swapping places in the history.
  GoTo(Viewer.history[--Viewer.historyCount], 0);
}

// The row of the list shown becomes the selection, and its topic is shown.
void SelectRow(int row) {
  if (row < 0 || row >= HelpListRows()) return;
  const int tab = Viewer.tab;
  // A contents row is itself the topic number, while an index row has to be looked up in the
  // keywords.
  const int topic = tab == HelpTabContents ? row : ViewerDocument.keywords[row].topic;
  GoTo(topic, 1);
  // GoTo sets the contents selection alone, so an index row is recorded here, and the list is
  // brought to it afterwards.
  Viewer.selected[tab] = row;
  ShowSelectedRow();
}

void SetTab(int tab) {
  Viewer.tab = tab;
  Viewer.searchLength = 0;
  Viewer.search[0] = '\0';
  // The index starts with no selection (-1). Its first row is then marked without showing its
  // topic, so the page stays as it was.
  if (tab == HelpTabIndex && Viewer.selected[tab] < 0 && HelpListRows() > 0) {
    Viewer.selected[tab] = 0;
  }
  ShowSelectedRow();
}

void ScrollPage(int by) {
  Viewer.pageTop = ScrollBarClamp(HelpPageBar(layout), Viewer.pageTop + by);
}

void ScrollList(int by) {
  Viewer.listTop[Viewer.tab] = ScrollBarClamp(HelpListBar(layout), Viewer.listTop[Viewer.tab] + by);
}

// A page step keeps one line of the old view visible for continuity: with 16-pixel lines and a
// 300-pixel view it is 284. A view of two lines or less moves by a single line, so the step stays
// positive.
int PageStep() {
  const int view = layout.pageView.bottom - layout.pageView.top;
  return view > 2 * HelpLineHeight() ? view - HelpLineHeight() : HelpLineHeight();
}

void PressButton(int button) {
  if (button == HelpButtonContents) SetTab(HelpTabContents);
  if (button == HelpButtonIndex) SetTab(HelpTabIndex);
  if (button == HelpButtonBack) GoBack();
  if (button == HelpButtonClose) WindowDestroy(Viewer.window);
}

// The keys of the list: the selection moves and its topic shows.
void ListKey(int key) {
  const ScrollBar bar = HelpListBar(layout);
  // One row of the old view stays visible: 10 visible rows give a step of 9.
  const int page = bar.visible > 1 ? bar.visible - 1 : 1;
  const int row = Viewer.selected[Viewer.tab];
  const int last = HelpListRows() - 1;
  int to = row;
  if (key == KeyDown) to = row + 1;
  if (key == KeyUp) to = row - 1;
  if (key == KeyPageDown) to = row + page;
  if (key == KeyPageUp) to = row - page;
  if (key == KeyHome) to = 0;
  if (key == KeyEnd) to = last;
  // The order of these two limits matters for an empty list: last is -1, to ends at 0, and
  // SelectRow then refuses the row.
  if (to > last) to = last;
  if (to < 0) to = 0;
  if (to != row) SelectRow(to);
}

void PageKey(int key) {
  if (key == KeyDown) ScrollPage(HelpLineHeight());
  if (key == KeyUp) ScrollPage(-HelpLineHeight());
  if (key == KeyPageDown) ScrollPage(PageStep());
  if (key == KeyPageUp) ScrollPage(-PageStep());
  // Home and End move by the whole page height and leave it to the clamp in ScrollPage to stop at
  // the edge.
  if (key == KeyHome) ScrollPage(-ViewerPage.height);
  if (key == KeyEnd) ScrollPage(ViewerPage.height);
}

void OnKey(int key) {
  // Closing returns at once, since there is no window left for the Redraw at the end.
  if (key == KeyEscape) {
    WindowDestroy(Viewer.window);
    return;
  }
  if (key == KeyTab) {
    Viewer.focusPane = Viewer.focusPane == HelpPaneList ? HelpPanePage : HelpPaneList;
  } else if (key == KeyBackspace && Viewer.searchLength > 0) {
    // Backspace edits the typed search text while there is some, and goes back a topic only when
    // it is empty. The list is not searched again here.
    Viewer.search[--Viewer.searchLength] = '\0';
  } else if (key == KeyBackspace) {
    GoBack();
  } else if (Viewer.focusPane == HelpPaneList) {
    ListKey(key);
  } else {
    PageKey(key);
  }
  Redraw();
}

// Folds the ASCII letters only; other characters, accented ones included, are compared exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A text shorter than the prefix fails at its terminating zero, so the loop never reads past it.
// An empty prefix matches every text.
int StartsWithNoCase(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix) {
    if (Lower(*text) != Lower(*prefix)) return 0;
  }
  return 1;
}

// Typing in the index finds the first keyword that starts with what was
// typed.
void OnChar(int c) {
  // The last place in the buffer is kept for the terminating zero, so characters typed after it is
  // full are ignored.
  if (Viewer.tab != HelpTabIndex || Viewer.searchLength == HelpSearchSize - 1) return;
  Viewer.search[Viewer.searchLength++] = static_cast<char>(c);
  Viewer.search[Viewer.searchLength] = '\0';
  Viewer.focusPane = HelpPaneList;
  // With no match the selection and the page stay as they are, but the typed text is kept and
  // redrawn.
  for (int i = 0; i < ViewerDocument.keywordCount; ++i) {
    if (StartsWithNoCase(ViewerDocument.keywords[i].text, Viewer.search)) {
      SelectRow(i);
      break;
    }
  }
  Redraw();
}

void EndPointerHold() {
  // The capture is given up only when this window holds it, so that another window's capture
  // survives.
  if (PointerCapture() == Viewer.window) SetPointerCapture(0);
  // Buttons are numbered from 0, so -1 stands for none.
  Viewer.pressedButton = -1;
  Viewer.pressedInside = 0;
  Viewer.dragging = 0;
}

// A press on a scroll bar: one line or one page, or the thumb is held.
void PressBar(const ScrollBar& bar, Point p, int which) {
  const int part = ScrollBarPartAt(bar, p);
  // In which, 1 is the list, whose bar counts rows, and 2 is the page, whose bar counts pixels;
  // the steps are in the same units.
  const int line = which == 1 ? 1 : HelpLineHeight();
  const int page = which == 1 ? (bar.visible > 1 ? bar.visible - 1 : 1) : PageStep();
  int by = 0;
  if (part == ScrollLineUp) by = -line;
  if (part == ScrollLineDown) by = line;
  if (part == ScrollPageUp) by = -page;
  if (part == ScrollPageDown) by = page;
  if (which == 1) ScrollList(by);
  if (which == 2) ScrollPage(by);
  if (part == ScrollThumb) {
    Viewer.dragging = which;
    // Remembers how far below the thumb's top it was grabbed, so that it does not jump. Pressed at
    // y 130 with its top at 120, the offset is 10, and moving to y 150 asks for a top of 140.
    Viewer.dragOffset = p.y - ScrollBarThumb(bar).top;
    SetPointerCapture(Viewer.window);
  }
}

void OnPress(Point p) {
  for (int i = 0; i < HelpButtonCount; ++i) {
    if (!RectContains(layout.buttons[i], p)) continue;
    // A button acts on release, in OnRelease; the press just marks it and takes the capture, so
    // that a release outside the window is seen too.
    Viewer.pressedButton = i;
    Viewer.pressedInside = 1;
    SetPointerCapture(Viewer.window);
    Redraw();
    return;
  }
  const ScrollBar listBar = HelpListBar(layout);
  const ScrollBar pageBar = HelpPageBar(layout);
  if (RectContains(listBar.rect, p)) {
    PressBar(listBar, p, 1);
  } else if (RectContains(pageBar.rect, p)) {
    PressBar(pageBar, p, 2);
  } else if (RectContains(layout.listRows, p)) {
    Viewer.focusPane = HelpPaneList;
    // Turns the height of the press into a row: with row 5 at the top and rows 16 pixels high, a
    // press 50 pixels down gives 5 + 50 / 16 = 8. SelectRow refuses a press below the last row.
    SelectRow(Viewer.listTop[Viewer.tab] + (p.y - layout.listRows.top) / layout.rowHeight);
  } else if (RectContains(layout.pageView, p)) {
    Viewer.focusPane = HelpPanePage;
    // Links are found in page coordinates, so the part scrolled off above is added to y.
    const Point at{p.x - layout.pageView.left, p.y - layout.pageView.top + Viewer.pageTop};
    const int link = HelpLinkAt(ViewerPage, at);
    if (link >= 0) GoTo(link, 1);
  }
  Redraw();
}

void OnMove(Point p, int buttons) {
  if (!(buttons & ButtonLeft) && (Viewer.pressedButton >= 0 || Viewer.dragging)) {
    // The release went elsewhere: the hold is over.
    EndPointerHold();
  } else if (Viewer.pressedButton >= 0) {
    const int inside = RectContains(layout.buttons[Viewer.pressedButton], p);
    // Only crossing the button's edge changes its look, so other moves need no redraw.
    if (inside == Viewer.pressedInside) return;
    Viewer.pressedInside = inside;
  } else if (Viewer.dragging == 1) {
    const ScrollBar bar = HelpListBar(layout);
    Viewer.listTop[Viewer.tab] = ScrollBarPositionForThumb(bar, p.y - Viewer.dragOffset);
  } else if (Viewer.dragging == 2) {
    Viewer.pageTop = ScrollBarPositionForThumb(HelpPageBar(layout), p.y - Viewer.dragOffset);
  } else {
    return;
  }
  Redraw();
}

void OnRelease(Point p) {
  // The pressed button is read before EndPointerHold clears it, and the hold ends before the
  // button acts, because Close destroys the window.
  const int button = Viewer.pressedButton;
  const int inside = button >= 0 && RectContains(layout.buttons[button], p);
  EndPointerHold();
  if (inside) PressButton(button);
  // The button may have been Close, which leaves nothing to draw.
  if (WindowExists(Viewer.window)) Redraw();
}

void OnWheel(Point p, int notches) {
  if (RectContains(layout.listWell, p)) {
    // Notches are positive away from the user, so they are negated to scroll up: one notch is -3
    // rows here. Anywhere outside the list the wheel scrolls the page by as many lines, in pixels.
    ScrollList(-notches * WheelLines);
  } else {
    ScrollPage(-notches * WheelLines * HelpLineHeight());
  }
  Redraw();
}

// The viewer where a smaller screen has room for it, centred.
Rect ViewerRect() {
  int width = PreferredWidth;
  int height = PreferredHeight;
  // On a 640 by 480 screen the width is cut to 624 and the height stays 440, which puts the corner
  // at (8, 20).
  if (width > ScreenWidth() - ScreenRoom) width = ScreenWidth() - ScreenRoom;
  if (height > ScreenHeight() - ScreenRoom) height = ScreenHeight() - ScreenRoom;
  // A screen no larger than the margin would leave no size at all, so its full size is used.
  if (width < 1) width = ScreenWidth();
  if (height < 1) height = ScreenHeight();
  const int left = (ScreenWidth() - width) / 2;
  const int top = (ScreenHeight() - height) / 2;
  return Rect{left, top, left + width, top + height};
}

void OnDestroy() {
  EndPointerHold();
  // The window is cleared before the observer is told, so an observer that calls HelpWindow gets
  // 0.
  Viewer.window = 0;
  if (observer != nullptr) observer(0, ViewerDocument.title);
}

// A signed point of a pointer message: a capture may send points left of or
// above the window.
Point PointOf(intptr_t lParam) {
  int x = MessagePointX(lParam);
  int y = MessagePointY(lParam);
  // The coordinates arrive as unsigned 16-bit halves: 0xFFFB, which is 65531, becomes -5.
  if (x >= 0x8000) x -= 0x10000;
  if (y >= 0x8000) y -= 0x10000;
  return Point{x, y};
}

intptr_t ViewerProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  // Viewer.window is set after WindowCreate returns, so messages sent during the creation get the
  // default handling and do not touch stale state.
  if (window != Viewer.window) return DefaultWindowProc(window, id, wParam, lParam);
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
    case MsgLeftButtonUp:
      OnRelease(PointOf(lParam));
      return 0;
    case MsgMouseMove:
      OnMove(PointOf(lParam), static_cast<int>(wParam));
      return 0;
    case MsgMouseWheel:
      OnWheel(PointOf(lParam), static_cast<int>(wParam));
      return 0;
    case MsgKillFocus:
      // The release may never reach a window that has lost the focus, so a held button or thumb is
      // let go.
      EndPointerHold();
      Redraw();
      return 0;
    case MsgDisplayChange:
      // The rectangle is worked out again from the new screen size, and the new client size then
      // needs a fresh layout.
      WindowMove(window, ViewerRect(), 0);
      Relayout();
      Redraw();
      return 0;
    case MsgPaint:
      WindowBeginPaint(window);
      Redraw();
      return 0;
    case MsgEraseBackground:
      return 1;  // the paint covers the whole client area
    case MsgDestroy:
      OnDestroy();
      return 0;
    default:
      return DefaultWindowProc(window, id, wParam, lParam);
  }
}

void Report(PlatformWindow owner, const char* fileName, const char* what) {
  char text[320];
  std::snprintf(text, sizeof text, "The help file \"%s\" %s.", fileName, what);
  ShowMessageBox(WindowExists(owner) ? owner : 0, text, "Help", BoxOk, IconExclamation, ModalOwner);
}

// Reads the file into the viewer's document; 0 when it is damaged or
// cannot be read.
int LoadDocument(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return 0;
  const size_t size = std::fread(fileBytes, 1, sizeof fileBytes, file);
  const int failed = std::ferror(file);
  std::fclose(file);
  if (failed || size > HelpMaxFileBytes) return 0;
  return HelpParse(fileBytes, static_cast<int>(size), &ViewerDocument);
}

int Open(PlatformWindow owner, const char* fileName) {
  // Needs a loaded document, as the window takes its caption from it.
  const WindowSpec spec{
      "#help", ViewerDocument.title, ViewerRect(), ViewerProc, WindowCaptioned, owner, FaceColor};
  const PlatformWindow window = WindowCreate(spec);
  if (window == 0) return 0;
  // The state is reset as a whole, so no history, scroll position or search text of an earlier
  // document remains.
  Viewer = HelpViewer{};
  Viewer.window = window;
  Viewer.owner = owner;
  CopyTextCut(Viewer.fileName, sizeof Viewer.fileName, fileName);
  Viewer.selected[HelpTabIndex] = -1;
  Viewer.focusPane = HelpPanePage;
  Viewer.pressedButton = -1;
  // The window must already be in Viewer, because GoTo lays out to its client size. Nothing is
  // remembered, so Back has nowhere to go at first.
  GoTo(0, 0);
  Redraw();
  ShowWindowState(window, ShowNormal);
  if (observer != nullptr) observer(1, ViewerDocument.title);
  return 1;
}

}  // namespace

int HelpShowContents(PlatformWindow owner, const char* fileName) {
  if (fileName == nullptr || !ScreenActive()) return 0;
  // A file that is already open comes to the front and keeps its topic and scroll position; it is
  // not read again.
  if (WindowExists(Viewer.window) && std::strcmp(Viewer.fileName, fileName) == 0) {
    if (WindowIsMinimized(Viewer.window)) ShowWindowState(Viewer.window, ShowRestore);
    WindowBringToFront(Viewer.window);
    WindowSetFocus(Viewer.window);
    return 1;
  }
  // The old viewer closes before loading, because LoadDocument overwrites the document it draws
  // from and whose title OnDestroy reports. It stays closed if the new file then fails.
  HelpQuit();
  char path[PATH_MAX];
  if (!FindDataFile(fileName, path, sizeof path)) {
    Report(owner, fileName, "cannot be found");
    return 0;
  }
  if (!LoadDocument(path)) {
    Report(owner, fileName, "is damaged and cannot be shown");
    return 0;
  }
  return Open(WindowExists(owner) ? owner : 0, fileName);
}

void HelpQuit() {
  if (!WindowExists(Viewer.window)) return;
  // Hidden first, so that the focus goes nowhere: at exit the owner is
  // being destroyed and must not be handed it.
  ShowWindowState(Viewer.window, ShowHidden);
  WindowDestroy(Viewer.window);
}

PlatformWindow HelpWindow() { return WindowExists(Viewer.window) ? Viewer.window : 0; }

// Replaces the earlier observer, and null turns the reports off. A viewer that is already open is
// not reported again.
void HelpSetObserver(HelpViewObserver helpObserver) { observer = helpObserver; }
