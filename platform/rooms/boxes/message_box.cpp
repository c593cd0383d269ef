#include "platform/rooms/boxes/message_box.h"

#include <cstring>
#include <string>

#include "platform/rooms/boxes/box_backend.h"
#include "platform/rooms/boxes/message_box_draw.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/screen.h"
#include "platform/system_colors.h"
#include "platform/text_copy.h"
#include "platform/window_frame.h"

namespace {

// Boxes can open inside a box's loop (an error report from a paint beneath).
constexpr int MaxOpenBoxes = 4;
// The text runs no wider than this, nor wider than most of the desktop,
// unless it would not fit the desktop's height.
constexpr int UsualTextWidth = 420;

struct OpenBox {
  std::string text;  // what record.text points at
  BoxRecord record;
  BoxLayout layout;
  PlatformWindow window;
  int focused;    // button index
  int pressed;    // button index, -1 for none
  int announced;  // 1 once the backend was told the box is open
};

// The buttons of each BoxButtons, left to right; the first is the default.
const char* const ButtonLabels[][BoxMaxButtons] = {
    {"OK", nullptr, nullptr}, {"Yes", "No", nullptr}, {"Yes", "No", "Cancel"}};
const int ButtonCounts[] = {1, 2, 3};
static_assert(sizeof ButtonLabels / sizeof ButtonLabels[0] == BoxYesNoCancel + 1);
static_assert(sizeof ButtonCounts / sizeof ButtonCounts[0] == BoxYesNoCancel + 1);

OpenBox boxes[MaxOpenBoxes];
int openCount = 0;

OpenBox* FindBox(PlatformWindow window) {
  for (int i = openCount - 1; i >= 0; --i) {
    if (boxes[i].window == window) return &boxes[i];
  }
  return nullptr;
}

void SetButtons(BoxRecord* r) {
  r->buttonCount = ButtonCounts[r->buttons];
  for (int i = 0; i < BoxMaxButtons; ++i) r->buttonLabels[i] = ButtonLabels[r->buttons][i];
}

int AnswerOf(const char* label) {
  if (std::strcmp(label, "Yes") == 0) return AnswerYes;
  if (std::strcmp(label, "No") == 0) return AnswerNo;
  if (std::strcmp(label, "Cancel") == 0) return AnswerCancel;
  return AnswerOk;
}

void Redraw(OpenBox& box) {
  Surface* client = WindowFramebuffer(box.window);
  if (client == nullptr) return;
  DrawBox(*client, box.record, box.layout, box.focused, box.pressed);
  PresentWindowRect(box.window, Rect{0, 0, client->width, client->height});
}

void Answer(OpenBox& box, int answer) {
  box.record.answer = answer;
  EndModalLoop(box.window, answer);
}

// Escape answers Cancel where there is one, OK on an OK box; a Yes/No box
// ignores it.
void AnswerEscape(OpenBox& box) {
  if (box.record.buttons == BoxYesNoCancel) Answer(box, AnswerCancel);
  if (box.record.buttons == BoxOk) Answer(box, AnswerOk);
}

void AnswerButton(OpenBox& box, int index) {
  Answer(box, AnswerOf(box.record.buttonLabels[index]));
}

void OnKey(OpenBox& box, int key) {
  const int count = box.record.buttonCount;
  if (key == KeyEnter || key == KeySpace) {
    AnswerButton(box, box.focused);
  } else if (key == KeyEscape) {
    AnswerEscape(box);
  } else if ((key == 'Y' || key == 'N') && box.record.buttons != BoxOk) {
    Answer(box, key == 'Y' ? AnswerYes : AnswerNo);
  } else if (key == KeyTab || key == KeyRight || key == KeyDown) {
    box.focused = (box.focused + 1) % count;
    Redraw(box);
  } else if (key == KeyLeft || key == KeyUp) {
    box.focused = (box.focused + count - 1) % count;
    Redraw(box);
  }
}

int ButtonAt(const OpenBox& box, Point client) {
  for (int i = 0; i < box.record.buttonCount; ++i) {
    if (RectContains(box.layout.buttonRects[i], client)) return i;
  }
  return -1;
}

// A pressed button shows pressed while the pointer is over it and answers
// when the button is let go over it.
void OnPress(OpenBox& box, Point at) {
  const int index = ButtonAt(box, at);
  if (index < 0) return;
  box.focused = index;
  int inside = 1;
  box.pressed = index;
  Redraw(box);
  while (PrimaryButtonDown()) {
    const Point p = WindowScreenToClient(box.window, ReadPointerScreen());
    const int now = RectContains(box.layout.buttonRects[index], p);
    if (now == inside) continue;
    inside = now;
    box.pressed = inside ? index : -1;
    Redraw(box);
  }
  box.pressed = -1;
  Redraw(box);
  if (inside) AnswerButton(box, index);
}

// Closing without an answer happens only when input has run out: the box
// answers as Escape would, or with its default button.
void OnClose(OpenBox& box) {
  box.record.answeredByDefault = 1;
  if (box.record.buttons == BoxYesNo) {
    AnswerButton(box, 0);
  } else {
    AnswerEscape(box);
  }
}

void PlaceAgain(OpenBox& box);

intptr_t BoxProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  OpenBox* box = FindBox(window);
  if (box == nullptr) return DefaultWindowProc(window, id, wParam, lParam);
  switch (id) {
    case MsgKeyDown:
      OnKey(*box, static_cast<int>(wParam));
      return 0;
    case MsgLeftButtonDown:
      OnPress(*box, Point{MessagePointX(lParam), MessagePointY(lParam)});
      return 0;
    case MsgClose:
      OnClose(*box);
      return 0;
    case MsgPaint:
      WindowBeginPaint(window);
      Redraw(*box);
      // A box that start-up meets before its first picture must be seen.
      ScreenReleasePresents();
      // The first paint comes once the loop runs and the owner is disabled.
      if (!box->announced) BackendBoxOpened(box->record);
      box->announced = 1;
      return 0;
    case MsgEraseBackground:
      return 1;  // the paint covers the whole client area
    case MsgDisplayChange:
      PlaceAgain(*box);
      return 0;
    default:
      return DefaultWindowProc(window, id, wParam, lParam);
  }
}

Rect CentredRect(int width, int height) {
  const int left = (ScreenWidth() - width) / 2;
  const int top = (ScreenHeight() - height) / 2;
  return Rect{left, top, left + width, top + height};
}

// Lays the box out for the desktop as it is now; returns its outer
// rectangle, centred.
Rect LayOutOnDesktop(OpenBox& box) {
  int usualText = ScreenWidth() * 3 / 4 - 80;
  if (usualText > UsualTextWidth) usualText = UsualTextWidth;
  if (usualText < 40) usualText = 40;
  const Rect in = WindowFrameInsets(WindowCaptioned);
  LayOutBox(box.record, usualText, ScreenWidth() - in.left - in.right,
            ScreenHeight() - in.top - in.bottom, &box.layout);
  return CentredRect(box.layout.clientWidth + in.left + in.right,
                     box.layout.clientHeight + in.top + in.bottom);
}

// Records where the box and its buttons are on the screen.
void RecordPlace(OpenBox& box, const Rect& outer) {
  box.record.screenRect = outer;
  for (int i = 0; i < box.record.buttonCount; ++i) {
    const Rect& r = box.layout.buttonRects[i];
    const Point tl = WindowClientToScreen(box.window, Point{r.left, r.top});
    box.record.buttonRects[i] = Rect{tl.x, tl.y, tl.x + r.right - r.left, tl.y + r.bottom - r.top};
  }
}

// Fills in the box's record and layout and makes its window; 0 when it
// cannot be made.
PlatformWindow MakeBoxWindow(OpenBox& box, PlatformWindow owner) {
  const Rect outer = LayOutOnDesktop(box);
  const WindowSpec spec{"MessageBox", box.record.caption, outer, BoxProc, WindowCaptioned,
                        owner,        FaceColor};
  box.window = WindowCreate(spec);
  RecordPlace(box, outer);
  return box.window;
}

// A display change: laid out and placed again by the same rule.
void PlaceAgain(OpenBox& box) {
  const Rect outer = LayOutOnDesktop(box);
  WindowMove(box.window, outer, 0);
  RecordPlace(box, outer);
  Redraw(box);
}

}  // namespace

int ShowMessageBox(PlatformWindow owner, const char* text, const char* caption, int buttons,
                   int icon, int kind) {
  if (buttons < BoxOk || buttons > BoxYesNoCancel || openCount == MaxOpenBoxes) {
    return AnswerFailed;
  }
  OpenBox& box = boxes[openCount];
  box = OpenBox{};
  CopyTextCut(box.record.caption, BoxCaptionSize, caption);
  box.text = text != nullptr ? text : "";
  box.record.text = box.text.c_str();
  box.record.buttons = buttons;
  box.record.icon = icon;
  box.record.kind = kind;
  box.pressed = -1;
  SetButtons(&box.record);
  const PlatformWindow ownerWindow = WindowExists(owner) ? owner : 0;
  if (!ScreenActive() || MakeBoxWindow(box, ownerWindow) == 0) {
    // Recorded all the same, so that a report made with no desktop is seen.
    BackendBoxClosed(box.record);
    return AnswerFailed;
  }
  ++openCount;
  Redraw(box);
  const int code = RunModalLoop(box.window, ownerWindow, kind);
  box.record.answer = code > 0 ? code : AnswerFailed;
  BackendBoxClosed(box.record);
  --openCount;
  return box.record.answer;
}

const BoxRecord* OpenMessageBox() { return openCount > 0 ? &boxes[openCount - 1].record : nullptr; }
