/*
 * Answers every request with AnswerFailed and reports no open box.
 */
#include "platform/message_box.h"

int ShowMessageBox(PlatformWindow, const char*, const char*, int, int, int) { return AnswerFailed; }

const BoxRecord* OpenMessageBox() { return nullptr; }
