#include <gtest/gtest.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/surface.h"

namespace {

// The process's resident memory in bytes, from the kernel's count.
long ResidentBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  long size = 0;
  long resident = 0;
  if (f == nullptr) return -1;
  const int read = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

// Makes the heap's own threshold grow past a full-screen surface, as a
// freed block of its own that size does: later blocks would then stay in
// the heap after they are freed.
void RaiseHeapThreshold() {
  void* block = std::malloc(3 << 20);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, 3 << 20);
  std::free(block);
}

// The permissions of the mapping that holds address, as /proc/self/maps
// gives them ("rw-p"), or empty when nothing is mapped there.
std::string MappingAt(const void* address) {
  std::FILE* f = std::fopen("/proc/self/maps", "r");
  if (f == nullptr) return "";
  const auto at = reinterpret_cast<uintptr_t>(address);
  uintptr_t from = 0, to = 0;
  char permissions[5] = {};
  std::string found;
  while (std::fscanf(f, "%" SCNxPTR "-%" SCNxPTR " %4s%*[^\n]", &from, &to, permissions) == 3) {
    if (at >= from && at < to) found = permissions;
  }
  std::fclose(f);
  return found;
}

}  // namespace

TEST(PixelMemory, AWritePastAFullScreenSurfaceFaultsOnAPageWithNoAccess) {
  Surface s;
  ASSERT_EQ(SurfaceCreate(&s, 1024, 768, 24), 1);
  const size_t size = static_cast<size_t>(s.stride) * s.height;
  EXPECT_EQ(MappingAt(s.pixels + size - 1), "rw-p");
  EXPECT_EQ(MappingAt(s.pixels + size), "---p");
  SurfaceFree(&s);
}

TEST(PixelMemory, AFreedFullScreenSurfaceGoesBackToTheSystem) {
  RaiseHeapThreshold();
  Surface s;
  ASSERT_EQ(SurfaceCreate(&s, 1024, 768, 24), 1);
  std::memset(s.pixels, 0xff, static_cast<size_t>(s.stride) * s.height);
  const long drawn = ResidentBytes();
  SurfaceFree(&s);
  const long freed = ResidentBytes();
  ASSERT_GT(drawn, 0);
  EXPECT_GE(drawn - freed, 2L << 20) << "resident " << drawn << " then " << freed;
}

TEST(PixelMemory, ASurfaceMadeWhereAnotherWasFreedIsZero) {
  const int sides[][2] = {{1024, 768}, {300, 200}, {20, 10}};
  for (const auto& side : sides) {
    Surface s;
    ASSERT_EQ(SurfaceCreate(&s, side[0], side[1], 24), 1);
    const size_t size = static_cast<size_t>(s.stride) * s.height;
    std::memset(s.pixels, 0xff, size);
    SurfaceFree(&s);
    ASSERT_EQ(SurfaceCreate(&s, side[0], side[1], 24), 1);
    size_t nonZero = 0;
    for (size_t i = 0; i < size; ++i) nonZero += s.pixels[i] != 0;
    EXPECT_EQ(nonZero, 0u) << side[0] << "x" << side[1];
    SurfaceFree(&s);
  }
}
