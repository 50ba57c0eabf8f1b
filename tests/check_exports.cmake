# Checks that a shared library exports exactly the expected names, besides any C++ names that
# match the shared patterns (globs on the demangled names, as in the library's version script).
# Usage: cmake -DLIBRARY=<path> -DEXPECTED="A;B;C" [-DSHARED_CXX="ns::*;..."] -P check_exports.cmake
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY} OUTPUT_VARIABLE listing
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
# The names alone, one a line; the demangled ones may hold spaces, brackets and semicolons.
string(REGEX REPLACE "(^|\n)[0-9a-fA-F]* *[A-Za-z] +" "\\1" listing "${listing}")
set(shared 0)
foreach(pattern IN LISTS SHARED_CXX)
  string(REPLACE "*" "[^\n]*" pattern "${pattern}")
  string(REGEX MATCHALL "(^|\n)${pattern}" matches "${listing}")
  list(LENGTH matches count)
  math(EXPR shared "${shared} + ${count}")
  string(REGEX REPLACE "(^|\n)${pattern}" "" listing "${listing}")
endforeach()
string(REGEX MATCHALL "[^\n]+" exported "${listing}")
list(SORT exported)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports [${exported}], expected exactly [${expected}]")
endif()
message(STATUS "${LIBRARY} exports exactly: ${exported}, and ${shared} shared C++ names")
