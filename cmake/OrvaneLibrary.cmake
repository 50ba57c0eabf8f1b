include(OrvaneExports)

# orvane_exported_library(TARGET): a shared library of the product that exports its C interface,
# as OrvaneExports.cmake lists it, and hides everything else: through a version script in
# lib/orvane/ on Linux, through a .def file with the ordinals as TARGET.dll on Windows.
function(orvane_exported_library target)
  orvane_export_files(${target})
  if(WIN32)
    target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/exports/${target}.def)
    set_target_properties(${target} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${ORVANE_BIN_DIR})
    return()
  endif()
  set(map ${CMAKE_BINARY_DIR}/exports/${target}.map)
  target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${map}
                                             LIBRARY_OUTPUT_DIRECTORY ${ORVANE_LIB_DIR})
  install(TARGETS ${target} LIBRARY DESTINATION ${ORVANE_LIB_SUBDIR})
endfunction()

# orvane_internal_library(TARGET SOURCES...): a static library of the product's code, built to go
# into one of the shared libraries (position-independent, nothing exported), with its folder on
# the include path.
function(orvane_internal_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                                             CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
endfunction()
