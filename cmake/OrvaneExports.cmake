# The C interfaces of the two libraries, each name with its ordinal: the one list from which the
# Linux version scripts, the Windows .def files (with names, and by ordinal only for the
# program's imports) and the tests' expected export lists are all made. The program binds the
# first seven of the engine and the first four of the view when it loads; SetPlay,
# SetMaxMemory, ReviewPosition, UIAttachPlay, UIAttachMaxMemory and UIAttachReview are Orvane's
# own additions, which it looks up at run time and may find missing.
set(ORVANE_EXPORTS_Player Initialize@1 Go@2 Back@3 GetBestPos@4 IsWin@5 SetClass@6 GetClass@7 SetPlay@8
                          SetMaxMemory@9 ReviewPosition@10)
set(ORVANE_EXPORTS_UI UIAttach@1 UIShowStone@3 UIGameOver@4 UIRun@6 UIAttachPlay@8 UIAttachMaxMemory@9
                      UIAttachReview@10)
# The window face's own entry, loaded by name at run time; not part of the fixed interface.
set(ORVANE_EXPORTS_UIWindow OrvaneRunWindow@1)
# Besides its C interface, libUI.so shares the view core with the window face, on Linux, where
# the window is a library of its own: these patterns of C++ names are exported, and of the names
# they match only those the core marks as shared with the window are visible at all.
set(ORVANE_SHARED_CXX_UI "orvane::view::*")

# orvane_export_names(OUT LIBRARY): the names alone.
function(orvane_export_names out library)
  set(names "")
  foreach(entry IN LISTS ORVANE_EXPORTS_${library})
    string(REGEX REPLACE "@.*" "" name ${entry})
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# orvane_export_files(LIBRARY): writes exports/LIBRARY.map, LIBRARY.def and LIBRARY-ordinals.def
# in the build tree.
function(orvane_export_files library)
  set(map "{\n  global:\n")
  set(def "LIBRARY ${library}.dll\nEXPORTS\n")
  set(ordinals "${def}")
  foreach(entry IN LISTS ORVANE_EXPORTS_${library})
    string(REPLACE "@" ";" parts ${entry})
    list(GET parts 0 name)
    list(GET parts 1 ordinal)
    string(APPEND map "    ${name};\n")
    string(APPEND def "  ${name} @${ordinal}\n")
    string(APPEND ordinals "  ${name} @${ordinal} NONAME\n")
  endforeach()
  if(ORVANE_SHARED_CXX_${library})
    string(APPEND map "    extern \"C++\" {\n")
    foreach(pattern IN LISTS ORVANE_SHARED_CXX_${library})
      string(APPEND map "      ${pattern};\n")
    endforeach()
    string(APPEND map "    };\n")
  endif()
  string(APPEND map "  local:\n    *;\n};\n")
  file(WRITE ${CMAKE_BINARY_DIR}/exports/${library}.map "${map}")
  file(WRITE ${CMAKE_BINARY_DIR}/exports/${library}.def "${def}")
  file(WRITE ${CMAKE_BINARY_DIR}/exports/${library}-ordinals.def "${ordinals}")
endfunction()

# orvane_ordinals_header(PATH): a C header with every export's ordinal, as
# ORVANE_ORDINAL_<name>, for the program's look-up of the optional exports by ordinal.
function(orvane_ordinals_header path)
  set(header "/* Made by CMake from cmake/OrvaneExports.cmake: each export's ordinal. */\n#pragma once\n")
  foreach(library Player UI)
    foreach(entry IN LISTS ORVANE_EXPORTS_${library})
      string(REPLACE "@" ";" parts ${entry})
      list(GET parts 0 name)
      list(GET parts 1 ordinal)
      string(APPEND header "#define ORVANE_ORDINAL_${name} ${ordinal}\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${header}")
endfunction()
