// Implements (platform/backend.h): BackendBoxOpened, BackendBoxClosed.
// The desktop shows message boxes as the core draws them, in the one
// window: a box that opens brings that window above other programs' where
// no window manager does, or the box would open unseen under them.
#include "platform/rooms/boxes/box_backend.h"
#include "platform/backends/sdl/state.h"

void BackendBoxOpened(const BoxRecord&) { SdlRaiseUnmanaged(SdlWindow()); }
void BackendBoxClosed(const BoxRecord&) {}
