# The web build's compile and link settings for every target, the model tests' too.
#
# Handlers catch what the platform raises (RunGuarded, TApplication::notify). Emscripten's
# default, and Qt's link options, turn catching off: a throw would then end the page. The
# program's own code is compiled with catching on (Qt's stays without), and its link takes it
# back from Qt's options (cmake/WebProgram.cmake).
option(VELMORA_WEB_EXCEPTIONS "Web build: catch C++ exceptions in the program's handlers" ON)
if(VELMORA_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
# The model tests make experiments of any size; the program grows its memory as Qt sets it.
add_link_options("SHELL:-s ALLOW_MEMORY_GROWTH=1")
# Debian's emscripten runs its JavaScript tools under node, which finds Debian's acorn only
# through NODE_PATH where node itself comes from elsewhere: every link gets it, so that the
# build folder also builds by hand.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
