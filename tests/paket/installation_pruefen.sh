#!/usr/bin/env bash
# Installiert den Bau in ein leeres Präfix und startet die Programme so, wie das Menü es tut:
# den Spieler im Demo-Spiel, Editor und Werkzeug im eigenen Ordner ~/Quiz. Katalogix mit dem
# Befehl pruefen zeigt dabei ohne Bildschirm, in welchem Ordner es gestartet wurde.
#   installation_pruefen.sh BAUORDNER
set -u
bau="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
scheitern() { echo "FEHLER: $*"; fehler=1; }

cmake --install "$bau" --prefix "$tmp/präfix" >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log"; exit 1; }
p="$tmp/präfix"
for datei in bin/quiz bin/Ratewerk bin/Katalogix libexec/quiz-suite/quiz-suite-start; do
    [ -x "$p/$datei" ] || scheitern "$datei fehlt oder ist nicht ausführbar"
done
# Die Tonausgabe ist ein Modul, das die Programme erst mit dem ersten Klang laden.
modul=$(find "$p" -path '*/holunderhof/libquizklang.so')
if [ -z "$modul" ]; then
    scheitern "Klangmodul nicht unter lib/holunderhof installiert"
elif ldd "$modul" | grep -q 'not found'; then
    scheitern "Klangmodul findet seine Bibliotheken nicht: $(ldd "$modul" | grep 'not found')"
fi
ldd "$p/bin/quiz" | grep -q libQt6Multimedia && scheitern "quiz lädt Qt Multimedia schon beim Start"
for name in quiz ratewerk katalogix; do
    for datei in share/applications/de.holunderhof.$name.desktop \
                 share/metainfo/de.holunderhof.$name.metainfo.xml \
                 share/icons/hicolor/scalable/apps/de.holunderhof.$name.svg; do
        [ -s "$p/$datei" ] || scheitern "$datei fehlt"
    done
done
for datei in quiz.ini daten/quiz.dat daten/quiz.jpg sound/1.wav; do
    [ -s "$p/share/quiz-suite/demo/$datei" ] || scheitern "Demo-Spiel: $datei fehlt"
done
[ -e "$p/share/quiz-suite/demo/werkzeug" ] && scheitern "Werkzeug des Demo-Spiels mitinstalliert"

# Jeder Menüeintrag startet das installierte Startskript; so, wie er es aufruft, geht es hier.
menü() { # menü NAME [AKTION]: die Exec-Zeile des Eintrags oder seiner Aktion
    awk -v gruppe="${2:-Desktop Entry}" '/^\[/{drin=($0=="[" gruppe "]")} drin&&/^Exec=/{sub(/^Exec=/,"");print}' \
        "$p/share/applications/de.holunderhof.$1.desktop"
}
[ "$(menü quiz)" = "$p/libexec/quiz-suite/quiz-suite-start demo quiz" ] \
    || scheitern "Menüeintrag quiz: $(menü quiz)"
[ "$(menü quiz 'Desktop Action Eigenes')" = "$p/libexec/quiz-suite/quiz-suite-start eigen quiz" ] \
    || scheitern "Aktion Eigenes: $(menü quiz 'Desktop Action Eigenes')"
[ "$(menü ratewerk)" = "$p/libexec/quiz-suite/quiz-suite-start eigen Ratewerk" ] \
    || scheitern "Menüeintrag Ratewerk: $(menü ratewerk)"
[ "$(menü katalogix)" = "$p/libexec/quiz-suite/quiz-suite-start eigen Katalogix" ] \
    || scheitern "Menüeintrag Katalogix: $(menü katalogix)"

start="$p/libexec/quiz-suite/quiz-suite-start"
export HOME="$tmp/heim"
mkdir -p "$HOME"
ausgabe=$("$start" demo Katalogix pruefen daten/quiz.dat 2>&1) \
    || scheitern "im Demo-Spiel: $ausgabe"
grep -q "$p/share/quiz-suite/demo/daten/quiz.dat: keine Fehler" <<<"$ausgabe" \
    || scheitern "nicht im Demo-Spiel gestartet: $ausgabe"

# Erster Start im eigenen Ordner: er entsteht mit einer Kopie des Demo-Spiels, beschreibbar.
ausgabe=$("$start" eigen Katalogix pruefen daten/quiz.dat 2>&1) \
    || scheitern "im eigenen Ordner: $ausgabe"
grep -q "$HOME/Quiz/daten/quiz.dat: keine Fehler" <<<"$ausgabe" \
    || scheitern "nicht in ~/Quiz gestartet: $ausgabe"
cmp -s "$HOME/Quiz/quiz.ini" "$p/share/quiz-suite/demo/quiz.ini" || scheitern "quiz.ini nicht kopiert"
[ -w "$HOME/Quiz/daten/quiz.dat" ] || scheitern "Kopie nicht beschreibbar"

# Ein späterer Start lässt stehen, was der Benutzer geändert hat.
printf 'Titel=Mein Quiz\r\n' >"$HOME/Quiz/quiz.ini"
rm "$HOME/Quiz/daten/quiz.jpg"
"$start" eigen Katalogix pruefen daten/quiz.dat >/dev/null 2>&1
[ "$(cat "$HOME/Quiz/quiz.ini")" = $'Titel=Mein Quiz\r' ] || scheitern "quiz.ini überschrieben"
[ -e "$HOME/Quiz/daten/quiz.jpg" ] && scheitern "gelöschte Datei wiederhergestellt"

# Ein eigener Ordner ohne Spiel bekommt das Demo-Spiel dazu, ohne Vorhandenes zu ersetzen.
export HOME="$tmp/heim2"
mkdir -p "$HOME/Quiz/daten"
printf 'eigen\r\n' >"$HOME/Quiz/daten/quiz.dat"
"$start" eigen Katalogix pruefen daten/ende.dat >/dev/null 2>&1
[ -s "$HOME/Quiz/quiz.ini" ] || scheitern "Demo-Spiel nicht in vorhandenen Ordner kopiert"
[ "$(cat "$HOME/Quiz/daten/quiz.dat")" = $'eigen\r' ] || scheitern "vorhandener Katalog überschrieben"

"$start" irgendwo quiz >/dev/null 2>&1; [ $? -eq 2 ] || scheitern "unbekannter Ort nicht abgelehnt"
[ "$fehler" -eq 0 ] && echo "Installation und Start aus dem Menü in Ordnung."
exit "$fehler"
