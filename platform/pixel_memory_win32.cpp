// Windows' heap maps large blocks on their own and unmaps them when they
// are freed.
#include <cstdlib>

#include "platform/pixel_memory.h"

unsigned char* PixelMemoryAllocate(size_t size) {
  return static_cast<unsigned char*>(std::calloc(size, 1));
}

void PixelMemoryRelease(unsigned char* pixels, size_t) { std::free(pixels); }
