#!/usr/bin/env bash
# Ein blinder Spieler spielt das Demo-Spiel mit dem Bildschirmleser Orca bis zum Ende: eigener
# virtueller Bildschirm, eigener Sitzungs- und Barrierefreiheitsbus, eigener Tonserver mit
# stummer Senke, eigenes Heim für Orca und speech-dispatcher. Orca schreibt, was es spricht, in
# sein Protokoll (Zeilen "SPEECH OUTPUT"); orca_spielen.py spielt mit Tasten und prüft es.
#   orca_spielen.sh QUIZ DEMOORDNER
# Fehlt ein Werkzeug oder startet Orca nicht, wird der Test mit Grund übersprungen (77).
set -u
hier=$(cd "$(dirname "$0")" && pwd)
quiz=$1 demo=$2
starter=/usr/libexec/at-spi-bus-launcher
pakete="orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng at-spi2-core dbus-daemon \
xvfb xdotool pulseaudio python3-gi gir1.2-atspi-2.0"

fehlt() {
    echo "Übersprungen: $1 fehlt (Pakete $pakete, siehe scripts/einrichten.sh tests)"
    exit 77
}
[ -x "$starter" ] || fehlt "$starter"
for werkzeug in orca speech-dispatcher dbus-run-session Xvfb xdotool pulseaudio script; do
    command -v "$werkzeug" >/dev/null || fehlt "$werkzeug"
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] || fehlt "das espeak-ng-Modul von speech-dispatcher"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fehlt "die Python-Anbindung an AT-SPI"

# Orca startet nicht, solange ein anderes Orca desselben Benutzers läuft (es sucht nach dem
# Prozessnamen). In einem eigenen PID-Namensraum sieht es nur die Prozesse dieses Tests, und
# wenn der Test endet, endet alles darin mit ihm, auch der Sprachserver, der sich selbst vom
# Terminal löst. Geht das nicht (kein root und keine Benutzernamensräume), läuft der Test ohne.
if [ "${ORCA_NAMENSRAUM:-}" = "" ]; then
    for art in "" "--user --map-root-user"; do
        # shellcheck disable=SC2086
        if unshare $art --pid --fork --mount-proc --kill-child true 2>/dev/null; then
            # shellcheck disable=SC2086
            ORCA_NAMENSRAUM=1 exec unshare $art --pid --fork --mount-proc --kill-child \
                bash "$0" "$@"
        fi
    done
    export ORCA_NAMENSRAUM=0
fi

# Eine eigene Sitzung: der Bus dieses Tests trifft keinen anderen.
if [ "${ORCA_SITZUNG:-}" != 1 ]; then
    ORCA_SITZUNG=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "fd limit\|dconf" >&2)
fi

arbeit=$(mktemp -d)
pids=()
aufräumen() {
    # Nur, was dieser Test gestartet hat, nach Prozessnummer; erst freundlich, dann hart.
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    sleep 0.5
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufräumen EXIT

if [ "$ORCA_NAMENSRAUM" = 0 ]; then
    andere=$(command -v pgrep >/dev/null && pgrep -u "$(id -u)" -x orca | tr "\n" " ")
    if [ -n "$andere" ]; then
        echo "Übersprungen: ein anderes Orca dieses Benutzers läuft (PID $andere); daneben" \
            "startet Orca nicht, und ein eigener PID-Namensraum ist hier nicht zu haben"
        exit 77
    fi
fi

# shellcheck source=../support/xvfb.sh
. "$hier/../support/xvfb.sh"
xvfb_starten "$arbeit" || exit 1
pids+=("$xvfb_pid")
export DISPLAY="$anzeige"

# Eigenes Heim: Orcas Einstellungen sind die eines neuen Benutzers, speech-dispatcher legt
# seinen Anschluss unter XDG_RUNTIME_DIR an, die Highscore des Spiels beginnt leer.
export HOME="$arbeit/heim" XDG_RUNTIME_DIR="$arbeit/laufzeit"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$arbeit/pulse"
chmod 700 "$XDG_RUNTIME_DIR" "$arbeit/pulse"

# speech-dispatcher spricht über PulseAudio; ein eigener Server mit stummer Senke, der nie den
# Tonserver eines Benutzers trifft.
export PULSE_RUNTIME_PATH="$arbeit/pulse" PULSE_STATE_PATH="$arbeit/pulse"
pulseaudio --daemonize=no --system=false -n --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=false --log-target=stderr \
    --load="module-null-sink sink_name=stumm" \
    --load="module-native-protocol-unix socket=$arbeit/pulse/native auth-anonymous=1" \
    >"$arbeit/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$arbeit/pulse/native"

# shellcheck source=barrierefreiheitsbus.sh
. "$hier/barrierefreiheitsbus.sh"
barrierefreiheitsbus_starten "$starter"

# Orca schreibt sein Protokoll zeilenweise nur an ein Terminal; script gibt ihm eins und
# schreibt jede Zeile sofort in die Datei. Ohne Braillezeile (es gibt keine).
script -qfec "orca -d braille --debug-file /dev/tty" "$arbeit/orca.log" \
    >"$arbeit/orca.aus" 2>&1 </dev/null &
pids+=($!)
for _ in $(seq 300); do
    grep -qa "SPEECH OUTPUT" "$arbeit/orca.log" 2>/dev/null && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
done
if ! grep -qa "SPEECH OUTPUT" "$arbeit/orca.log" 2>/dev/null; then
    echo "Übersprungen: Orca startet hier nicht. Seine Ausgabe:"
    cat "$arbeit/orca.aus"
    tail -n 20 "$arbeit/orca.log" 2>/dev/null
    exit 77
fi

# Das Demo-Spiel in einer Kopie, mit einer Sekunde je Schritt der Antwortzeit statt drei: so
# läuft auch eine abgelaufene Zeit in wenigen Sekunden ab.
cp -r "$demo" "$arbeit/spiel"
sed -i 's/^Timer=[0-9]*/Timer=1000/' "$arbeit/spiel/quiz.ini"
grep -q "^Timer=1000" "$arbeit/spiel/quiz.ini" || { echo "Timer= nicht gefunden"; exit 1; }
(cd "$arbeit/spiel" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$quiz") \
    >"$arbeit/quiz.log" 2>&1 &
quiz_pid=$!
pids+=("$quiz_pid")

/usr/bin/python3 "$hier/orca_spielen.py" "$arbeit/orca.log" "$quiz_pid" \
    "$demo/quelle/fragen.txt"
ergebnis=$?
if [ "$ergebnis" != 0 ]; then
    echo "--- Ausgabe des Spiels:"
    cat "$arbeit/quiz.log"
    echo "--- Orca, letzte Zeilen:"
    tail -n 40 "$arbeit/orca.log"
fi
exit "$ergebnis"
