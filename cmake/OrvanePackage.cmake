# The Debian package, made by `cmake --build build --target package`: orvane_<version>_amd64.deb
# with its dependencies worked out from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ORVANE_AUTHOR} <team@orvane.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row against the computer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Orvane is five in a row (gomoku) on a ${ORVANE_BOARD_SIDE} x ${ORVANE_BOARD_SIDE} board against the\n"
       "computer, in a desktop window, in a terminal, or through the Gomocup\n"
       "protocol as pbrain-orvane for gomoku managers. The computer's strength\n"
       "is set by its search width and depth.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvane.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window draws its icon from the SVG through Qt's SVG plugin, which no binary links: without
# it the window merely has no icon.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libqt6svg6)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
