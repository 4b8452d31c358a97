# Probeübersetzung: jede Übersetzung aus EIN in ⟦ ⟧ nach AUS. Zwischen den Zeichen einer
# Übersetzung stehen auch Bytes als Elemente (<byte value="xd"/> für CR).
#   cmake -DEIN=quizsuite_en.ts -DAUS=quizsuite_probe.ts -P probe_erzeugen.cmake
file(READ ${EIN} ts)
set(inhalt "([^<]*(<byte [^>]*>[^<]*)*)")
string(REGEX REPLACE "<translation>${inhalt}</translation>" "<translation>⟦\\1⟧</translation>"
       ts "${ts}")
string(REGEX REPLACE "<numerusform>${inhalt}</numerusform>" "<numerusform>⟦\\1⟧</numerusform>"
       ts "${ts}")
file(WRITE ${AUS} "${ts}")
