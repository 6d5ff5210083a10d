# ldd -r lists every symbol the dynamic loader could not resolve; there must be none.
execute_process(COMMAND ldd -r "${MODULE}" OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "ldd failed: ${_err}")
endif()
if("${_out}${_err}" MATCHES "undefined symbol|not found")
    message(FATAL_ERROR "unresolved dependencies in ${MODULE}:\n${_out}${_err}")
endif()
message(STATUS "${_out}")
