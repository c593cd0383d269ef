#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#include "platform/pixel_memory.h"

namespace {

// Smaller blocks come from the heap; larger ones, which the heap would keep
// resident after they are freed once its threshold has grown past them, are
// mapped on their own.
constexpr size_t OwnMappingFrom = 128 * 1024;
constexpr size_t HugePage = 2 * 1024 * 1024;
constexpr size_t Page = 4096;

size_t MappedLength(size_t size) { return (size + Page - 1) & ~(Page - 1); }

}  // namespace

unsigned char* PixelMemoryAllocate(size_t size) {
  if (size < OwnMappingFrom) return static_cast<unsigned char*>(std::calloc(size, 1));
  // Mapped a huge page longer than asked, then trimmed to start on a huge
  // page's boundary, so that the system can back it with huge pages. One
  // page after the end stays mapped with no access: a write past a surface
  // faults there, as the heap's checkers would have caught it, instead of
  // landing in the next mapping.
  const size_t length = MappedLength(size);
  void* mapped =
      mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const uintptr_t base = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t start = (base + HugePage - 1) & ~(HugePage - 1);
  const size_t head = start - base;
  if (head > 0) munmap(mapped, head);
  const uintptr_t guard = start + length;
  mprotect(reinterpret_cast<void*>(guard), Page, PROT_NONE);
  if (HugePage - head > Page) munmap(reinterpret_cast<void*>(guard + Page), HugePage - head - Page);
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<unsigned char*>(start);
}

void PixelMemoryRelease(unsigned char* pixels, size_t size) {
  if (size < OwnMappingFrom) {
    std::free(pixels);
  } else if (pixels != nullptr) {
    munmap(pixels, MappedLength(size) + Page);
  }
}
