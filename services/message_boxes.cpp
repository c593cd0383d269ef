/*
 * Each function here fixes the caption, buttons, icon and modality of one ShowMessageBox call, and
 * the two questions pass its result through AnswerCode so that callers handle three values instead
 * of button codes.
 */
#include "platform/rooms/boxes/message_box.h"
#include "platform/modal_loop.h"
#include "services/main_window.h"
#include "services/message_boxes.h"

void ShowErrorBox(const char* text) {
  // Passes 0 as the owner, so it does not depend on MainWindowHandle being set.
  ShowMessageBox(0, text, "Error...", BoxOk, IconExclamation, ModalSystem);
}

void ShowNotice(const char* text) {
  ShowMessageBox(MainWindowHandle, text, "Attention!", BoxOk, IconInformation, ModalOwner);
}

// 1 Yes, 0 No, -1 for Cancel, Escape or a box that could not be shown.
static int AnswerCode(int answer) {
  if (answer == AnswerYes) return 1;
  if (answer == AnswerNo) return 0;
  return -1;
}

int AskYesNoCancel(const char* text) {
  return AnswerCode(
      ShowMessageBox(0, text, "Attention...", BoxYesNoCancel, IconQuestion, ModalSystem));
}

int AskYesNo(const char* text) {
  return AnswerCode(ShowMessageBox(0, text, "Attention...", BoxYesNo, IconQuestion, ModalSystem));
}
