/*
 * Defines the one shared handle, which is 0 from program load.
 */
#include "services/main_window.h"

PlatformWindow MainWindowHandle = 0;
