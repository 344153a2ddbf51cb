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
    # GCC 12 optimising "literal" + std::string&& warns of an overlapping memcpy inside the
    # standard library's own insert, a false alarm of that compiler (optimised builds only); the
    # other warnings stay on.
    target_compile_options(${target} PRIVATE
      $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
  endforeach()
endfunction()
