# Compile options shared by every target of ours.
#   poker_options: the game's own code and its tests (warnings as errors,
#                  sanitizers when POKER_SANITIZE is on).
#   tool_options:  the build-time generators; they never run sanitized, since
#                  cairo and fontconfig keep caches that LeakSanitizer reports.
add_library(tool_options INTERFACE)
target_compile_options(tool_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Werror)
# GCC 12 at -O3 reports overlapping copies inside std::string's own
# concatenation that cannot happen (its bug 105651); later versions do not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tool_options INTERFACE -Wno-restrict)
endif()
target_include_directories(tool_options INTERFACE ${PROJECT_SOURCE_DIR})

add_library(poker_options INTERFACE)
target_link_libraries(poker_options INTERFACE tool_options)
if(POKER_FUZZ)
  # libFuzzer's coverage in every library; only the fuzz targets link its main.
  target_compile_options(poker_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
    -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/coverage_ignore.txt)
  target_link_options(poker_options INTERFACE -fsanitize=address,undefined)
elseif(POKER_SANITIZE)
  target_compile_options(poker_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(poker_options INTERFACE -fsanitize=address,undefined)
endif()

# A static library of the game from the given sources and the libraries it
# builds on: poker_library_from(name SOURCES a.cpp ... LIBS lib ...).
function(poker_library_from name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC poker_options ${arg_LIBS})
endfunction()

# Drops from the list in var the sources of the other system: a unit with a
# side for each system is NAME_posix.cpp and NAME_win32.cpp, the same
# functions in each.
# In a page (Emscripten) the POSIX side serves, but where a unit has a
# NAME_web.cpp, which stands in for its NAME_posix.cpp there.
function(poker_system_sources var)
  if(WIN32)
    list(FILTER ${var} EXCLUDE REGEX "_(posix|web)\\.cpp$")
  elseif(EMSCRIPTEN)
    list(FILTER ${var} EXCLUDE REGEX "_win32\\.cpp$")
    foreach(source ${${var}})
      if(source MATCHES "_web\\.cpp$")
        string(REGEX REPLACE "_web\\.cpp$" "_posix.cpp" posix ${source})
        list(REMOVE_ITEM ${var} ${posix})
      endif()
    endforeach()
  else()
    list(FILTER ${var} EXCLUDE REGEX "_(win32|web)\\.cpp$")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# A library of every .cpp in the calling folder (one side of each unit with
# a side per system); the arguments after the name are the libraries it
# builds on.
function(poker_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  poker_system_sources(sources)
  poker_library_from(${name} SOURCES ${sources} LIBS ${ARGN})
endfunction()

# Seconds any one test may take: a hang fails fast instead of stalling the run.
set(POKER_TEST_TIMEOUT 60)

include(GoogleTest)
if(NOT WIN32 AND NOT EMSCRIPTEN)
  find_package(GTest REQUIRED)
endif()
# The tests of tests/<folder> (platform/rooms/boxes makes platform_rooms_boxes_tests).
function(poker_test_suite folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${folder})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} platform_headless
                        GTest::gtest_main GTest::gmock poker_options)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT ${POKER_TEST_TIMEOUT}
                                  ENVIRONMENT "${POKER_TEST_ENVIRONMENT}")
endfunction()
