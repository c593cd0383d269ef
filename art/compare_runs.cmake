# Runs make_art twice into two folders and fails unless both runs wrote the
# same files with the same bytes.
#   cmake -DMAKE_ART=path -DOUT=folder -P compare_runs.cmake
foreach(run first second)
  file(REMOVE_RECURSE ${OUT}/${run})
  execute_process(COMMAND ${MAKE_ART} ${OUT}/${run} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_art ${OUT}/${run} failed: ${status}")
  endif()
endforeach()
file(GLOB first RELATIVE ${OUT}/first ${OUT}/first/*)
file(GLOB second RELATIVE ${OUT}/second ${OUT}/second/*)
list(LENGTH first count)
if(count LESS 50 OR NOT first STREQUAL second)
  message(FATAL_ERROR "the two runs wrote different files: ${first} / ${second}")
endif()
foreach(name ${first})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/first/${name}
                          ${OUT}/second/${name} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${name} differs between two runs")
  endif()
endforeach()
message(STATUS "${count} files, the same bytes in both runs")
