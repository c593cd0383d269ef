// The backends' part of the message boxes: each backend's boxes.cpp defines
// these, and only the message boxes call them.
#pragma once

#include "platform/rooms/boxes/message_box.h"

// Called when a box opens (drawn, before its loop runs) and when it has been
// answered; a backend may record them.
void BackendBoxOpened(const BoxRecord& box);
void BackendBoxClosed(const BoxRecord& box);
