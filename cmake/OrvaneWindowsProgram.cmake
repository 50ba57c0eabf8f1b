# The two programs, built from the same code: Orvane.exe, a window program (no console opens
# beside the game; a manager's pipes still reach it), and pbrain-orvane.exe, a console program
# for gomoku managers that always speaks the protocol. Both are bound when they load to
# Player.dll and UI.dll by ordinal only: their import libraries are made from .def files whose
# entries have no names, so the Windows loader refuses to start a program when a library or an
# ordinal is missing. Each carries the icon, a version resource and an application manifest.
set(import_libraries "")
foreach(library Player UI)
  set(import ${CMAKE_CURRENT_BINARY_DIR}/lib${library}-ordinals.a)
  add_custom_command(OUTPUT ${import}
                     COMMAND ${CMAKE_DLLTOOL} -d ${CMAKE_BINARY_DIR}/exports/${library}-ordinals.def
                             -l ${import}
                     DEPENDS ${CMAKE_BINARY_DIR}/exports/${library}-ordinals.def
                     VERBATIM)
  list(APPEND import_libraries ${import})
endforeach()
add_custom_target(ordinal_imports DEPENDS ${import_libraries})

# The icon in the sizes Windows shows: 256 for large icons, 48, 32 and 16 for lists, the title
# bar and the task bar, drawn from the project's SVG at twice its size so the largest is sharp.
find_program(ORVANE_IMAGEMAGICK convert REQUIRED)
set(ORVANE_ICON ${CMAKE_CURRENT_BINARY_DIR}/orvane.ico)
set(svg ${PROJECT_SOURCE_DIR}/data/orvane.svg)
add_custom_command(OUTPUT ${ORVANE_ICON}
                   COMMAND ${ORVANE_IMAGEMAGICK} -density 192 -background none ${svg} -depth 8
                           -define icon:auto-resize=256,48,32,16 ${ORVANE_ICON}
                   DEPENDS ${svg}
                   VERBATIM)
add_custom_target(orvane_icon DEPENDS ${ORVANE_ICON})

string(REPLACE "." "," ORVANE_VERSION_COMMAS ${PROJECT_VERSION})

# orvane_windows_program(NAME DESCRIPTION [WIN32]): NAME.exe in bin/, a window program with WIN32.
function(orvane_windows_program name description)
  set(ORVANE_PROGRAM ${name})
  set(ORVANE_PROGRAM_DESCRIPTION ${description})
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  configure_file(orvane.rc.in ${resource} @ONLY)
  add_executable(${name} ${ARGN} main.cpp platform_windows.cpp ${resource})
  set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS
                              "${CMAKE_CURRENT_SOURCE_DIR}/orvane.manifest;${ORVANE_ICON}")
  add_dependencies(${name} ordinal_imports orvane_icon Player UI)
  target_link_libraries(${name} PRIVATE orvane_controller orvane_player_api orvane_version orvane_ordinals
                                        ${import_libraries} comctl32)
  target_compile_definitions(${name} PRIVATE ORVANE_MANAGER_NAME="${ORVANE_MANAGER_NAME}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVANE_BIN_DIR})
endfunction()

orvane_windows_program(Orvane "Orvane: five in a row against the computer" WIN32)
orvane_windows_program(${ORVANE_MANAGER_NAME} "Orvane for gomoku managers (Gomocup protocol)")
