# Makes the man page from its template, with the keys from the faces' own tables.
# Usage: cmake -DKEYS=<orvane-keys> -DTEMPLATE=<in> -DOUTPUT=<page> -DVERSION=<v> -DMANAGER=<name>
#        -P generate_manual.cmake
foreach(face terminal window)
  execute_process(COMMAND ${KEYS} ${face} OUTPUT_VARIABLE rows RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${KEYS} ${face} failed")
  endif()
  string(TOUPPER ${face} name)
  string(STRIP "${rows}" ${name}_KEYS)
endforeach()
set(ORVANE_VERSION ${VERSION})
set(ORVANE_MANAGER_NAME ${MANAGER})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
