// The platform's windows, as far as drawing needs them. Each window keeps a
// framebuffer of its client area at the screen's depth; drawing writes it and
// then presents the changed rectangle, which shows at once.
#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

// Handle of a platform window; 0 is none.
using PlatformWindow = int;

// The client-area framebuffer of a window, or null for a window that does
// not exist.
Surface* WindowFramebuffer(PlatformWindow window);

// Composes the windows over rect (client coordinates of window) in z-order
// and shows the result on the screen now; no paint message is involved.
void PresentWindowRect(PlatformWindow window, const Rect& rect);
