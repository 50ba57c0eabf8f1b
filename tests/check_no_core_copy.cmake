# Checks that the window face's library holds no copy of the view core: the core's code is
# reached in libUI.so, so no function of the view core is defined in the window's library.
# Usage: cmake -DLIBRARY=<path> -P check_no_core_copy.cmake
execute_process(COMMAND nm -C --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "orvane::view::ViewCore::[^\n]*" copies "${listing}")
if(copies)
  message(FATAL_ERROR "${LIBRARY} holds its own view core: ${copies}")
endif()
execute_process(COMMAND nm -D -C --undefined-only ${LIBRARY} OUTPUT_VARIABLE needed)
if(NOT needed MATCHES "orvane::view::ViewCore::")
  message(FATAL_ERROR "${LIBRARY} does not reach the view core in libUI.so")
endif()
