# The Windows installer, made with NSIS by `cmake --build build-win --target package`:
# Orvane-<version>-setup.exe, a 64-bit installer (64-bit Windows runs no 32-bit code of ours)
# that puts the two programs, their libraries and the README in Program Files\Orvane, adds
# Orvane with its icon to the Start menu and to the installed programs with an uninstaller, and
# asks nothing with /S.
install(TARGETS Orvane ${ORVANE_MANAGER_NAME} Player UI RUNTIME DESTINATION .)
install(FILES ${ORVANE_BIN_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Orvane)
set(CPACK_PACKAGE_VENDOR "${ORVANE_AUTHOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Orvane-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Orvane)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/data/copyright)
set(CPACK_NSIS_PACKAGE_NAME Orvane)
set(CPACK_NSIS_DISPLAY_NAME Orvane)
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${ORVANE_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ORVANE_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME Orvane.exe)
# The Start menu entry starts the window program; the shortcut takes the program's own icon.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\Orvane.lnk' '$INSTDIR\\Orvane.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\$MUI_TEMP\\Orvane.lnk'")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)
