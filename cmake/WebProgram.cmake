# The program as a web page's module (included from ui/app for the target ui): velmora.js and
# velmora.wasm, for a browser only, started by Qt's loader (see cmake/WebPage.cmake).
target_link_options(ui PRIVATE "SHELL:-s ENVIRONMENT=web")

# Qt's platform target sets DISABLE_EXCEPTION_CATCHING=1 for every program, and its options
# come after the program's own on the link line: the choice of cmake/WebBuild.cmake is put
# into Qt's list instead.
if(VELMORA_WEB_EXCEPTIONS)
  get_target_property(_qt_link_options Qt6::Platform INTERFACE_LINK_OPTIONS)
  list(TRANSFORM _qt_link_options REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
  set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${_qt_link_options}")
endif()

# Qt's platform plugin builds in fonts of its own (DejaVu Sans, DejaVu Sans Mono, Bitstream Vera):
# 1.0 MB of the program, 0.43 MB of its 3.9 MB download with brotli. The program builds in the
# font it draws with (ui/base/CMakeLists.txt), the only one left for Qt to draw every window's
# text with, and which covers every language the program speaks.
option(VELMORA_WEB_QT_FONTS "Web build: keep the fonts that Qt's platform plugin builds in" OFF)
if(NOT VELMORA_WEB_QT_FONTS)
  set_target_properties(Qt6::QWasmIntegrationPlugin_resources_1 PROPERTIES
    IMPORTED_OBJECTS_RELEASE "" IMPORTED_OBJECTS "")
endif()
