// The drawing target of one toolkit call: a bitmap's own context, or a
// context of a window made for the call and released at its end. Internal
// to the toolkit; callers validate ids first.
#pragma once

#include "platform/draw_context.h"
#include "platform/geometry.h"

// Not to be copied: context may point at windowContext inside it.
struct DrawTarget {
  DrawContext* context;       // null when the target has no context
  DrawContext windowContext;  // a window's context, made for this call
};

// Fills target with the context of id: below 5000 the bitmap slot's own
// (null for an id outside the table or a slot without one), else a new
// context of the window slot's window, kept in target itself (null when the
// window has no framebuffer).
void AcquireTarget(int id, DrawTarget* target);

// Ends the call: a window context presents changed (normalised, clipped to
// the window) and is dropped. Returns 0 when a window context could not be
// released because it was never obtained, else 1.
int ReleaseTarget(DrawTarget& target, const Rect& changed, int id);

// The colours of a context's 8-bit pixel values for the raster operations:
// the selected palette of a bitmap's context, null (the system palette) for a
// window's framebuffer.
const PaletteEntry* ContextColors(const DrawContext& context);
