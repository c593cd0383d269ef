# Included by shell/CMakeLists.txt for the game's target in a page:
# tallowmere-poker.js and .wasm, with the page, its
# script (page/page.js, run before main), the fonts and the help file laid
# beside them in page/ of the build folder, which is what a web host serves.
set(page_dir ${PROJECT_BINARY_DIR}/page)
set(page_source ${PROJECT_SOURCE_DIR}/platform/backends/web/page)
set(POKER_FONT_DIR /usr/share/fonts CACHE PATH "Where the Debian font packages put their files")
set(page_fonts ${POKER_FONT_DIR}/opentype/kaushanscript/KaushanScript-Regular.otf)
foreach(family Sans Serif Mono)
  foreach(style Regular Bold Italic BoldItalic)
    list(APPEND page_fonts ${POKER_FONT_DIR}/truetype/liberation2/Liberation${family}-${style}.ttf)
  endforeach()
endforeach()

set_target_properties(tallowmere-poker PROPERTIES SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${page_dir})
# Modal loops nest a few deep, each with its windows' procedures on the
# stack: ASYNCIFY's saved stack is made room for them.
target_link_options(tallowmere-poker PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web -sINVOKE_RUN=0
  -sASYNCIFY_STACK_SIZE=262144 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_PageImportGame,_PageExportGame
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--pre-js ${page_source}/page.js")
set_property(TARGET tallowmere-poker APPEND PROPERTY LINK_DEPENDS ${page_source}/page.js)

add_custom_command(TARGET tallowmere-poker POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${page_source}/index.html ${page_dir}/
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/help/Dustmoor_se.HLP ${page_dir}/
  COMMAND ${CMAKE_COMMAND} -E copy ${page_fonts} ${page_dir}/fonts/
  VERBATIM)
