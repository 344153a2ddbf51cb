# Configures the embedding project with GoogleTest and Google Benchmark made unfindable, then
# compiles the README's program in it (its object only: the libraries are the suites' own).
#   -DSOURCE=<this folder> -DKEL_SOURCE=<the project's root> -DREADME=<README.md> -DWORK=<scratch folder>
include(${CMAKE_CURRENT_LIST_DIR}/../package/ReadmeProgram.cmake)
file(REMOVE_RECURSE ${WORK})
kel_readme_program(${README} ${WORK}/program.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G "Unix Makefiles" -DKEL_SOURCE_DIR=${KEL_SOURCE}
                        -DKEL_PROGRAM=${WORK}/program.cpp
                        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the embedding project failed:\n${out}")
endif()
execute_process(COMMAND make -C ${WORK} program.o RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "compiling the README's program in the embedding project failed:\n${out}")
endif()
