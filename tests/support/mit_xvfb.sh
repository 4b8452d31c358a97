#!/usr/bin/env bash
# Startet einen eigenen virtuellen Bildschirm (Xvfb) und darin ein Testprogramm mit echter
# X-Anbindung (xcb), für Tests, die Tasten über den X-Server schicken (xdotool) und die
# Tastaturbelegung wechseln (setxkbmap).
#   mit_xvfb.sh PROGRAMM [ARGUMENTE...]
# XVFB_BILDSCHIRM gibt Größe und Farbtiefe vor (Vorgabe 1280x1024x24).
# Die Anzeige sucht xvfb.sh aus. Fehlt ein Werkzeug, wird der Test mit Grund übersprungen
# (Rückgabe 77).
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

# shellcheck source=xvfb.sh
. "$(dirname "$0")/xvfb.sh"
xvfb_starten "$arbeit" "${XVFB_BILDSCHIRM:-1280x1024x24}" || exit 1

DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$arbeit" "$@"
exit $?
