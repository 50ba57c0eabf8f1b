# orvane_exported_library(TARGET MAP): a shared library of the product in lib/, whose version
# script MAP exports its C interface and hides everything else.
function(orvane_exported_library target map)
  target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${map}
                                             LIBRARY_OUTPUT_DIRECTORY ${ORVANE_LIB_DIR})
  install(TARGETS ${target} LIBRARY DESTINATION lib)
endfunction()
