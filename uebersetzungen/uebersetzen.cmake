# Übersetzt TS nach QM mit lrelease und bricht ab, wenn die Übersetzung nicht vollständig ist:
# unfertige Einträge meldet lrelease selbst ("N unfinished"); Einträge zu Texten, die es im Code
# nicht mehr gibt (vanished, obsolete), übergeht lrelease stumm, sie stehen nur in der .ts.
#   cmake -DLRELEASE=… -DTS=… -DQM=… -P uebersetzen.cmake
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
  OUTPUT_VARIABLE bericht ERROR_VARIABLE bericht RESULT_VARIABLE status)
get_filename_component(name ${TS} NAME)
if(NOT status EQUAL 0)
  file(REMOVE ${QM})
  message(FATAL_ERROR "${name}: lrelease scheitert:\n${bericht}")
endif()
set(fehler "")
if(bericht MATCHES "([0-9]+) unfinished" AND NOT CMAKE_MATCH_1 EQUAL 0)
  string(APPEND fehler "  ${CMAKE_MATCH_1} unfertige Übersetzung(en)\n")
endif()
if(bericht MATCHES "Ignored ([0-9]+) untranslated")
  string(APPEND fehler "  ${CMAKE_MATCH_1} Text(e) ohne Übersetzung\n")
endif()
file(READ ${TS} ts)
string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" weg "${ts}")
list(LENGTH weg anzahl_weg)
if(anzahl_weg GREATER 0)
  string(APPEND fehler "  ${anzahl_weg} Übersetzung(en) zu Texten, die es im Code nicht mehr gibt\n")
endif()
if(NOT fehler STREQUAL "")
  file(REMOVE ${QM})
  message(FATAL_ERROR "${name} ist nicht vollständig:\n${fehler}"
    "lrelease meldet:\n${bericht}"
    "Übersetzen (etwa mit /usr/lib/qt6/bin/linguist), vanished/obsolete-Einträge löschen.")
endif()
