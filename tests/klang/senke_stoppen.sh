#!/usr/bin/env bash
# Beendet den Tonserver aus senke_starten.sh und räumt sein Verzeichnis ab.
set -uo pipefail
ordner="${1:-}"
# Schutz vor rm -rf auf einem falschen Pfad.
case "$ordner" in
*/quiz-klang-*) ;;
*) echo "FEHLER: unerwarteter Ordner '$ordner'" >&2; exit 1 ;;
esac

if [ -f "$ordner/server.pid" ]; then
    pid="$(cat "$ordner/server.pid")"
    # Nur beenden, wenn die PID wirklich noch zu unserem pulseaudio gehört.
    if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "pulseaudio" ]; then
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
    fi
fi
rm -rf "$ordner"
exit 0
