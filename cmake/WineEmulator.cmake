# Windows programs of a cross-build run on this machine under Wine: CTest starts the tests
# through the script made here (and googletest's discovery lists them the same way).
find_program(VELMORA_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VELMORA_WINE wine64)
find_program(VELMORA_WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(VELMORA_WINESERVER wineserver)
if(NOT VELMORA_WINE OR NOT VELMORA_WINESERVER)
  message(WARNING "Wine not found: the Windows tests cannot run here")
  return()
endif()

# Unix paths as Wine sees them, on its drive Z:.
function(velmora_wine_path Out)
  set(Paths)
  foreach(Path ${ARGN})
    string(REPLACE "/" "\\" Path "Z:${Path}")
    list(APPEND Paths "${Path}")
  endforeach()
  string(JOIN ";" Joined ${Paths})
  set(${Out} "${Joined}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/MingwRuntimeDirs.cmake)
velmora_mingw_runtime_dirs(_wine_dirs)
set(_wine_plugins)
if(TARGET Qt6::Core)
  get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(_qt_bin_dir ${_qt_core_dll} DIRECTORY)
  list(APPEND _wine_dirs ${_qt_bin_dir})
  velmora_wine_path(VELMORA_WINE_QT_PLUGINS ${_qt_bin_dir}/../plugins)
endif()
velmora_wine_path(VELMORA_WINEPATH ${_wine_dirs})

configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
  WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
