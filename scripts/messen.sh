#!/bin/bash
# Baut die Messprogramme (Release) und führt alle Messungen aus; am Ende eine Tabelle.
# Aufruf aus dem Projektordner: scripts/messen.sh [Bauordner]
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build-bench}
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$bau" -j2 --target bench_ziehung bench_start bench_warten bench_laden \
    bench_schreiben bench_zusammenfuehren bench_beschaedigt bench_handy handy_testwirt > /dev/null

protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
echo "Last vorher: $(cut -d' ' -f1-3 /proc/loadavg) auf $(nproc) Kernen"
for messung in bench_start bench_warten bench_ziehung bench_laden bench_schreiben \
    bench_zusammenfuehren bench_beschaedigt bench_handy; do
    echo "== $messung"
    # Ein Fehler einer Messung hält die übrigen nicht auf; er steht dann in der Tabelle.
    if ! QT_QPA_PLATFORM=offscreen "$bau/bench/$messung" 2> /dev/null | tee -a "$protokoll" |
        grep -v '^ERGEBNIS|'; then
        echo "ERGEBNIS|$messung|-|-|-|-|Fehler" >> "$protokoll"
    fi
done
# Die echte Handy-Seite in Chromium nach Funkloch, Neuladen und Schlaf (braucht root für eigene
# Netz-Namensräume, sonst übersprungen).
echo "== bench_wiederkommen"
if ! /usr/bin/python3 bench/bench_wiederkommen.py "$bau/tests/handy/handy_testwirt" 2> /dev/null |
    tee -a "$protokoll" | grep -v '^ERGEBNIS|' | tail -n 8; then
    echo "ERGEBNIS|bench_wiederkommen|-|-|-|-|Fehler" >> "$protokoll"
fi
echo "Last nachher: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
{
    echo "Messung|unser Wert|Vergleich|Verhältnis|Ziel|erreicht"
    grep '^ERGEBNIS|' "$protokoll" | cut -d'|' -f2-
} | column -t -s'|'
