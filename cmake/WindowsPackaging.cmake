# What a Windows user gets, as a portable zip and as an NSIS installer: the program, the Qt
# libraries and plugins it loads, the compiler's run-time libraries, the font that stands in
# where Windows' own sans-serif fonts are missing, and the licences of all of them.
# No windeployqt here: the libraries are those the program's files import, found by CMake.

# Qt's Windows platform and the native look of the controls.
set(_plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
foreach(_plugin ${_plugins})
  if(NOT TARGET ${_plugin})
    message(FATAL_ERROR "${_plugin} is missing from the Qt for Windows")
  endif()
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# Every library that the program and its plugins import and that is not part of Windows,
# searched in Qt's folder and in the compiler's.
include(${CMAKE_CURRENT_LIST_DIR}/MingwRuntimeDirs.cmake)
velmora_mingw_runtime_dirs(_runtime_dirs)
get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_qt_bin_dir ${_qt_core_dll} DIRECTORY)
find_program(VELMORA_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)

install(CODE "
  set(VELMORA_OBJDUMP ${VELMORA_MINGW_OBJDUMP})
  set(VELMORA_SEARCH_DIRS ${_qt_bin_dir} ${_runtime_dirs})
  set(VELMORA_BINARIES $<TARGET_FILE:ui> $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
                       $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WindowsRuntimeLibraries.cmake)

# Release builds of Qt carry symbol tables; the installed copies need none.
find_program(VELMORA_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
install(CODE "
  file(GLOB_RECURSE _dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
  execute_process(COMMAND ${VELMORA_MINGW_STRIP} --strip-unneeded \${_dlls})
")

# Liberation Sans has the metrics of Arial, which the layout was measured against.
set(_fonts /usr/share/fonts/truetype/liberation2)
install(FILES ${_fonts}/LiberationSans-Regular.ttf ${_fonts}/LiberationSans-Bold.ttf
  DESTINATION fonts)

# Licences: the program's (GPL 3 or later), Qt (LGPL 3, which builds on the GPL 3), the GCC run-time libraries (GPL 3 with the run-time library exception), winpthreads
# and the font (SIL Open Font Licence).
install(FILES /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3
  DESTINATION licences)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licences RENAME Qt.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences RENAME GCC.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences RENAME MinGW-w64.txt)
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licences
  RENAME LiberationFonts.txt)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION licences RENAME Velmora.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Electron biprism simulation: interference fringes from single electron hits")
set(CPACK_PACKAGE_FILE_NAME velmora-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmora)
set(CPACK_PACKAGE_EXECUTABLES velmora Velmora)
set(CPACK_STRIP_FILES ON)
# The installer's own name ends in -setup; CPack gives both files one name otherwise.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsCPackPerGenerator.cmake)

# A 64-bit installer: it installs into the 64-bit Program Files and runs where Windows (or Wine)
# has no 32-bit subsystem. CPack's own installer script with that target put in front.
set(_nsis_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${_nsis_template} _bom LIMIT 3 HEX)
if(_bom STREQUAL "efbbbf")
  file(READ ${_nsis_template} _nsis_template OFFSET 3) # past the byte order mark
else()
  file(READ ${_nsis_template} _nsis_template)
endif()
file(WRITE ${CMAKE_BINARY_DIR}/nsis/NSIS.template.in "Target amd64-unicode\n${_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/nsis)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Velmora)
set(CPACK_NSIS_DISPLAY_NAME Velmora)
set(CPACK_NSIS_MUI_ICON ${VELMORA_ICON})
set(CPACK_NSIS_MUI_UNIICON ${VELMORA_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME velmora.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
include(CPack)
