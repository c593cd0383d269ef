# The build-time tools of a cross build run on the build machine: a host
# build of this source tree with POKER_TOOLS_ONLY, made as an external
# project at every build (so that a changed generator is rebuilt), whose
# programs are imported under their own names.
include(ExternalProject)

set(POKER_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
set(host_tools make_sounds make_art make_menus make_dialogs pack_resources write_icon_file)
set(host_programs)
foreach(tool ${host_tools})
  list(APPEND host_programs ${POKER_HOST_TOOLS_DIR}/bin/${tool})
endforeach()

ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${POKER_HOST_TOOLS_DIR}
  CMAKE_ARGS -DPOKER_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${POKER_HOST_TOOLS_DIR}/bin
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${POKER_HOST_TOOLS_DIR}
                --target ${host_tools}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_programs}
  INSTALL_COMMAND ""
  TEST_COMMAND "")

foreach(tool ${host_tools})
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${POKER_HOST_TOOLS_DIR}/bin/${tool})
  add_dependencies(${tool} host_tools)
endforeach()
