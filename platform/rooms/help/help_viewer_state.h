// The help viewer's state and the places of its parts, shared by its window
// (help_viewer.cpp), its input (help_viewer_input.cpp) and its drawing
// (help_viewer_draw.cpp).
#pragma once

#include "platform/rooms/boxes/scroll_bar.h"
#include "platform/rooms/help/help_file.h"
#include "platform/rooms/help/help_layout.h"
#include "platform/window.h"

enum HelpButton : int {
  HelpButtonContents,
  HelpButtonIndex,
  HelpButtonBack,
  HelpButtonClose,
  HelpButtonCount,
};

enum HelpTab : int { HelpTabContents, HelpTabIndex };
enum HelpPane : int { HelpPaneList, HelpPanePage };

constexpr int HelpHistorySize = 32;
constexpr int HelpSearchSize = 32;

struct HelpViewLayout {
  Rect buttons[HelpButtonCount];  // client coordinates, like every rectangle here
  Rect listWell;
  Rect listRows;  // inside the well, left of its scroll bar
  Rect pageWell;
  Rect pageView;  // inside the well, left of its scroll bar
  int rowHeight;
};

struct HelpViewer {
  PlatformWindow window;  // 0 while closed
  PlatformWindow owner;
  char fileName[64];
  int tab;  // a HelpTab
  int topic;
  int selected[2];  // the selected row of each tab's list, -1 for none
  int listTop[2];   // the first row in view of each list
  int pageTop;      // pixels of the page above the view
  int focusPane;    // a HelpPane
  int history[HelpHistorySize];
  int historyCount;
  int pressedButton;  // a HelpButton held down, -1 for none
  int pressedInside;  // the pointer is still over it
  int dragging;       // the thumb held: 1 the list's, 2 the page's, 0 none
  int dragOffset;     // from the thumb's top to the pointer
  char search[HelpSearchSize];
  int searchLength;
};

// The viewer open now, its document, its page as laid out and the places
// of its parts.
extern HelpViewer Viewer;
extern HelpDocument ViewerDocument;
extern HelpPage ViewerPage;
extern HelpViewLayout ViewerLayout;

// Places the parts for a client area of that size.
void LayOutHelpViewer(int width, int height, HelpViewLayout* out);

// The scroll bars of the two lists and of the page, from the state.
ScrollBar HelpListBar(const HelpViewLayout& layout);
ScrollBar HelpPageBar(const HelpViewLayout& layout);

// Rows of the list of the tab shown.
int HelpListRows();

// Draws the whole client area.
void DrawHelpViewer(Surface& client, const HelpViewLayout& layout);

// Called by the viewer's window procedure (help_viewer_input.cpp): draws
// the viewer and shows it; lays out its parts and its page for the window's
// size; shows topic from its top, remembering the one left for Back when
// remember is set; ends a press held on a button or a thumb.
void HelpViewerRedraw();
void HelpViewerRelayout();
void HelpViewerGoTo(int topic, int remember);
void HelpViewerEndHold();

// The viewer's answers to a key, a typed character, a press, a move (with
// the buttons held), a release and a turn of the wheel, at client points.
void HelpViewerKey(int key);
void HelpViewerChar(int character);
void HelpViewerPress(Point p);
void HelpViewerMove(Point p, int buttons);
void HelpViewerRelease(Point p);
void HelpViewerWheel(Point p, int notches);
