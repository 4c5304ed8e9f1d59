# cmake -P: writes the web page's folder SITE and SITE.zip from the program's PROGRAM (its .js,
# with the .wasm beside it), Qt's LOADER and the page template PAGE. See cmake/WebPage.cmake.
get_filename_component(_program_dir ${PROGRAM} DIRECTORY)
get_filename_component(_program_name ${PROGRAM} NAME_WE)
set(_wasm ${_program_dir}/${_program_name}.wasm)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/licences)
file(COPY ${PROGRAM} ${_wasm} ${LOADER} ${ICON} DESTINATION ${SITE})
# The loading screen counts the program's bytes against its size.
file(SIZE ${_wasm} VELMORA_WASM_BYTES)
set(VELMORA_VERSION ${VERSION})
configure_file(${PAGE} ${SITE}/velmora.html @ONLY)
configure_file(${PAGE} ${SITE}/index.html @ONLY)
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
foreach(_file velmora.html index.html velmora.svg qtloader.js ${_program_name}.js ${_program_name}.wasm)
  execute_process(COMMAND ${BROTLI} --best --keep --force ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${SITE}/${_file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

get_filename_component(_site_name ${SITE} NAME)
get_filename_component(_site_parent ${SITE} DIRECTORY)
file(REMOVE ${SITE}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${SITE}.zip --format=zip ${_site_name}
  WORKING_DIRECTORY ${_site_parent} COMMAND_ERROR_IS_FATAL ANY)
