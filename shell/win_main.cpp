#include "shell/win_main.h"

#include "platform/messages.h"
#include "services/main_window.h"
#include "shell/start_up.h"

// Every message is handled to completion before the next is taken; with
// nothing queued the loop waits for input instead of spinning.
static int RunMessageLoop() {
  Message message;
  for (;;) {
    const int got = GetMessageWait(&message);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got > 0) {
      DispatchWindowMessage(message);
    } else if (WindowExists(MainWindowHandle)) {
      // No input can ever arrive: the window is closed as from outside.
      SendWindowMessage(MainWindowHandle, MsgClose, 0, 0);
    } else {
      return 0;
    }
  }
}

int WinMain(int instance, int previousInstance, const char*, int showCommand) {
  if (previousInstance == 0 && InitApplication(instance) == 0) return 0;
  if (InitInstance(instance, showCommand) == 0) return 1;
  return RunMessageLoop();
}
