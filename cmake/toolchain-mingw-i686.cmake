# 32-bit Windows, the release build: cmake -DCMAKE_TOOLCHAIN_FILE=this file.
# Floating point in SSE2, as on 64-bit targets, not in the x87's 80-bit
# registers, whose extra precision comes and goes with the register
# allocation: the same sums then give the same bits on every build (every
# processor that runs current Windows has SSE2).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
