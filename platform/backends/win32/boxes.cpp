// Implements (platform/backend.h): BackendBoxOpened, BackendBoxClosed; replaces
// ShowMessageBox and OpenMessageBox.
// Message boxes on Windows are the system's own (MessageBoxW), with the
// caption, text, buttons and icon the program asks for. The box's answers
// are the system's button ids.
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/rooms/boxes/message_box.h"
#include "platform/modal_loop.h"
#include "platform/text_copy.h"
#include "platform/wide_text.h"
#include "platform/backends/win32/state.h"

namespace {

// The innermost box open now, for OpenMessageBox; answer stays AnswerFailed
// while it is open.
BoxRecord openBox;
int boxOpen = 0;

UINT ButtonFlags(int buttons) {
  if (buttons == BoxYesNo) return MB_YESNO;
  if (buttons == BoxYesNoCancel) return MB_YESNOCANCEL;
  return MB_OK;
}

UINT IconFlags(int icon) {
  if (icon == IconInformation) return MB_ICONINFORMATION;
  if (icon == IconQuestion) return MB_ICONQUESTION;
  return MB_ICONEXCLAMATION;
}

void Record(const char* text, const char* caption, int buttons, int icon, int kind) {
  std::memset(&openBox, 0, sizeof openBox);
  CopyTextCut(openBox.caption, sizeof openBox.caption, caption);
  openBox.text = text;
  openBox.buttons = buttons;
  openBox.icon = icon;
  openBox.kind = kind;
  openBox.answer = AnswerFailed;
}

// A system-modal box without an owner leaves the program's window enabled;
// the program still takes no input while one is open.
int AskSystem(HWND window, const wchar_t* text, const wchar_t* caption, UINT flags) {
  const int wasEnabled = window != nullptr && !EnableWindow(window, FALSE);
  const int answer = MessageBoxW(nullptr, text, caption, flags);
  if (wasEnabled) {
    EnableWindow(window, TRUE);
    SetForegroundWindow(window);
  }
  return answer;
}

}  // namespace

int ShowMessageBox(PlatformWindow owner, const char* text, const char* caption, int buttons,
                   int icon, int kind) {
  const BoxRecord outer = openBox;
  const int outerOpen = boxOpen;
  const UINT flags = ButtonFlags(buttons) | IconFlags(icon);
  Record(text, caption, buttons, icon, kind);
  boxOpen = 1;
  HWND window = Win32Window();
  const std::wstring wideText = WidenShown(text);
  const std::wstring wideCaption = WidenShown(caption);
  // A null caption is the system's "Error".
  const wchar_t* shownCaption = caption != nullptr ? wideCaption.c_str() : nullptr;
  const int answer =
      kind == ModalSystem
          ? AskSystem(window, wideText.c_str(), shownCaption, flags | MB_SYSTEMMODAL)
          : MessageBoxW(owner != 0 ? window : nullptr, wideText.c_str(), shownCaption, flags);
  openBox = outer;
  boxOpen = outerOpen;
  return answer;
}

const BoxRecord* OpenMessageBox() { return boxOpen ? &openBox : nullptr; }

// The drawn boxes are not part of this backend: nothing calls these.
void BackendBoxOpened(const BoxRecord&) {}
void BackendBoxClosed(const BoxRecord&) {}
