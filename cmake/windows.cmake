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

# poker_delay_import(NAME DLL FUNCTION:BYTES...): an interface library NAME
# through which DLL is loaded at the first call of one of its FUNCTIONs
# instead of at start. BYTES are the function's argument bytes, which the
# 32-bit names carry. dlltool makes the delay-load import library; it runs in
# the build folder with bare names, as it names its symbols after the
# output's path, which stays out of the program that way.
find_program(POKER_DLLTOOL NAMES ${MINGW_TRIPLE}-dlltool REQUIRED)
function(poker_delay_import name dll)
  set(def "LIBRARY ${dll}.dll\nEXPORTS\n")
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" parts ${entry})
    list(GET parts 0 function)
    list(GET parts 1 bytes)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
      string(APPEND def "${function}@${bytes}\n")
    else()
      string(APPEND def "${function}\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${dll}_delay.def CONTENT "${def}")
  set(lib ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}_delay.a)
  add_custom_command(OUTPUT ${lib}
                     COMMAND ${POKER_DLLTOOL} --kill-at --input-def ${dll}_delay.def
                             --dllname ${dll}.dll --output-delaylib lib${dll}_delay.a
                     WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                     DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${dll}_delay.def VERBATIM)
  add_custom_target(${name}_lib DEPENDS ${lib})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_lib)
  target_link_libraries(${name} INTERFACE ${lib} delayimp)
endfunction()
