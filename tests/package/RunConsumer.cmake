# Installs the build into a scratch prefix, moves the installed copy to another folder, builds
# the README's program against the moved copy with find_package and with pkg-config, and runs
# it: it must see the catalogs' titles. Then, with the moved copy's resources taken away, the
# program must say where it looked for them.
#   -DBUILD=<build tree> -DSOURCE=<consumer project> -DREADME=<README.md> -DWORK=<scratch folder>
#   -DFLAGS=<compiler flags> -DCXX=<compiler> -DVERSION=<the project's version> [-DPKG_CONFIG=<pkg-config program>]
include(${CMAKE_CURRENT_LIST_DIR}/ReadmeProgram.cmake)
file(REMOVE_RECURSE ${WORK})
kel_readme_program(${README} ${WORK}/consumer.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "installing the build failed")
endif()
file(RENAME ${WORK}/prefix ${WORK}/moved)
set(moved ${WORK}/moved)
# The version header says the package's version; the title is the catalog's.
set(expected "KELDuiPropTB ${VERSION}: DrwBold \"Bold\"; new text bold 1\n")

# Runs a built consumer with no KEL_RESOURCE_DIR; rc and output in the caller's variables.
function(run_consumer program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KEL_RESOURCE_DIR ${program}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -DCMAKE_PREFIX_PATH=${moved}
                        -DKEL_PROGRAM=${WORK}/consumer.cpp
                        "-DCMAKE_CXX_FLAGS=${FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${FLAGS}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the consumer failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the consumer failed:\n${out}")
endif()
run_consumer(${WORK}/build/kel_consumer)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "the consumer of the moved copy answered ${rc}: ${out}${err}")
endif()

# The same program through the pkg-config file, which finds its prefix from its own place.
if(PKG_CONFIG)
  set(ENV{PKG_CONFIG_PATH} ${moved}/lib/pkgconfig)
  foreach(what cflags libs detaildir modversion)
    set(option --${what})
    if(what STREQUAL detaildir)
      set(option --variable=detaildir)
    endif()
    execute_process(COMMAND ${PKG_CONFIG} ${option} KELDuiPropTB RESULT_VARIABLE rc OUTPUT_VARIABLE ${what}
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "pkg-config --${what} failed: ${err}")
    endif()
  endforeach()
  if(NOT modversion STREQUAL VERSION)
    message(FATAL_ERROR "the pkg-config file gives version ${modversion}")
  endif()
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  separate_arguments(flags UNIX_COMMAND "${FLAGS}")
  execute_process(COMMAND ${CXX} ${flags} ${cflags} -I${detaildir} ${WORK}/consumer.cpp ${libs}
                          -Wl,-rpath,${moved}/lib -o ${WORK}/kel_consumer_pc
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the consumer with pkg-config failed:\n${out}")
  endif()
  run_consumer(${WORK}/kel_consumer_pc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "the consumer built with pkg-config answered ${rc}: ${out}${err}")
  endif()
endif()

# Without its resources the moved copy says once where it looked, and still runs (titles fall
# back to identifiers).
file(RENAME ${moved}/share ${moved}/share.away)
run_consumer(${WORK}/build/kel_consumer)
string(REGEX MATCHALL "no resources found" told "${err}")
list(LENGTH told times)
if(NOT times EQUAL 1 OR NOT err MATCHES "${moved}/share/KELDuiPropTB/resources \\(beside the library\\)")
  message(FATAL_ERROR "without resources the consumer said (${rc}): ${err}")
endif()
