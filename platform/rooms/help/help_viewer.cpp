#include "platform/rooms/help/help_viewer.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/rooms/boxes/message_box.h"
#include "platform/data_folder.h"
#include "platform/rooms/help/help_viewer_state.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/text_copy.h"
#include "platform/utf8_file.h"
#include "platform/window_frame.h"
#include "platform/text_encoding.h"

HelpViewer Viewer;
HelpDocument ViewerDocument;
HelpPage ViewerPage;
HelpViewLayout ViewerLayout;

namespace {

constexpr int PreferredWidth = 640;
constexpr int PreferredHeight = 440;
constexpr int ScreenRoom = 16;  // kept free around the viewer on a small screen

HelpViewObserver observer = nullptr;
char fileBytes[HelpMaxFileBytes + 1];

// The viewer where a smaller screen has room for it, centred.
Rect ViewerRect() {
  int width = PreferredWidth;
  int height = PreferredHeight;
  if (width > ScreenWidth() - ScreenRoom) width = ScreenWidth() - ScreenRoom;
  if (height > ScreenHeight() - ScreenRoom) height = ScreenHeight() - ScreenRoom;
  if (width < 1) width = ScreenWidth();
  if (height < 1) height = ScreenHeight();
  const int left = (ScreenWidth() - width) / 2;
  const int top = (ScreenHeight() - height) / 2;
  return Rect{left, top, left + width, top + height};
}

void OnDestroy() {
  HelpViewerEndHold();
  Viewer.window = 0;
  if (observer != nullptr) observer(0, ViewerDocument.title);
}

intptr_t ViewerProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  if (window != Viewer.window) return DefaultWindowProc(window, id, wParam, lParam);
  switch (id) {
    case MsgKeyDown:
      HelpViewerKey(static_cast<int>(wParam));
      return 0;
    case MsgChar:
      HelpViewerChar(static_cast<int>(wParam));
      return 0;
    case MsgLeftButtonDown:
      HelpViewerPress(MessagePoint(lParam));
      return 0;
    case MsgLeftButtonUp:
      HelpViewerRelease(MessagePoint(lParam));
      return 0;
    case MsgMouseMove:
      HelpViewerMove(MessagePoint(lParam), static_cast<int>(wParam));
      return 0;
    case MsgMouseWheel:
      HelpViewerWheel(MessagePoint(lParam), static_cast<int>(wParam));
      return 0;
    case MsgKillFocus:
      HelpViewerEndHold();
      HelpViewerRedraw();
      return 0;
    case MsgDisplayChange:
      WindowMove(window, ViewerRect(), 0);
      HelpViewerRelayout();
      HelpViewerRedraw();
      return 0;
    case MsgPaint:
      WindowBeginPaint(window);
      HelpViewerRedraw();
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
  std::FILE* file = OpenUtf8File(path, "rb");
  if (file == nullptr) return 0;
  const size_t size = std::fread(fileBytes, 1, sizeof fileBytes, file);
  const int failed = std::ferror(file);
  std::fclose(file);
  if (failed || size > HelpMaxFileBytes) return 0;
  return HelpParse(fileBytes, static_cast<int>(size), &ViewerDocument);
}

// The contents tab, nothing chosen in the index, and the first topic with
// the page to the keys, as the viewer opens; the page left is remembered.
void ShowContents() {
  Viewer.tab = HelpTabContents;
  Viewer.selected[HelpTabIndex] = -1;
  Viewer.listTop[HelpTabIndex] = 0;
  Viewer.search[0] = '\0';
  Viewer.searchLength = 0;
  Viewer.focusPane = HelpPanePage;
  HelpViewerGoTo(0, 1);
}

int Open(PlatformWindow owner, const char* fileName) {
  // The caption is drawn as UTF-8; the help file's title is Windows-1252.
  const std::string caption =
      Cp1252ToUtf8(ViewerDocument.title, static_cast<int>(sizeof ViewerDocument.title));
  const WindowSpec spec{"#help",         caption.c_str(), ViewerRect(), ViewerProc,
                        WindowCaptioned, owner,           FaceColor};
  const PlatformWindow window = WindowCreate(spec);
  if (window == 0) return 0;
  Viewer = HelpViewer{};
  Viewer.window = window;
  Viewer.owner = owner;
  CopyTextCut(Viewer.fileName, sizeof Viewer.fileName, fileName);
  Viewer.pressedButton = -1;
  ShowContents();
  HelpViewerRedraw();
  ShowWindowState(window, ShowNormal);
  if (observer != nullptr) observer(1, ViewerDocument.title);
  return 1;
}

}  // namespace

int HelpShowContents(PlatformWindow owner, const char* fileName) {
  if (fileName == nullptr || !ScreenActive()) return 0;
  if (WindowExists(Viewer.window) && std::strcmp(Viewer.fileName, fileName) == 0) {
    if (WindowIsMinimized(Viewer.window)) ShowWindowState(Viewer.window, ShowRestore);
    // Every request opens on the contents, whatever was read since; Back
    // leads to the page left.
    ShowContents();
    HelpViewerRedraw();
    WindowBringToFront(Viewer.window);
    WindowSetFocus(Viewer.window);
    return 1;
  }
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

void HelpSetObserver(HelpViewObserver helpObserver) { observer = helpObserver; }
