# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: its library dependencies come from
# dpkg-shlibdeps (libqt6gui6 also carries the X11 platform plugin); the font is found at run
# time through fontconfig, so it is stated. On a Wayland desktop Qt needs its Wayland plugin, which
# comes apart from libqt6gui6; without it the program runs through XWayland where there is one.
set(CPACK_GENERATOR DEB)
# The package's licence in Debian's machine-readable form, where Debian keeps it.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Electron biprism simulation: interference fringes from single electron hits")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Velmora developers <velmora@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own texts (the file dialog, the message boxes) in the program's languages; without them
# those stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
