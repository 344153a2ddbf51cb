# Compiler warnings, given to each of this project's targets rather than to the whole directory,
# so that a project embedding this one keeps its own. KEL_WARNINGS_AS_ERRORS turns them into
# errors; the environment variable of the same name sets it at configure time (.ci/run does).
option(KEL_WARNINGS_AS_ERRORS "Turn compiler warnings into errors" OFF)
if(DEFINED ENV{KEL_WARNINGS_AS_ERRORS})
  set(KEL_WARNINGS_AS_ERRORS "$ENV{KEL_WARNINGS_AS_ERRORS}" CACHE BOOL "Turn compiler warnings into errors" FORCE)
endif()

function(kel_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${KEL_WARNINGS_AS_ERRORS}>:-Werror>)
  endforeach()
endfunction()
