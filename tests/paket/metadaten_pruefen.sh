#!/usr/bin/env bash
# Prüft Menüeinträge und AppStream-Beschreibungen mit den Werkzeugen, die auch die
# Paketquellen benutzen. Fehlt ein Werkzeug, wird der Test übersprungen (Rückgabe 77).
#   metadaten_pruefen.sh PAKETQUELLEN GEBAUTE_DESKTOP_DATEIEN...
set -u
quellen="$1"; shift
for werkzeug in appstreamcli desktop-file-validate; do
    command -v "$werkzeug" >/dev/null || { echo "SKIP: $werkzeug fehlt"; exit 77; }
done
fehler=0
# Ohne Netz: die Prüfung soll nicht von einem erreichbaren Server abhängen.
appstreamcli validate --no-net --pedantic "$quellen"/*.metainfo.xml || fehler=1
for datei in "$@"; do
    # Hinweise (hint:) lässt das Werkzeug durchgehen; Game und Education sind gewollt beide da.
    ausgabe=$(desktop-file-validate "$datei") || fehler=1
    if grep -v ': hint: ' <<<"$ausgabe" | grep -q .; then
        echo "$ausgabe"
        fehler=1
    fi
    grep -q '^Categories=Game;Education;$' "$datei" || { echo "$datei: Kategorien"; fehler=1; }
    name=$(basename "$datei" .desktop)
    # Symbol und AppStream-Beschreibung gehören zum selben Namen wie der Menüeintrag.
    grep -q "^Icon=$name\$" "$datei" || { echo "$datei: Icon ist nicht $name"; fehler=1; }
    [ -s "$quellen/symbole/$name.svg" ] || { echo "Symbol $name.svg fehlt"; fehler=1; }
    grep -q "<launchable type=\"desktop-id\">$name.desktop</launchable>" \
        "$quellen/$name.metainfo.xml" || { echo "$name.metainfo.xml startet $name nicht"; fehler=1; }
    # Jedes Bildschirmfoto, das die Beschreibung zeigt, ist eines der Bilder des README.
    bilder=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$quellen/$name.metainfo.xml")
    [ -n "$bilder" ] || { echo "$name.metainfo.xml zeigt kein Bildschirmfoto"; fehler=1; }
    for bild in $bilder; do
        [ -s "$quellen/bildschirmfotos/$bild" ] ||
            { echo "$name.metainfo.xml: Bildschirmfoto $bild fehlt in paket/bildschirmfotos"; fehler=1; }
    done
done
[ "$fehler" -eq 0 ] && echo "Menüeinträge und AppStream-Beschreibungen in Ordnung."
exit "$fehler"
