# The shared library exports its public surface and hides its internal classes.
#   -DLIBRARY=<shared library> -DNM=<nm program>
execute_process(COMMAND ${NM} -DC --defined-only ${LIBRARY} RESULT_VARIABLE rc OUTPUT_VARIABLE symbols ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed: ${err}")
endif()
# Public: a service, a header class, a free function.
foreach(expected "KELDrwPropTbServices::CreatePropHeader" "KELDrwCheckButtonHeader::" "MgnLengthUnitToMKS()")
  string(FIND "${symbols}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the library does not export ${expected}")
  endif()
endforeach()
# Internal: the manager's implementation and its helpers.
foreach(hidden "KELDrwPropTbManagerImpl::" "KELDrwCmdHeaderManager::" "KELDrwEditionPanel::" "KELDrwListDiagnostics")
  string(FIND "${symbols}" "${hidden}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the library exports its internal ${hidden}")
  endif()
endforeach()
