#!/usr/bin/env bash
# Macht die Bildschirmfotos der drei Fenster für das README neu: jedes Programm läuft in einem
# echten Fenster auf einem virtuellen Bildschirm (Xvfb), mit einer Kopie des Demo-Spiels als
# Startordner, und wird so bedient, wie ein Anwender es täte.
#   scripts/bildschirmfotos.sh              Programme aus build/, Bildschirm :64
#   BAUORDNER=build-x ANZEIGE=:70 scripts/bildschirmfotos.sh
# Braucht Xvfb, xdotool und ImageMagick (scripts/einrichten.sh tests installiert sie).
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
bau="$oben/${BAUORDNER:-build}"
anzeige="${ANZEIGE:-:64}"
ziel="$oben/paket/bildschirmfotos"

for programm in quiz/quiz ratewerk/Ratewerk katalogix/Katalogix; do
    [ -x "$bau/$programm" ] || { echo "$bau/$programm fehlt; erst bauen." >&2; exit 1; }
done
for werkzeug in Xvfb xdotool import; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt (scripts/einrichten.sh tests)." >&2; exit 1; }
done

arbeit=$(mktemp -d)
xvfb_pid=""
programm_pid=""
aufraeumen() {
    [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$anzeige"
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || { echo "Xvfb auf $anzeige startet nicht." >&2; exit 1; }
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$arbeit/konfig"

# Eine frische Kopie des Demo-Spiels, damit kein Programm das echte verändert.
spielordner() {
    rm -rf "$arbeit/demo"
    mkdir -p "$arbeit/demo"
    cp -R "$oben/demo/quiz.ini" "$oben/demo/Quiz.txt" "$oben/demo/daten" "$oben/demo/sound" "$arbeit/demo/"
}

starten() { # starten PFAD: das Programm unter dem Bauordner, im Spielordner, im Hintergrund
    (cd "$arbeit/demo" && exec "$bau/$1") >"$arbeit/programm.log" 2>&1 &
    programm_pid=$!
}

fenster() { # fenster TITEL: die Kennung des sichtbaren Fensters mit diesem Titel
    local kennung
    kennung=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" || true)
    if [ -z "$kennung" ]; then
        echo "Kein Fenster „$1“ erschienen. Ausgabe des Programms:" >&2
        cat "$arbeit/programm.log" >&2
        exit 1
    fi
    head -n 1 <<<"$kennung"
}

fotografieren() { # fotografieren FENSTER NAME
    sleep 1 # Bilder und Schrift sind gezeichnet
    import -window "$1" "$ziel/$2.png"
    kill "$programm_pid" 2>/dev/null || true
    wait "$programm_pid" 2>/dev/null || true
    programm_pid=""
    echo "$ziel/$2.png"
}

mkdir -p "$ziel"

# Der Spieler mitten im Spiel: Start gedrückt, die erste Frage steht da.
spielordner
starten quiz/quiz
f=$(fenster "Das Holunderhof-Quiz")
xdotool windowfocus --sync "$f"
# Der Startknopf hat die Tastatur, sobald das Fenster sie hat.
xdotool key --window "$f" Return
sleep 1.5
fotografieren "$f" quiz

# Der Frageneditor mit einer fertig eingegebenen Frage und ihrem Bild in der Vorschau.
# (xdotool tippt auf Xvfb kein ß; die Frage kommt ohne aus.)
spielordner
starten ratewerk/Ratewerk
eingabe=$(fenster "Dateiname")
xdotool windowfocus --sync "$eingabe"
xdotool type --delay 20 "QUIZ.DAT"
xdotool key Return
f=$(fenster "Fragen eingeben")
xdotool windowfocus --sync "$f"
xdotool type --delay 20 "An welchem Fluss liegt Dresden?"
xdotool key Tab && xdotool type --delay 20 "Elbe"
xdotool key Tab && xdotool type --delay 20 "Rhein"
xdotool key Tab && xdotool type --delay 20 "Donau"
xdotool key Tab && xdotool type --delay 20 "Main"
# Return im Feld der Bilddatei öffnet die Bildauswahl (im Startordner).
xdotool key Tab Return
auswahl=$(fenster "BMP/JPG/GIF/WMF")
xdotool windowfocus --sync "$auswahl"
xdotool type --delay 20 "daten/elbe.jpg"
xdotool key Return
sleep 0.5
xdotool windowfocus --sync "$f"
xdotool key Tab Tab Tab && xdotool type --delay 20 "1"
fotografieren "$f" ratewerk

# Das Katalogwerkzeug, im Ordner daten des Spiels (Doppelklick auf den Ordner).
spielordner
starten katalogix/Katalogix
f=$(fenster "QUIZ Kataloge zusammenführen")
sleep 0.5
xdotool mousemove --window "$f" 70 187 click --repeat 2 --delay 80 1
fotografieren "$f" katalogix
