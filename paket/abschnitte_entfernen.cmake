# Läuft in cpack nach dem Installieren in dessen Bereitstellungsordner und vor dem Packen. Entfernt
# aus Programmen und Klangmodul, was Debians dh_strip in jedem Paket entfernt und das strip von
# CMake stehen lässt: die Abschnitte .comment (Compilerversionen) und .note.
set(objcopy "${CPACK_OBJCOPY_EXECUTABLE}")
if(NOT objcopy)
  find_program(objcopy objcopy REQUIRED)
endif()
file(GLOB_RECURSE dateien LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(datei IN LISTS dateien)
  if(IS_SYMLINK "${datei}")
    continue()
  endif()
  file(READ "${datei}" kopf LIMIT 4 HEX)
  if(kopf STREQUAL "7f454c46") # ELF
    execute_process(COMMAND "${objcopy}" --remove-section=.comment --remove-section=.note
                            "${datei}" RESULT_VARIABLE ergebnis)
    if(NOT ergebnis EQUAL 0)
      message(FATAL_ERROR "objcopy ${datei}: ${ergebnis}")
    endif()
  endif()
endforeach()
