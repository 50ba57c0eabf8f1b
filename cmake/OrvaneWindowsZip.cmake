# `cmake --build build-win --target windows-zip` makes Orvane-<version>-windows.zip: the two
# programs, their two libraries, a short README and the catalogs of translations.
set(zip ${CMAKE_BINARY_DIR}/Orvane-${PROJECT_VERSION}-windows.zip)
# Windows line ends, so that Notepad of every version shows its lines.
configure_file(${PROJECT_SOURCE_DIR}/data/README-windows.txt.in ${ORVANE_BIN_DIR}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${zip}
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Orvane.exe
                           ${ORVANE_MANAGER_NAME}.exe Player.dll UI.dll README.txt locale
                   WORKING_DIRECTORY ${ORVANE_BIN_DIR}
                   DEPENDS Orvane ${ORVANE_MANAGER_NAME} Player UI ${ORVANE_BIN_DIR}/README.txt
                           orvane_catalogs)
add_custom_target(windows-zip DEPENDS ${zip})
