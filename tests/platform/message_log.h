// A window procedure for tests that records every message it gets and then
// leaves it to the default handling.
#pragma once

#include <vector>

#include "platform/messages.h"
#include "platform/window.h"

struct LoggedMessage {
  PlatformWindow window;
  int id;
  intptr_t wParam;
  intptr_t lParam;
};

inline std::vector<LoggedMessage>& MessageLog() {
  static std::vector<LoggedMessage> log;
  return log;
}

inline intptr_t LoggingProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  MessageLog().push_back(LoggedMessage{window, id, wParam, lParam});
  return DefaultWindowProc(window, id, wParam, lParam);
}

// How many messages of that id the window got.
inline int CountLogged(PlatformWindow window, int id) {
  int n = 0;
  for (const LoggedMessage& m : MessageLog()) n += m.window == window && m.id == id;
  return n;
}

// A shown window with the logging procedure.
inline PlatformWindow OpenLoggedWindow(const Rect& r, int style = WindowPlain,
                                       const char* className = "logged", uint32_t background = 0) {
  const PlatformWindow w =
      WindowCreate(WindowSpec{className, "Logged", r, LoggingProc, style, 0, background});
  ShowWindowState(w, ShowNormal);
  return w;
}

// Dispatches every message there is now; returns how many.
inline int DispatchPending() {
  int n = 0;
  Message m;
  while (PeekMessageNow(&m)) {
    DispatchWindowMessage(m);
    ++n;
  }
  return n;
}
