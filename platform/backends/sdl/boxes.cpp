// Implements (platform/backend.h): BackendBoxOpened, BackendBoxClosed.
// The desktop shows message boxes as the core draws them; nothing to record.
#include "platform/rooms/boxes/box_backend.h"

void BackendBoxOpened(const BoxRecord&) {}
void BackendBoxClosed(const BoxRecord&) {}
