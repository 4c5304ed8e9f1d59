# The folder a teacher puts on any static web host, and the same as a zip:
#   velmora-<version>-web/   velmora.html and index.html (the page with its loading screen),
#                            its scripts page-texts.js, offline.js, leaving.js, velmora.svg
#                            and velmora-192.png (its icons), velmora.webmanifest (its app
#                            manifest), sw.js (its service worker), qtloader.js (Qt's loader),
#                            velmora.js and velmora.wasm (the program), each of these but the
#                            PNGs also as .br and .gz for servers that send pre-compressed
#                            files, licences/
#   velmora-<version>-web.zip
set(VELMORA_WEB_NAME velmora-${PROJECT_VERSION}-web)
# The page's template and what WebSite.cmake takes from beside it (also for the web check's probe).
set(VELMORA_WEB_PAGE_FILES)
foreach(_file velmora.html.in page-texts.js offline.js leaving.js velmora.webmanifest.in sw.js.in)
  list(APPEND VELMORA_WEB_PAGE_FILES ${PROJECT_SOURCE_DIR}/web/${_file})
endforeach()
list(APPEND VELMORA_WEB_PAGE_FILES ${PROJECT_SOURCE_DIR}/data/velmora.svg)
find_program(VELMORA_BROTLI brotli REQUIRED)
find_program(VELMORA_GZIP gzip REQUIRED)
set(VELMORA_WEB_LICENCES
  /usr/share/common-licenses/GPL-3
  ${PROJECT_SOURCE_DIR}/data/copyright=Velmora.txt
  /usr/share/doc/libqt6core6/copyright=Qt.txt
  /usr/share/doc/fonts-liberation2/copyright=LiberationFonts.txt
  /usr/share/doc/emscripten/copyright=Emscripten.txt)

# One argument on the command line: the list joined with |.
string(REPLACE ";" "|" _licences "${VELMORA_WEB_LICENCES}")
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${VELMORA_WEB_NAME}.zip
  COMMAND ${CMAKE_COMMAND}
    -DPROGRAM=$<TARGET_FILE:ui>
    -DLOADER=${QT6_INSTALL_PREFIX}/plugins/platforms/qtloader.js
    -DPAGE=${PROJECT_SOURCE_DIR}/web/velmora.html.in
    -DICON=${PROJECT_SOURCE_DIR}/data/velmora.svg
    -DVERSION=${PROJECT_VERSION}
    -DLICENCES=${_licences}
    -DBROTLI=${VELMORA_BROTLI} -DGZIP=${VELMORA_GZIP} -DRSVG=${RSVG_CONVERT}
    -DSITE=${PROJECT_BINARY_DIR}/${VELMORA_WEB_NAME} -DPACK=ON
    -P ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS ui ${VELMORA_WEB_PAGE_FILES} ${PROJECT_SOURCE_DIR}/cmake/WebSite.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${PROJECT_BINARY_DIR}/${VELMORA_WEB_NAME}.zip)
