# The Windows program: a GUI executable (no console window) carrying its icon, made from the
# program's SVG at build time, and its version information.
set_target_properties(ui PROPERTIES WIN32_EXECUTABLE ON)

find_program(VELMORA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VELMORA_IMAGEMAGICK_CONVERT convert REQUIRED)
set(VELMORA_ICON ${CMAKE_CURRENT_BINARY_DIR}/velmora.ico CACHE INTERNAL "The program's icon")
set(_icon_svg ${PROJECT_SOURCE_DIR}/data/velmora.svg)
set(_icon_commands)
set(_icon_pngs)
# Each size rendered on its own stays sharp at 16 pixels.
foreach(_size 16 24 32 48 64 256)
  list(APPEND _icon_commands COMMAND ${VELMORA_RSVG_CONVERT} -w ${_size} -h ${_size}
       -o icon-${_size}.png ${_icon_svg})
  list(APPEND _icon_pngs icon-${_size}.png)
endforeach()
add_custom_command(OUTPUT ${VELMORA_ICON}
  ${_icon_commands}
  COMMAND ${VELMORA_IMAGEMAGICK_CONVERT} ${_icon_pngs} ${VELMORA_ICON}
  DEPENDS ${_icon_svg}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Making the program's icon from velmora.svg")
add_custom_target(ui_icon DEPENDS ${VELMORA_ICON})

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/velmora.rc.in ${CMAKE_CURRENT_BINARY_DIR}/velmora.rc @ONLY)
target_sources(ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/velmora.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/velmora.rc PROPERTIES
  OBJECT_DEPENDS ${VELMORA_ICON})
add_dependencies(ui ui_icon)

# A Windows program keeps its libraries and plugins beside it.
set(CMAKE_INSTALL_BINDIR .)
