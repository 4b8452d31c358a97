#!/usr/bin/env bash
# Startet ein Programm auf einem eigenen virtuellen Bildschirm mit eigenem Barrierefreiheitsbus,
# bedient und liest es wie ein Bildschirmleser (baum_lesen.py) und prüft das Gelesene gegen eine
# Erwartungsdatei: je Zeile ein regulärer Ausdruck (Perl-Art, \t ist der Tabulator), der auf
# mindestens eine gelesene Zeile passen muss; beginnt er mit "!", darf er auf keine passen.
#   vorlesen_pruefen.sh PROGRAMM STARTORDNER|- ERWARTUNG SCHRITT...
# STARTORDNER - heißt: ein frischer leerer Ordner. Fehlt ein Werkzeug, wird der Test mit Grund
# übersprungen (Rückgabe 77).
set -u
hier=$(cd "$(dirname "$0")" && pwd)
programm=$1 start=$2 erwartung=$3
shift 3
starter=/usr/libexec/at-spi-bus-launcher

fehlt() {
    echo "Übersprungen: $1 fehlt (Pakete at-spi2-core dbus-daemon xvfb python3-gi" \
        "gir1.2-atspi-2.0, siehe scripts/einrichten.sh tests)"
    exit 77
}
[ -x "$starter" ] || fehlt "$starter"
command -v dbus-run-session >/dev/null || fehlt dbus-run-session
command -v Xvfb >/dev/null || fehlt Xvfb
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fehlt "die Python-Anbindung an AT-SPI"

# Eine eigene Sitzung: der Bus dieses Tests trifft keinen anderen.
if [ "${VORLESEN_SITZUNG:-}" != 1 ]; then
    VORLESEN_SITZUNG=1 exec dbus-run-session -- bash "$0" "$programm" "$start" "$erwartung" "$@" \
        2> >(grep -v "fd limit" >&2)
fi

arbeit=$(mktemp -d)
pids=()
aufräumen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufräumen EXIT

# shellcheck source=../support/xvfb.sh
. "$hier/../support/xvfb.sh"
xvfb_starten "$arbeit" || exit 1
pids+=("$xvfb_pid")
export DISPLAY="$anzeige"

# Der Bus legt seinen Anschluss unter XDG_RUNTIME_DIR an, benannt nach der Anzeige: mit eigenem
# Ordner und eigener Anzeige kommen sich gleichzeitig laufende Tests nicht in die Quere.
export XDG_RUNTIME_DIR="$arbeit"
# shellcheck source=barrierefreiheitsbus.sh
. "$hier/barrierefreiheitsbus.sh"
barrierefreiheitsbus_starten "$starter"

if [ "$start" = - ]; then start="$arbeit/start"; mkdir -p "$start"; fi
mkdir -p "$arbeit/heim"
(cd "$start" && HOME="$arbeit/heim" XDG_CONFIG_HOME="$arbeit/heim" XDG_RUNTIME_DIR="$arbeit" \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$programm") \
    >"$arbeit/programm.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$hier/baum_lesen.py" "$(basename "$programm")" "$@" >"$arbeit/baum"
ergebnis=$?
cat "$arbeit/baum"

while IFS= read -r muster; do
    [ -z "$muster" ] || [ "${muster:0:1}" = "#" ] && continue
    if [ "${muster:0:1}" = "!" ]; then
        if grep -qP -- "${muster:1}" "$arbeit/baum"; then
            echo "ZU VIEL: ${muster:1}"
            ergebnis=1
        fi
    elif ! grep -qP -- "$muster" "$arbeit/baum"; then
        echo "FEHLT: $muster"
        ergebnis=1
    fi
done <"$erwartung"
[ "$ergebnis" = 0 ] || { echo "--- Ausgabe des Programms:"; cat "$arbeit/programm.log"; }
exit "$ergebnis"
