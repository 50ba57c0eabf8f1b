# Makes the man page from its template, with the keys from the faces' own tables and the
# how-to-play text the game shows.
# Usage: cmake -DKEYS=<orvane-keys> -DTEMPLATE=<in> -DOUTPUT=<page> -DVERSION=<v> -DMANAGER=<name>
#        -P generate_manual.cmake
foreach(part terminal window how-to-play)
  execute_process(COMMAND ${KEYS} ${part} OUTPUT_VARIABLE rows RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${KEYS} ${part} failed")
  endif()
  string(TOUPPER ${part} name)
  string(REPLACE "-" "_" name ${name})
  string(STRIP "${rows}" ${name}_KEYS)
endforeach()
set(HOW_TO_PLAY ${HOW_TO_PLAY_KEYS})
set(ORVANE_VERSION ${VERSION})
set(ORVANE_MANAGER_NAME ${MANAGER})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
