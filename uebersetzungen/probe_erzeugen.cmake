# Probeübersetzung: jede Übersetzung aus EIN in ⟦ ⟧ nach AUS.
#   cmake -DEIN=quizsuite_en.ts -DAUS=quizsuite_probe.ts -P probe_erzeugen.cmake
file(READ ${EIN} ts)
string(REGEX REPLACE "<translation>([^<]*)</translation>" "<translation>⟦\\1⟧</translation>"
       ts "${ts}")
string(REGEX REPLACE "<numerusform>([^<]*)</numerusform>" "<numerusform>⟦\\1⟧</numerusform>"
       ts "${ts}")
file(WRITE ${AUS} "${ts}")
