// The memory that holds a surface's pixels, one side per system.
#pragma once

#include <cstddef>

// Called by SurfaceCreate: size bytes, every one 0, or null when memory is
// short. Where the system allows, a large block (a full-screen framebuffer,
// the table's picture) is a mapping of its own, in huge pages where the
// system has them: it costs a few page faults instead of hundreds when it
// is first drawn, and it goes back to the system when released.
unsigned char* PixelMemoryAllocate(size_t size);

// Called by SurfaceFree: gives back what PixelMemoryAllocate returned for
// the same size.
void PixelMemoryRelease(unsigned char* pixels, size_t size);
