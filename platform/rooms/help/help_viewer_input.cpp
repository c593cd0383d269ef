// The help viewer's answers to keys, characters and the pointer, and the
// moves between topics they lead to.
#include <cstring>

#include "platform/rooms/help/help_viewer_state.h"
#include "platform/input.h"
#include "platform/window.h"
#include "platform/text_encoding.h"

namespace {

// Rows of the list, or text lines of the page, moved by one notch.
constexpr int WheelLines = 3;

// Keeps the selected row of the list shown within view.
void ShowSelectedRow() {
  const int tab = Viewer.tab;
  const ScrollBar bar = HelpListBar(ViewerLayout);
  const int row = Viewer.selected[tab];
  // Moves the list as little as it can: a row above the view becomes the first one shown, a row
  // below it the last. With 10 rows visible, top 0 and row 12 selected, the top becomes 3.
  if (row >= 0 && row < Viewer.listTop[tab]) Viewer.listTop[tab] = row;
  if (row >= 0 && bar.visible > 0 && row >= Viewer.listTop[tab] + bar.visible) {
    Viewer.listTop[tab] = row - bar.visible + 1;
  }
  // Reached with no row selected too, so the top is brought into range for the list's present
  // length.
  Viewer.listTop[tab] = ScrollBarClamp(HelpListBar(ViewerLayout), Viewer.listTop[tab]);
}

void GoBack() {
  if (Viewer.historyCount == 0) return;
  // Passes 0 so that the topic being left is not put in the history; otherwise Back pressed twice
  // would swing between two topics.
  HelpViewerGoTo(Viewer.history[--Viewer.historyCount], 0);
}

// The row of the list shown becomes the selection, and its topic is shown.
void SelectRow(int row) {
  if (row < 0 || row >= HelpListRows()) return;
  const int tab = Viewer.tab;
  const int topic = tab == HelpTabContents ? row : ViewerDocument.keywords[row].topic;
  // Sets the contents selection itself, whichever tab is shown. The index row is set afterwards
  // and shown by a second ShowSelectedRow, because the one inside HelpViewerGoTo still sees the
  // old index row.
  HelpViewerGoTo(topic, 1);
  Viewer.selected[tab] = row;
  ShowSelectedRow();
}

void SetTab(int tab) {
  // Set first, because HelpListRows and ShowSelectedRow below read the tab from the state.
  Viewer.tab = tab;
  Viewer.searchLength = 0;
  Viewer.search[0] = '\0';
  // Only the highlight is set; the page keeps its topic, as SelectRow is not called.
  if (tab == HelpTabIndex && Viewer.selected[tab] < 0 && HelpListRows() > 0) {
    Viewer.selected[tab] = 0;
  }
  ShowSelectedRow();
}

void ScrollPage(int by) {
  // by is in pixels, positive towards the end of the page. Callers may overshoot, since the result
  // is clamped.
  Viewer.pageTop = ScrollBarClamp(HelpPageBar(ViewerLayout), Viewer.pageTop + by);
}

void ScrollList(int by) {
  Viewer.listTop[Viewer.tab] =
      ScrollBarClamp(HelpListBar(ViewerLayout), Viewer.listTop[Viewer.tab] + by);
}

int PageStep() {
  const int view = ViewerLayout.pageView.bottom - ViewerLayout.pageView.top;
  // Keeps one line of the old view as a landmark: a view of 300 with lines of 16 steps by 284. A
  // view of two lines or less steps by one line, so the step does not shrink to nothing.
  return view > 2 * HelpLineHeight() ? view - HelpLineHeight() : HelpLineHeight();
}

void PressButton(int button) {
  if (button == HelpButtonContents) SetTab(HelpTabContents);
  if (button == HelpButtonIndex) SetTab(HelpTabIndex);
  if (button == HelpButtonBack) GoBack();
  // Takes the window away, so the caller has to check that it still exists before drawing.
  if (button == HelpButtonClose) WindowDestroy(Viewer.window);
}

// The keys of the list: the selection moves and its topic shows.
void ListKey(int key) {
  const ScrollBar bar = HelpListBar(ViewerLayout);
  // One row less than a full view, so that a row stays in sight, but at least one.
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
  // In an empty list last is -1, so the two limits in this order end at 0, which SelectRow then
  // refuses.
  if (to > last) to = last;
  if (to < 0) to = 0;
  // Without this test, Up on the first row would show its topic again and throw the page back to
  // its top.
  if (to != row) SelectRow(to);
}

void PageKey(int key) {
  if (key == KeyDown) ScrollPage(HelpLineHeight());
  if (key == KeyUp) ScrollPage(-HelpLineHeight());
  if (key == KeyPageDown) ScrollPage(PageStep());
  if (key == KeyPageUp) ScrollPage(-PageStep());
  // Home and End ask for the whole height of the page and leave it to the clamp in ScrollPage to
  // stop at the edge.
  if (key == KeyHome) ScrollPage(-ViewerPage.height);
  if (key == KeyEnd) ScrollPage(ViewerPage.height);
}

// A press on a scroll bar: one line or one page, or the thumb is held.
void PressBar(const ScrollBar& bar, Point p, int which) {
  const int part = ScrollBarPartAt(bar, p);
  // which is 1 for the list, whose steps are rows, and 2 for the page, whose steps are pixels; the
  // same values go into Viewer.dragging.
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
    // Keeps the thumb from jumping to the pointer. A press at 58 on a thumb whose top is 50 stores
    // 8, and a move to 70 then asks for a top of 62.
    Viewer.dragOffset = p.y - ScrollBarThumb(bar).top;
    SetPointerCapture(Viewer.window);
  }
}

}  // namespace

void HelpViewerRedraw() {
  Surface* client = WindowFramebuffer(Viewer.window);
  if (client == nullptr) return;
  DrawHelpViewer(*client, ViewerLayout);
  PresentWindowRect(Viewer.window, Rect{0, 0, client->width, client->height});
}

void HelpViewerRelayout() {
  Rect client{};
  WindowGetClientRect(Viewer.window, &client);
  // The order matters: the view's width comes from the layout, the page is wrapped to that width,
  // and the clamp of pageTop needs the new page height.
  LayOutHelpViewer(client.right, client.bottom, &ViewerLayout);
  LayOutHelpTopic(ViewerDocument, Viewer.topic,
                  ViewerLayout.pageView.right - ViewerLayout.pageView.left, &ViewerPage);
  Viewer.pageTop = ScrollBarClamp(HelpPageBar(ViewerLayout), Viewer.pageTop);
}

void HelpViewerGoTo(int topic, int remember) {
  if (topic < 0 || topic >= ViewerDocument.topicCount) return;
  // Showing the current topic again adds nothing to the history, so Back does not seem to do
  // nothing.
  if (remember && topic != Viewer.topic) {
    if (Viewer.historyCount == HelpHistorySize) {
      // A full history drops its oldest entry: the 31 newer ones move down a place and the topic
      // being left goes in at index 31.
      std::memmove(Viewer.history, Viewer.history + 1, sizeof Viewer.history - sizeof(int));
      --Viewer.historyCount;
    }
    Viewer.history[Viewer.historyCount++] = Viewer.topic;
  }
  Viewer.topic = topic;
  Viewer.pageTop = 0;
  Viewer.selected[HelpTabContents] = topic;
  // Comes after the topic is set, because the page is wrapped for Viewer.topic.
  HelpViewerRelayout();
  ShowSelectedRow();
}

void HelpViewerKey(int key) {
  if (key == KeyEscape) {
    WindowDestroy(Viewer.window);
    // Returns at once, as the redraw at the end would need the window just destroyed.
    return;
  }
  if (key == KeyTab) {
    Viewer.focusPane = Viewer.focusPane == HelpPaneList ? HelpPanePage : HelpPaneList;
  } else if (key == KeyBackspace && Viewer.searchLength > 0) {
    Viewer.search[--Viewer.searchLength] = '\0';
  } else if (key == KeyBackspace) {
    GoBack();
  } else if (Viewer.focusPane == HelpPaneList) {
    ListKey(key);
  } else {
    PageKey(key);
  }
  HelpViewerRedraw();
}

// Typing in the index finds the first keyword that starts with what was
// typed.
void HelpViewerChar(int character) {
  // The keywords are the help file's Windows-1252.
  const int c = Cp1252Code(static_cast<uint32_t>(character));
  // One place stays free for the terminator, and a character with no Windows-1252 code is ignored.
  if (Viewer.tab != HelpTabIndex || Viewer.searchLength == HelpSearchSize - 1 || c < 0) return;
  Viewer.search[Viewer.searchLength++] = static_cast<char>(c);
  Viewer.search[Viewer.searchLength] = '\0';
  Viewer.focusPane = HelpPaneList;
  for (int i = 0; i < ViewerDocument.keywordCount; ++i) {
    // When no keyword matches, the selection stays where it is and the letter is kept in the
    // search text.
    if (HelpStartsWithNoCase(ViewerDocument.keywords[i].text, Viewer.search)) {
      SelectRow(i);
      break;
    }
  }
  HelpViewerRedraw();
}

void HelpViewerEndHold() {
  // Gives up the capture only when the viewer holds it, so that another window's capture is left
  // alone.
  if (PointerCapture() == Viewer.window) SetPointerCapture(0);
  Viewer.pressedButton = -1;
  Viewer.pressedInside = 0;
  Viewer.dragging = 0;
}

void HelpViewerPress(Point p) {
  for (int i = 0; i < HelpButtonCount; ++i) {
    if (!RectContains(ViewerLayout.buttons[i], p)) continue;
    Viewer.pressedButton = i;
    // The press only marks the button; it acts in HelpViewerRelease, and only if the pointer is
    // still over it.
    Viewer.pressedInside = 1;
    SetPointerCapture(Viewer.window);
    HelpViewerRedraw();
    return;
  }
  const ScrollBar listBar = HelpListBar(ViewerLayout);
  const ScrollBar pageBar = HelpPageBar(ViewerLayout);
  if (RectContains(listBar.rect, p)) {
    PressBar(listBar, p, 1);
  } else if (RectContains(pageBar.rect, p)) {
    PressBar(pageBar, p, 2);
  } else if (RectContains(ViewerLayout.listRows, p)) {
    Viewer.focusPane = HelpPaneList;
    // With the rows starting at 100, 15 pixels high and listTop 4, a press at 131 gives 4 + 31 /
    // 15 = 6. SelectRow refuses a press below the last row.
    SelectRow(Viewer.listTop[Viewer.tab] +
              (p.y - ViewerLayout.listRows.top) / ViewerLayout.rowHeight);
  } else if (RectContains(ViewerLayout.pageView, p)) {
    Viewer.focusPane = HelpPanePage;
    // Links are looked up in page coordinates, hence pageTop is added to the view position.
    const Point at{p.x - ViewerLayout.pageView.left,
                   p.y - ViewerLayout.pageView.top + Viewer.pageTop};
    const int link = HelpLinkAt(ViewerPage, at);
    if (link >= 0) HelpViewerGoTo(link, 1);
  }
  HelpViewerRedraw();
}

void HelpViewerMove(Point p, int buttons) {
  if (!(buttons & ButtonLeft) && (Viewer.pressedButton >= 0 || Viewer.dragging)) {
    // The release went elsewhere: the hold is over.
    HelpViewerEndHold();
  } else if (Viewer.pressedButton >= 0) {
    const int inside = RectContains(ViewerLayout.buttons[Viewer.pressedButton], p);
    // Redraws only when the pointer crosses the button's edge, not at each move.
    if (inside == Viewer.pressedInside) return;
    Viewer.pressedInside = inside;
  } else if (Viewer.dragging == 1) {
    const ScrollBar bar = HelpListBar(ViewerLayout);
    Viewer.listTop[Viewer.tab] = ScrollBarPositionForThumb(bar, p.y - Viewer.dragOffset);
  } else if (Viewer.dragging == 2) {
    Viewer.pageTop = ScrollBarPositionForThumb(HelpPageBar(ViewerLayout), p.y - Viewer.dragOffset);
  } else {
    return;
  }
  HelpViewerRedraw();
}

void HelpViewerRelease(Point p) {
  // Both values are taken before HelpViewerEndHold clears pressedButton. The hold ends before the
  // button acts, because Close destroys the window that has the capture.
  const int button = Viewer.pressedButton;
  const int inside = button >= 0 && RectContains(ViewerLayout.buttons[button], p);
  HelpViewerEndHold();
  if (inside) PressButton(button);
  if (WindowExists(Viewer.window)) HelpViewerRedraw();
}

void HelpViewerWheel(Point p, int notches) {
  // The pointer's place decides, not the focus: over the list's well the list scrolls, elsewhere
  // the page. Positive notches scroll towards the top.
  if (RectContains(ViewerLayout.listWell, p)) {
    ScrollList(-notches * WheelLines);
  } else {
    ScrollPage(-notches * WheelLines * HelpLineHeight());
  }
  HelpViewerRedraw();
}
