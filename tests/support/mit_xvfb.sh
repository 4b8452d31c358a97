#!/usr/bin/env bash
# Startet einen eigenen virtuellen Bildschirm (Xvfb) und darin ein Testprogramm mit echter
# X-Anbindung (xcb), für Tests, die Tasten über den X-Server schicken (xdotool) und die
# Tastaturbelegung wechseln (setxkbmap).
#   mit_xvfb.sh PROGRAMM [ARGUMENTE...]
# XVFB_BILDSCHIRM gibt Größe und Farbtiefe vor (Vorgabe 1280x1024x24).
# Xvfb läuft mit -noreset: sonst setzt er sich zurück, sobald sich sein letzter Client abmeldet
# (etwa setxkbmap selbst), und vergisst die gewählte Belegung. Die Anzeige ist die erste freie
# ab :70. Fehlt ein Werkzeug, wird der Test mit Grund übersprungen (Rückgabe 77).
set -u
for werkzeug in Xvfb xdotool setxkbmap; do
    command -v "$werkzeug" >/dev/null || {
        echo "Übersprungen: $werkzeug fehlt (Pakete xvfb, xdotool, x11-xkb-utils;" \
            "scripts/einrichten.sh tests installiert sie)"
        exit 77
    }
done

arbeit=$(mktemp -d)
xvfb_pid=""
aufräumen() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufräumen EXIT

# Eine Anzeige, die gerade niemand hat; verliert Xvfb das Rennen um sie, ist die nächste dran.
anzeige=""
for n in $(seq 70 169); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -noreset -nolisten tcp -screen 0 "${XVFB_BILDSCHIRM:-1280x1024x24}" -displayfd 3 \
        3>"$arbeit/anzeige" >"$arbeit/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$arbeit/anzeige" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -s "$arbeit/anzeige" ]; then
        anzeige=":$n"
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done
if [ -z "$anzeige" ]; then
    echo "Xvfb startet auf keiner freien Anzeige von :70 bis :169"
    cat "$arbeit/xvfb.log"
    exit 1
fi

DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit" "$@"
exit $?
