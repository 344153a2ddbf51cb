# Runs the session runner on a script (or the built-in tour) and compares its output with the
# expected transcript; on a difference it prints a unified diff and fails.
#   -DRUNNER=<kel-session> -DSCRIPT=<file or empty> -DEXPECTED=<file> -DACTUAL=<file>
#   -DSETTINGS=<folder> [-DARGS=...]
# Every run starts from an empty settings folder, so that preferences saved by an earlier run
# cannot change the transcript.
file(REMOVE_RECURSE ${SETTINGS})
file(MAKE_DIRECTORY ${SETTINGS})
set(ENV{KEL_SETTINGS_DIR} ${SETTINGS})
if(SCRIPT)
  execute_process(COMMAND ${RUNNER} ${ARGS} ${SCRIPT} OUTPUT_FILE ${ACTUAL} ERROR_VARIABLE errors RESULT_VARIABLE rc)
else()
  execute_process(COMMAND ${RUNNER} ${ARGS} OUTPUT_FILE ${ACTUAL} ERROR_VARIABLE errors RESULT_VARIABLE rc)
endif()
file(APPEND ${ACTUAL} "${errors}")
file(APPEND ${ACTUAL} "exit status: ${rc}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${EXPECTED} ${ACTUAL} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE delta)
    message("${delta}")
  endif()
  message(FATAL_ERROR "transcript differs from ${EXPECTED} (actual output in ${ACTUAL})")
endif()
