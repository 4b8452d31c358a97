#!/usr/bin/env bash
# Macht die Bildschirmfotos der drei Fenster für das README neu: jedes Programm läuft in einem
# echten Fenster auf einem virtuellen Bildschirm (Xvfb) und wird so bedient, wie ein Anwender es
# täte. Die Bilder sollen zeigen, was ein Anwender bei sich sieht, nicht den Rechner, auf dem sie
# entstehen: die Programme laufen in einem eigenen Mount-Namensraum in einem frischen
# Dateisystem (nichts davon kommt auf die Platte), in dem unter /home nur die Benutzerin anna
# wohnt, mit einer Kopie des Demo-Spiels in ~/Quiz; dort starten die Programme, mit HOME darauf.
# Vor jedem Foto liest das Skript über den Barrierefreiheitsbus (AT-SPI) alle Texte des Fensters,
# auch die Einträge seiner Listen. Zeigt einer einen Pfad außerhalb von /home/anna (außer "/")
# oder einen Ordnernamen des echten Rechners (Arbeits- und Bauordner, Einhängepunkte), bricht es
# ab, und die bisherigen Bilder bleiben stehen. Als root hat das frische Dateisystem nur das
# Laufwerk "/"; ohne root hängen /usr, /etc und /var darin, und eine Laufwerksliste, die solche
# Einhängungen zeigt, lässt das Skript deshalb scheitern.
#   scripts/bildschirmfotos.sh              Programme aus build/, Bildschirm :64
#   LANGUAGE=en scripts/bildschirmfotos.sh  Spieler, Ratewerk und Katalogix auf Englisch im
#                                           englischen Demo-Spiel (quiz_en.png, ratewerk_en.png,
#                                           katalogix_en.png)
#   BAUORDNER=build-x ANZEIGE=:70 scripts/bildschirmfotos.sh
# Braucht Xvfb, xdotool, ImageMagick, at-spi2-core, dbus-daemon, python3-gi, gir1.2-atspi-2.0
# (scripts/einrichten.sh tests installiert sie) und root oder Benutzer-Namensräume.
set -euo pipefail

heim=/home/anna
innen=/opt/bildschirmfotos

# ---- Innen: im frischen Dateisystem, als eigene Sitzung mit eigenem Barrierefreiheitsbus ----
if [ "${1:-}" = --innen ]; then
    if [ "${BILDER_SITZUNG:-}" != 1 ]; then
        BILDER_SITZUNG=1 exec dbus-run-session -- bash "$0" --innen
    fi
    laufzeit=$(mktemp -d)
    pids=()
    programm_pid=""
    aufraeumen() {
        for p in $programm_pid "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
        wait 2>/dev/null || true
    }
    trap aufraeumen EXIT
    export XDG_RUNTIME_DIR="$laufzeit"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    # Erst wenn der Bus seine Adresse nennt, können sich Programm und Leser an ihm anmelden.
    for _ in $(seq 100); do
        python3 "$innen/fenster.py" bus && break
        sleep 0.2
    done
    python3 "$innen/fenster.py" bus || { echo "Der Barrierefreiheitsbus läuft nicht an." >&2; exit 1; }

    export HOME="$heim" XDG_CONFIG_HOME="$heim/.config" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    mkdir -p "$innen/bilder"

    spielordner() { # eine frische Kopie des Demo-Spiels, so wie das Menü sie anlegt
        rm -rf "$heim/Quiz"
        cp -R "$innen/demo" "$heim/Quiz"
    }
    starten() { # starten PROGRAMM: im Spielordner, im Hintergrund
        (cd "$heim/Quiz" && exec "$innen/bin/$1") >"$laufzeit/programm.log" 2>&1 &
        programm_pid=$!
    }
    fenster() { # fenster TITEL: die Kennung des sichtbaren Fensters mit diesem Titel
        local kennung
        kennung=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" || true)
        if [ -z "$kennung" ]; then
            echo "Kein Fenster „$1“ erschienen. Ausgabe des Programms:" >&2
            cat "$laufzeit/programm.log" >&2
            exit 1
        fi
        head -n 1 <<<"$kennung"
    }
    fotografieren() { # fotografieren FENSTER PROGRAMM NAME
        sleep 1 # Bilder und Schrift sind gezeichnet
        # Erst prüfen, was das Fenster zeigt; nur ein sauberes Fenster wird fotografiert.
        python3 "$innen/fenster.py" pruefen "$2" "$heim" "$innen/verboten" ||
            { echo "Das Fenster von $2 zeigt etwas vom Rechner (siehe oben); kein Bild." >&2; exit 1; }
        import -window "$1" "$innen/bilder/$3.png"
        kill "$programm_pid" 2>/dev/null || true
        wait "$programm_pid" 2>/dev/null || true
        programm_pid=""
    }

    # Fenstertitel (der des Spielers steht in der quiz.ini des Demo-Spiels) und die getippte
    # Frage (passend zum Bild elbe.jpg des Demo-Spiels) in der Sprache der Oberfläche; auf
    # Englisch entstehen Spieler, Ratewerk und Katalogix, das Vollbild nur auf Deutsch.
    if [ "${LANGUAGE:-}" = en ]; then
        endung=_en
        t_quiz="The Holunderhof Quiz"
        t_dateiname="File name" t_eingeben="Enter questions" t_katalogix="Merge QUIZ catalogues"
        frage=("Which river flows through London?" Thames Rhine Danube Seine)
    else
        endung=""
        t_quiz="Das Holunderhof-Quiz"
        t_dateiname="Dateiname" t_eingeben="Fragen eingeben"
        t_katalogix="QUIZ Kataloge zusammenführen"
        frage=("An welchem Fluss liegt Dresden?" Elbe Rhein Donau Main)
    fi

    # Der Spieler mitten im Spiel: Start gedrückt, die erste Frage steht da.
    spielordner
    starten quiz
    f=$(fenster "$t_quiz")
    xdotool windowfocus --sync "$f"
    # Der Startknopf hat die Tastatur, sobald das Fenster sie hat.
    xdotool key --window "$f" Return
    sleep 1.5
    fotografieren "$f" quiz "quiz$endung"

    if [ -z "$endung" ]; then
        # Derselbe Spieler im Vollbild (Vollbild=1), wie ihn ein Beamer mit 1920 × 1080 zeigt.
        spielordner
        printf 'Vollbild=1\r\n' >>"$heim/Quiz/quiz.ini"
        starten quiz
        f=$(fenster "Das Holunderhof-Quiz")
        xdotool windowfocus --sync "$f"
        xdotool key --window "$f" Return
        sleep 1.5
        fotografieren "$f" quiz quiz-vollbild
    fi

    # Der Frageneditor mit einer fertig eingegebenen Frage und ihrem Bild in der Vorschau.
    # (xdotool tippt auf Xvfb kein ß; die Frage kommt ohne aus.)
    spielordner
    starten Ratewerk
    eingabe=$(fenster "$t_dateiname")
    xdotool windowfocus --sync "$eingabe"
    xdotool type --delay 20 "QUIZ.DAT"
    xdotool key Return
    f=$(fenster "$t_eingeben")
    xdotool windowfocus --sync "$f"
    xdotool type --delay 20 "${frage[0]}"
    for antwort in "${frage[@]:1}"; do
        xdotool key Tab && xdotool type --delay 20 "$antwort"
    done
    # Return im Feld der Bilddatei öffnet die Bildauswahl (im Startordner).
    xdotool key Tab Return
    auswahl=$(fenster "BMP/JPG/GIF/WMF")
    xdotool windowfocus --sync "$auswahl"
    xdotool type --delay 20 "daten/elbe.jpg"
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$f"
    xdotool key Tab Tab Tab && xdotool type --delay 20 "1"
    fotografieren "$f" Ratewerk "ratewerk$endung"

    # Das Katalogwerkzeug im Ordner daten des Spiels: Doppelklick auf den Ordner in der
    # Ordnerliste. Wo er steht, hängt davon ab, wie die Laufwerksliste den Start zeigt; der
    # Barrierefreiheitsbus nennt seine Lage.
    spielordner
    starten Katalogix
    f=$(fenster "$t_katalogix")
    sleep 0.5
    read -r x y < <(python3 "$innen/fenster.py" mitte Katalogix daten) ||
        { echo "Katalogix zeigt keinen Ordner daten." >&2; exit 1; }
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
    python3 "$innen/fenster.py" warten Katalogix quiz.dat ||
        { echo "Katalogix ist nicht in den Ordner daten gewechselt." >&2; exit 1; }
    fotografieren "$f" Katalogix "katalogix$endung"
    exit 0
fi

# ---- Außen: virtueller Bildschirm, frisches Dateisystem, danach die Bilder übernehmen ----
oben="$(cd "$(dirname "$0")/.." && pwd)"
bau="$oben/${BAUORDNER:-build}"
anzeige="${ANZEIGE:-:64}"
ziel="$oben/paket/bildschirmfotos"
# Englisch, wenn LANGUAGE mit en beginnt: die Programme bekommen LANGUAGE=en und das englische
# Demo-Spiel.
if [[ "${LANGUAGE:-}" == en* ]]; then
    sprache=en demo="$oben/demo-en" namen=(quiz_en ratewerk_en katalogix_en)
else
    sprache=de demo="$oben/demo" namen=(quiz quiz-vollbild ratewerk katalogix)
fi

for programm in quiz/quiz ratewerk/Ratewerk katalogix/Katalogix; do
    [ -x "$bau/$programm" ] || { echo "$bau/$programm fehlt; erst bauen." >&2; exit 1; }
done
for werkzeug in Xvfb xdotool import unshare mount dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt (scripts/einrichten.sh tests)." >&2; exit 1; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "Die Python-Anbindung an AT-SPI fehlt (scripts/einrichten.sh tests)." >&2; exit 1; }

# Unter /tmp, nicht unter /home: die Überlagerung verdeckt /home.
arbeit=$(mktemp -d /tmp/bildschirmfotos.XXXXXX)
xvfb_pid=""
aufraeumen() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Die obere Schicht der Überlagerung: was im frischen Dateisystem neu ist.
neu="$arbeit/neu"
mkdir -p "$neu$heim" "$neu$innen/bin" "$neu$innen/demo" "$arbeit/werk" "$arbeit/wurzel"
cp "$bau/quiz/quiz" "$bau/ratewerk/Ratewerk" "$bau/katalogix/Katalogix" "$neu$innen/bin/"
cp -R "$demo/quiz.ini" "$demo/Quiz.txt" "$demo/daten" "$demo/sound" "$neu$innen/demo/"
cp "$0" "$neu$innen/bildschirmfotos.sh"
cat >"$neu$innen/fenster.py" <<'PY'
"""Liest die Fenster eines Programms über den Barrierefreiheitsbus (AT-SPI).
  fenster.py bus                            läuft der Bus?
  fenster.py pruefen PROGRAMM HEIM VERBOTEN alle Texte zeigen, Fremdes melden (Rückgabe 1)
  fenster.py mitte PROGRAMM TEXT            Bildschirmmitte des sichtbaren Eintrags TEXT
  fenster.py warten PROGRAMM TEXT           bis ein Eintrag TEXT sichtbar ist
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio  # noqa: E402

FRIST = 20.0


def bus():
    verbindung = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    verbindung.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                         None, Gio.DBusCallFlags.NO_AUTO_START, 2000, None)


def sichtbar(e):
    return e.get_state_set().contains(Atspi.StateType.SHOWING)


def programm(name):
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.2)
    sys.exit(f"{name} erscheint nicht am Barrierefreiheitsbus")


def elemente(element):
    """Das Element und alle sichtbaren darunter."""
    yield element
    for i in range(element.get_child_count()):
        kind = element.get_child_at_index(i)
        if kind is not None and sichtbar(kind):
            yield from elemente(kind)


def texte(app):
    for i in range(app.get_child_count()):
        fenster = app.get_child_at_index(i)
        if fenster is None or not sichtbar(fenster):
            continue
        for e in elemente(fenster):
            for t in (e.get_name(), e.get_description()):
                if t:
                    yield t
            if "Text" in e.get_interfaces():
                inhalt = Atspi.Text.get_text(e, 0, Atspi.Text.get_character_count(e))
                if inhalt:
                    yield inhalt


def finden(app, gesucht):
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        for i in range(app.get_child_count()):
            fenster = app.get_child_at_index(i)
            if fenster is None or not sichtbar(fenster):
                continue
            for e in elemente(fenster):
                if (e.get_name() or "").strip() == gesucht and "item" in e.get_role_name():
                    return e
        time.sleep(0.2)
    return None


def pruefen(app, heim, verboten_datei):
    # Wörter, die nur der echte Rechner kennt: Namen seiner Arbeits- und Bauordner und
    # Einhängepunkte. Eines davon in einem Fenster verrät ihn, auch ohne "/" davor.
    with open(verboten_datei, encoding="utf-8") as f:
        verboten = {w for w in f.read().split() if w}
    befunde = []
    gesehen = list(texte(app))
    for t in gesehen:
        for pfad in re.findall(r"(?<![\w.~])/[^\s\"'“”„)\]\[(,;:]*", t):
            pfad = pfad.rstrip("/.") or "/"
            if pfad != "/" and pfad != heim and not pfad.startswith(heim + "/"):
                befunde.append(f"Pfad außerhalb von {heim}: {pfad!r} in {t!r}")
        for wort in re.findall(r"[\w.\-]+", t):
            if wort in verboten:
                befunde.append(f"Name vom Rechner: {wort!r} in {t!r}")
    if befunde:
        print("Texte im Fenster:", file=sys.stderr)
        for t in gesehen:
            print("  " + t.replace("\n", "⏎"), file=sys.stderr)
        for b in befunde:
            print("FREMD: " + b, file=sys.stderr)
    else:
        print(f"{len(gesehen)} Texte geprüft, keiner zeigt etwas außerhalb von {heim}.")
    return not befunde


def main():
    art = sys.argv[1]
    if art == "bus":
        try:
            bus()
        except Exception:  # noqa: BLE001 - der Bus ist (noch) nicht da
            return 1
        return 0
    app = programm(sys.argv[2])
    if art == "pruefen":
        print(f"{sys.argv[2]}: ", end="")
        return 0 if pruefen(app, sys.argv[3], sys.argv[4]) else 1
    eintrag = finden(app, sys.argv[3])
    if eintrag is None:
        return 1
    if art == "mitte":
        r = Atspi.Component.get_extents(eintrag, Atspi.CoordType.SCREEN)
        print(r.x + r.width // 2, r.y + r.height // 2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
PY

# Was der echte Rechner nicht zeigen darf: die Ordnernamen auf den Wegen zu Arbeits-, Bau- und
# Projektordner und zu allen Einhängepunkten außer den Pseudo-Dateisystemen, sofern sie nicht
# auch im frischen Dateisystem vorkommen (home, anna, die Namen im Demo-Spiel).
{
    printf '%s\n' "$arbeit" "$bau" "$oben" "${TMPDIR:-/tmp}"
    awk '{print $5}' /proc/self/mountinfo | grep -Ev '^/(proc|sys|dev)(/|$)'
} | tr '/' '\n' | grep -v -x -E '|home|anna|Quiz|quiz|daten|sound|demo' | sort -u >"$neu$innen/verboten"

# Als root entsteht das frische Dateisystem als Überlagerung des echten "/" allein (ohne dessen
# Einhängungen): ein einziges Laufwerk. /home zeigt darin nur anna: als "undurchsichtig" markiert
# verdeckt der Ordner der oberen Schicht, was im echten /home liegt. Ohne root geht das in einem
# Benutzer-Namensraum nicht (der Kern gibt "/" dort nur mit allen Einhängungen heraus); dann
# ist die Wurzel ein leeres tmpfs, in das die Systemordner des Rechners eingehängt werden.
if [ "$(id -u)" -eq 0 ]; then
    namensraum=(unshare --mount --propagation private --pid --fork)
    python3 -c 'import os, sys; os.setxattr(sys.argv[1], "trusted.overlay.opaque", b"y")' "$neu/home"
else
    namensraum=(unshare --user --map-root-user --mount --propagation private --pid --fork)
fi

Xvfb "$anzeige" -screen 0 1920x1080x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$anzeige"
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || { echo "Xvfb auf $anzeige startet nicht." >&2; exit 1; }

# Die Programme erreichen den Bildschirm über dessen abstrakten Anschluss, der an keinem Pfad
# hängt; Sitzungs- und Barrierefreiheitsbus entstehen innen.
set +e
"${namensraum[@]}" -- /bin/sh -c '
    set -e
    w="$1/wurzel"
    if ! mount -t overlay overlay -o "lowerdir=/,upperdir=$1/neu,workdir=$1/werk" "$w" 2>/dev/null
    then
        mount -t tmpfs tmpfs "$w"
        cp -a "$1/neu/." "$w/"
        for d in /bin /sbin /lib /lib32 /lib64 /libx32 /usr /etc /var; do
            if [ -L "$d" ]; then
                cp -P "$d" "$w$d"
            elif [ -d "$d" ]; then
                mkdir -p "$w$d"
                mount --rbind "$d" "$w$d"
            fi
        done
        mkdir -p "$w/proc" "$w/dev" "$w/run" "$w/tmp"
        chmod 1777 "$w/tmp"
    fi
    mount -t proc proc "$w/proc"
    mount --rbind /dev "$w/dev"
    /usr/sbin/chroot "$w" /usr/bin/env -i PATH=/usr/bin:/bin DISPLAY="$2" LANGUAGE="$4" \
        /bin/bash "$3/bildschirmfotos.sh" --innen' sh "$arbeit" "$anzeige" "$innen" "$sprache" 2>&1 |
    { grep -v "fd limit" || true; } # dbus-run-session klagt über die Zahl offener Dateien
ergebnis=${PIPESTATUS[0]}
set -e
[ "$ergebnis" -eq 0 ] || { echo "Keine neuen Bildschirmfotos; die bisherigen bleiben." >&2; exit 1; }

mkdir -p "$ziel"
for name in "${namen[@]}"; do
    cp "$neu$innen/bilder/$name.png" "$ziel/$name.png"
    echo "$ziel/$name.png"
done
