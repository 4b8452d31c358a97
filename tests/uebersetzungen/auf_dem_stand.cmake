# lupdate über die Kopien der .ts-Dateien laufen lassen, mit denselben Angaben wie das Ziel
# uebersetzungen_aktualisieren; jede Änderung heißt: ein Text im Code fehlt in der .ts, oder
# die .ts hält einen, den es nicht mehr gibt.
#   cmake -DLUPDATE=… -DWURZEL=… -DORDNER="common;platform;…" -DANGABEN="-locations;none;…"
#         -DARBEIT=… -P auf_dem_stand.cmake
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
set(fehler "")
function(ts_pruefen name)
  file(COPY ${WURZEL}/uebersetzungen/${name}.ts DESTINATION ${ARBEIT})
  execute_process(COMMAND ${LUPDATE} ${ANGABEN} ${ARGN} ${ORDNER} -ts ${ARBEIT}/${name}.ts
    WORKING_DIRECTORY ${WURZEL} OUTPUT_VARIABLE aus ERROR_VARIABLE aus RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate scheitert:\n${aus}")
  endif()
  file(READ ${WURZEL}/uebersetzungen/${name}.ts vorher)
  file(READ ${ARBEIT}/${name}.ts nachher)
  if(NOT vorher STREQUAL nachher)
    set(fehler "${fehler}${name}.ts ist nicht auf dem Stand des Codes (lupdate meldet: ${aus})\n"
        PARENT_SCOPE)
  endif()
endfunction()
ts_pruefen(quizsuite_en -target-language en_GB)
ts_pruefen(quizsuite_de -target-language de_DE -pluralonly)
if(NOT fehler STREQUAL "")
  message(FATAL_ERROR "${fehler}Abhilfe: cmake --build build --target "
    "uebersetzungen_aktualisieren, dann die neuen Einträge übersetzen.")
endif()
message(STATUS "Beide .ts-Dateien sind auf dem Stand des Codes.")
