# cmake -P: writes a web page's folder SITE from the program PROGRAM (its .js, with the .wasm
# beside it), Qt's LOADER, the page template PAGE and the icon ICON: the page as <program>.html
# and index.html. With PACK on, also the licences LICENCES (FILE or FILE=NAME, joined with |),
# every file pre-compressed beside it (.br, .gz) and SITE.zip. See cmake/WebPage.cmake.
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
get_filename_component(_icon ${ICON} NAME)
foreach(_file ${VELMORA_MODULE}.html index.html ${_icon} qtloader.js ${VELMORA_MODULE}.js
    ${VELMORA_MODULE}.wasm)
  execute_process(COMMAND ${BROTLI} --best --keep --force ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

get_filename_component(_site_name ${SITE} NAME)
get_filename_component(_site_parent ${SITE} DIRECTORY)
file(REMOVE ${SITE}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${SITE}.zip --format=zip ${_site_name}
  WORKING_DIRECTORY ${_site_parent} COMMAND_ERROR_IS_FATAL ANY)
