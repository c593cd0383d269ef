#include "platform/modal_loop.h"

#include "platform/messages.h"

namespace {

struct ModalFrame {
  PlatformWindow window;
  int kind;
  int ended;
  int code;
};

constexpr int MaxModalDepth = 8;
ModalFrame frames[MaxModalDepth];
int depth = 0;

ModalFrame* FindFrame(PlatformWindow window) {
  for (int i = depth - 1; i >= 0; --i) {
    if (frames[i].window == window) return &frames[i];
  }
  return nullptr;
}

// Takes and dispatches one message for the loop of frame; returns 0 when the
// loop must end (frame->code then holds its result).
int PumpOne(ModalFrame* frame, int* closeSent) {
  Message m;
  const int got = GetMessageWait(&m);
  if (got == 0) {
    PostQuit(static_cast<int>(m.wParam));
    frame->code = -1;
    return 0;
  }
  if (got < 0) {
    // Nothing can answer the window any more: it gets its cancel once, then
    // the loop gives up.
    if (*closeSent) {
      frame->code = -1;
      return 0;
    }
    *closeSent = 1;
    SendWindowMessage(frame->window, MsgClose, 0, 0);
  } else {
    DispatchWindowMessage(m);
  }
  if (!frame->ended && !WindowExists(frame->window)) frame->code = -1;
  return !frame->ended && WindowExists(frame->window);
}

}  // namespace

int RunModalLoop(PlatformWindow window, PlatformWindow owner, int kind) {
  if (!WindowExists(window) || depth == MaxModalDepth) {
    WindowDestroy(window);
    return -1;
  }
  ModalFrame* frame = &frames[depth++];
  *frame = ModalFrame{window, kind, 0, -1};
  const int disabledOwner = owner != 0 && WindowIsEnabled(owner);
  if (disabledOwner) WindowEnable(owner, 0);
  ShowWindowState(window, ShowNormal);
  WindowSetFocus(window);
  int closeSent = 0;
  while (PumpOne(frame, &closeSent)) {
  }
  const int code = frame->code;
  --depth;
  // The owner is enabled again before the window goes, so that the focus
  // returns to it.
  if (disabledOwner) WindowEnable(owner, 1);
  WindowDestroy(window);
  return code;
}

void EndModalLoop(PlatformWindow window, int code) {
  ModalFrame* frame = FindFrame(window);
  if (frame == nullptr || frame->ended) return;
  frame->ended = 1;
  frame->code = code;
}

PlatformWindow SystemModalWindow() {
  for (int i = depth - 1; i >= 0; --i) {
    if (frames[i].kind == ModalSystem) return frames[i].window;
  }
  return 0;
}

int WindowInputBlocked(PlatformWindow window) {
  if (!WindowIsEnabled(window)) return 1;
  // A loop's window above the innermost system-modal one takes input too:
  // the window on top of the loops is never deaf.
  for (int i = depth - 1; i >= 0; --i) {
    if (frames[i].window == window) return 0;
    if (frames[i].kind == ModalSystem) return 1;
  }
  return 0;
}

void ModalLoopsReset() { depth = 0; }
