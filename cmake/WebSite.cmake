# cmake -P: writes a web page's folder SITE from the program PROGRAM (its .js, with the .wasm
# beside it), Qt's LOADER, the page template PAGE and the icon ICON: the page as <program>.html
# and index.html, the page's scripts from the template's folder, its app manifest with the icon
# rendered by RSVG as PNGs, and its service worker with the list of the files it keeps. With
# PACK on, also the licences LICENCES (FILE or FILE=NAME, joined with |), every text file
# pre-compressed beside it (.br, .gz) and SITE.zip. See cmake/WebPage.cmake.
get_filename_component(_program_dir ${PROGRAM} DIRECTORY)
get_filename_component(VELMORA_MODULE ${PROGRAM} NAME_WE)
set(_wasm ${_program_dir}/${VELMORA_MODULE}.wasm)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM} ${_wasm} ${LOADER} ${ICON} DESTINATION ${SITE})
# The loading screen counts the program's bytes against its size.
file(SIZE ${_wasm} VELMORA_WASM_BYTES)
set(VELMORA_VERSION ${VERSION})
configure_file(${PAGE} ${SITE}/${VELMORA_MODULE}.html @ONLY)
configure_file(${PAGE} ${SITE}/index.html @ONLY)

get_filename_component(_page_dir ${PAGE} DIRECTORY)
set(_scripts page-texts.js offline.js leaving.js)
foreach(_script ${_scripts})
  file(COPY ${_page_dir}/${_script} DESTINATION ${SITE})
endforeach()
configure_file(${_page_dir}/velmora.webmanifest.in ${SITE}/velmora.webmanifest @ONLY)
# The app's icon for a launcher (a Chromebook's shelf), beside the SVG; Chromium takes a PNG of
# 144 pixels or more (a 512 one would add 66 KB to the first visit).
set(_app_icons velmora-192.png)
execute_process(COMMAND ${RSVG} --width 192 --height 192 --output ${SITE}/${_app_icons} ${ICON}
  COMMAND_ERROR_IS_FATAL ANY)

# What the service worker keeps: the page under each of its names, and everything it loads.
get_filename_component(_icon ${ICON} NAME)
set(_kept ${VELMORA_MODULE}.html index.html ${_scripts} qtloader.js ${VELMORA_MODULE}.js
  ${VELMORA_MODULE}.wasm ${_icon} velmora.webmanifest ${_app_icons})
set(_digests)
foreach(_file ${_kept})
  file(SHA256 ${SITE}/${_file} _digest)
  string(APPEND _digests "${_digest} ${_file}\n")
endforeach()
string(SHA256 VELMORA_FILES_DIGEST "${_digests}")
string(SUBSTRING ${VELMORA_FILES_DIGEST} 0 16 VELMORA_FILES_DIGEST)
set(VELMORA_OFFLINE_FILES "\"./\"")
foreach(_file ${_kept})
  string(APPEND VELMORA_OFFLINE_FILES ", \"${_file}\"")
endforeach()
configure_file(${_page_dir}/sw.js.in ${SITE}/sw.js @ONLY)
if(NOT PACK)
  return()
endif()

string(REPLACE "|" ";" LICENCES "${LICENCES}")
foreach(_licence ${LICENCES})
  string(REPLACE "=" ";" _parts ${_licence})
  list(GET _parts 0 _from)
  list(LENGTH _parts _count)
  if(_count GREATER 1)
    list(GET _parts 1 _name)
  else()
    get_filename_component(_name ${_from} NAME)
  endif()
  configure_file(${_from} ${SITE}/licences/${_name} COPYONLY)
endforeach()

# Best compression, no names or times inside, so the same build gives the same bytes.
foreach(_file ${VELMORA_MODULE}.html index.html ${_icon} qtloader.js ${VELMORA_MODULE}.js
    ${VELMORA_MODULE}.wasm ${_scripts} velmora.webmanifest sw.js)
  execute_process(COMMAND ${BROTLI} --best --keep --force ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

get_filename_component(_site_name ${SITE} NAME)
get_filename_component(_site_parent ${SITE} DIRECTORY)
file(REMOVE ${SITE}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${SITE}.zip --format=zip ${_site_name}
  WORKING_DIRECTORY ${_site_parent} COMMAND_ERROR_IS_FATAL ANY)
