# Orvane.exe, bound when it loads to Player.dll and UI.dll by ordinal only: its import libraries
# are made from .def files whose entries have no names, so the Windows loader refuses to start
# the program when a library or an ordinal is missing. It carries a version resource and an
# application manifest.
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

string(REPLACE "." "," ORVANE_VERSION_COMMAS ${PROJECT_VERSION})
configure_file(orvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/orvane.rc @ONLY)
add_executable(Orvane main.cpp platform_windows.cpp ${CMAKE_CURRENT_BINARY_DIR}/orvane.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/orvane.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/orvane.manifest)
add_dependencies(Orvane ordinal_imports Player UI)
target_link_libraries(Orvane PRIVATE orvane_controller orvane_player_api orvane_version
                                     ${import_libraries} comctl32)
target_compile_definitions(Orvane PRIVATE ORVANE_MANAGER_NAME="${ORVANE_MANAGER_NAME}")
set_target_properties(Orvane PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVANE_BIN_DIR})
