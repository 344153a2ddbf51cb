# Configures the embedding project with GoogleTest and Google Benchmark made unfindable.
#   -DSOURCE=<this folder> -DKEL_SOURCE=<the project's root> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -DKEL_SOURCE_DIR=${KEL_SOURCE}
                        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the embedding project failed:\n${out}")
endif()
