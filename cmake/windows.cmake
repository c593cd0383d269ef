# The cross build for Windows (cmake/toolchain-mingw-i686.cmake and
# toolchain-mingw-x86_64.cmake): the tests' GoogleTest built from source with
# the cross compiler, and Wine to run the test programs.
enable_language(RC)

if(POKER_SANITIZE)
  message(FATAL_ERROR "MinGW-w64 has no sanitizers: configure Windows builds without POKER_SANITIZE")
endif()

# Debian packages no MinGW GoogleTest, only its sources (package googletest).
set(POKER_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${POKER_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()

# The tests run under Wine, in a prefix of their own that scripts/wine_prefix.sh
# makes before they run (its first start takes seconds and must not count
# against a test's timeout).
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(wine_loader wine64)
else()
  set(wine_loader wine)
endif()
find_program(POKER_WINE NAMES ${wine_loader} HINTS /usr/lib/wine)
set(POKER_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "The Wine prefix of the tests")
if(POKER_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${POKER_WINE_PREFIX} WINEDEBUG=-all
                                    ${POKER_WINE})
endif()

# What packaging/windows packs, into packages/ of the build folder.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(POKER_PACKAGE_NAME tallowmere-poker-${PROJECT_VERSION}-win64)
else()
  set(POKER_PACKAGE_NAME tallowmere-poker-${PROJECT_VERSION}-win32)
endif()
set(POKER_PACKAGES_DIR ${PROJECT_BINARY_DIR}/packages)
set(POKER_INSTALLER ${POKER_PACKAGES_DIR}/${POKER_PACKAGE_NAME}-setup.exe)
