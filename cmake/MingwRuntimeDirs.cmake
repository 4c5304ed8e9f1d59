# SPDX-License-Identifier: GPL-3.0-or-later
# The folders that hold the cross-compiler's run-time libraries (libstdc++ and libgcc, and
# winpthread), which every Windows program of this build imports: packed beside the program,
# and searched by Wine when the tests run.
function(velmora_mingw_runtime_dirs Out)
  set(Dirs)
  foreach(Dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${Dll}
      OUTPUT_VARIABLE Path OUTPUT_STRIP_TRAILING_WHITESPACE)
    # The compiler answers with a path through "../../..": Wine's search path wants it plain.
    get_filename_component(Path ${Path} REALPATH)
    get_filename_component(Dir ${Path} DIRECTORY)
    list(APPEND Dirs ${Dir})
  endforeach()
  set(${Out} ${Dirs} PARENT_SCOPE)
endfunction()
