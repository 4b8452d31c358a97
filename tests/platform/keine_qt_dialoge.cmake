# Meldungen, Eingaben und Dateidialoge laufen nur über platform/dialoge.h, damit Tests jede
# Antwort vorgeben können. Dieses Skript schlägt fehl, sobald eines der Qt-Dialogfenster in
# den Programmteilen direkt vorkommt.
# Aufruf: cmake -DORDNER=<ordner>[,<ordner>...] -P keine_qt_dialoge.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ORDNER)
    message(FATAL_ERROR "ORDNER fehlt")
endif()
string(REPLACE "," ";" ordnerliste "${ORDNER}")

set(verboten "QMessageBox|QInputDialog|QFileDialog")
set(geprueft 0)
set(funde "")
foreach(ordner IN LISTS ordnerliste)
    if(NOT IS_DIRECTORY "${ordner}")
        # Ein falscher Pfad würde sonst nichts prüfen und trotzdem bestehen.
        message(FATAL_ERROR "Ordner fehlt: ${ordner}")
    endif()
    file(GLOB_RECURSE dateien "${ordner}/*.cpp" "${ordner}/*.h")
    foreach(datei IN LISTS dateien)
        math(EXPR geprueft "${geprueft} + 1")
        file(STRINGS "${datei}" zeilen REGEX "${verboten}")
        if(zeilen)
            string(REGEX MATCH "${verboten}" wort "${zeilen}")
            string(APPEND funde "\n  ${datei}: ${wort}")
        endif()
    endforeach()
endforeach()

if(geprueft EQUAL 0)
    message(FATAL_ERROR "keine Quelldateien gefunden in ${ORDNER}")
endif()
if(funde)
    message(FATAL_ERROR "Qt-Dialoge außerhalb von platform/ (stattdessen Dialoge benutzen):${funde}")
endif()
message(STATUS "${geprueft} Dateien ohne Qt-Dialoge")
