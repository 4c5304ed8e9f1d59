# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every shipped translation is complete for the sources as they are now: each .ts
# file, copied, is updated from the sources by lupdate; then it may hold no text that is new to
# it, none that is unfinished and none that has vanished from the sources, and lrelease must
# report every text finished. The template (velmora.ts) need only be up to date.
# cmake -DLUPDATE=… -DLRELEASE=… -DSOURCES=list-file -DTS_FILES="a.ts;b.ts" -DTEMPLATE=velmora.ts
#       -DWORK=folder -P CheckTranslations.cmake
set(Failures)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(Ts ${TEMPLATE} ${TS_FILES})
  get_filename_component(Name ${Ts} NAME)
  set(Copy ${WORK}/${Name})
  file(COPY_FILE ${Ts} ${Copy})
  execute_process(COMMAND ${LUPDATE} -locations none -source-language en @${SOURCES} -ts ${Copy}
    OUTPUT_VARIABLE Updated ERROR_VARIABLE Updated RESULT_VARIABLE Status)
  if(NOT Status EQUAL 0)
    list(APPEND Failures "${Name}: lupdate failed: ${Updated}")
    continue()
  endif()
  if(NOT Updated MATCHES "\\(0 new and")
    string(REGEX MATCH "[0-9]+ new" New "${Updated}")
    list(APPEND Failures "${Name}: ${New} texts of the sources are missing: run the update_translations target")
  endif()
  file(READ ${Copy} Contents)
  string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" Vanished "${Contents}")
  list(LENGTH Vanished VanishedCount)
  if(VanishedCount GREATER 0)
    list(APPEND Failures "${Name}: ${VanishedCount} texts have vanished from the sources: run the update_translations target")
  endif()
  if(Ts STREQUAL TEMPLATE)
    continue()
  endif()
  string(REGEX MATCHALL "type=\"unfinished\"" Unfinished "${Contents}")
  list(LENGTH Unfinished UnfinishedCount)
  execute_process(COMMAND ${LRELEASE} ${Copy} -qm ${WORK}/${Name}.qm
    OUTPUT_VARIABLE Released ERROR_VARIABLE Released RESULT_VARIABLE Status)
  if(NOT Status EQUAL 0 OR NOT Released MATCHES "\\(([0-9]+) finished and 0 unfinished\\)"
      OR Released MATCHES "Ignored" OR UnfinishedCount GREATER 0)
    string(STRIP "${Released}" Released)
    list(APPEND Failures "${Name}: ${UnfinishedCount} unfinished; lrelease says: ${Released}")
  else()
    string(REGEX MATCH "Generated [^\n]*" Said "${Released}")
    message(STATUS "${Name}: ${Said}")
  endif()
endforeach()
if(Failures)
  list(JOIN Failures "\n  " Lines)
  message(FATAL_ERROR "FAIL: translations not complete:\n  ${Lines}")
endif()
