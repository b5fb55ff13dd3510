# The set-up both preparation-tool smoke scripts share: a fresh folder holding the fixture picture,
# the paths of its numbers and palette files, and run(expected ARGS...), which runs the tool on the
# picture with its own preferences and fails unless it exits with expected (out and err are left
# set for the caller).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${FIXTURE} DESTINATION ${OUT})
get_filename_component(name ${FIXTURE} NAME_WE)
set(pic ${OUT}/${name}.svg)
set(numbers ${OUT}/${name}.numbers.json)
set(palette ${OUT}/${name}.palette.json)

function(run expected)
  execute_process(COMMAND ${TOOL} ${ARGN} --picture ${pic} --prefs ${OUT}/prefs/prefs.json
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "'${ARGN}' gave ${rc}, expected ${expected}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()
