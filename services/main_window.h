// The main window's handle, which the services and every floor above them
// share.
#pragma once

#include "platform/window.h"

// The main window's platform handle; 0 until the main window exists.
extern PlatformWindow MainWindowHandle;
