# lupdate über die Kopien der .ts-Dateien laufen lassen, mit denselben Angaben wie das Ziel
# uebersetzungen_aktualisieren; jede Änderung heißt: ein Text im Code fehlt in der .ts, oder
# die .ts hält einen, den es nicht mehr gibt.
#   cmake -DLUPDATE=… -DWURZEL=… -DORDNER="common;platform;…" -DARBEIT=… -P auf_dem_stand.cmake
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
set(angaben -locations none -extensions cpp,h -source-language de_DE)
set(fehler "")
foreach(fall "quizsuite_en;en_GB;" "quizsuite_de;de_DE;-pluralonly")
  list(GET fall 0 name)
  list(GET fall 1 ziel)
  list(LENGTH fall n)
  set(extra "")
  if(n GREATER 2)
    list(GET fall 2 extra)
  endif()
  file(COPY ${WURZEL}/uebersetzungen/${name}.ts DESTINATION ${ARBEIT})
  execute_process(COMMAND ${LUPDATE} ${angaben} -target-language ${ziel} ${extra} ${ORDNER}
                          -ts ${ARBEIT}/${name}.ts
    WORKING_DIRECTORY ${WURZEL} OUTPUT_VARIABLE aus ERROR_VARIABLE aus RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate scheitert:\n${aus}")
  endif()
  file(READ ${WURZEL}/uebersetzungen/${name}.ts vorher)
  file(READ ${ARBEIT}/${name}.ts nachher)
  if(NOT vorher STREQUAL nachher)
    string(APPEND fehler "${name}.ts ist nicht auf dem Stand des Codes (lupdate meldet: ${aus})\n")
  endif()
endforeach()
if(NOT fehler STREQUAL "")
  message(FATAL_ERROR "${fehler}Abhilfe: cmake --build build --target "
    "uebersetzungen_aktualisieren, dann die neuen Einträge übersetzen.")
endif()
message(STATUS "Beide .ts-Dateien sind auf dem Stand des Codes.")
