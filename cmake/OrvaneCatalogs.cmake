# orvane_catalogs(FOLDER DESTINATION): every language of po/LINGUAS compiled from its .po file
# into FOLDER/LANG/LC_MESSAGES/orvane.mo by the target orvane_catalogs, and installed into
# DESTINATION/LANG/LC_MESSAGES: share/locale on Linux, locale beside the programs on Windows, where
# the game looks for them.
function(orvane_catalogs folder destination)
  find_program(MSGFMT msgfmt REQUIRED)
  file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS languages REGEX "^[^#]")
  set(catalogs "")
  foreach(language IN LISTS languages)
    set(place ${folder}/${language}/LC_MESSAGES)
    set(source ${PROJECT_SOURCE_DIR}/po/${language}.po)
    add_custom_command(OUTPUT ${place}/orvane.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${place}
      COMMAND ${MSGFMT} --check -o ${place}/orvane.mo ${source}
      DEPENDS ${source} VERBATIM)
    list(APPEND catalogs ${place}/orvane.mo)
    install(FILES ${place}/orvane.mo DESTINATION ${destination}/${language}/LC_MESSAGES)
  endforeach()
  add_custom_target(orvane_catalogs ALL DEPENDS ${catalogs})
endfunction()
