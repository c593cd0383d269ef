// The keys of Windows turned into the program's key codes: the program's
// codes are the system's virtual keys, for the keys it knows.
#include "platform/input.h"
#include "platform/backends/win32/state.h"

namespace {

constexpr int Named[] = {
    KeyBackspace, KeyTab,  KeyEnter, KeyEscape, KeySpace, KeyPageUp, KeyPageDown, KeyEnd,
    KeyHome,      KeyLeft, KeyUp,    KeyRight,  KeyDown,  KeyDelete, KeyF1,
};

}  // namespace

int Win32KeyCode(WPARAM virtualKey) {
  const int key = static_cast<int>(virtualKey);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  for (const int code : Named) {
    if (code == key) return code;
  }
  return 0;
}
