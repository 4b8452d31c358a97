#!/usr/bin/env bash
# Installiert, was auf einem frischen Debian 12 fehlt, und baut alles nach build/.
#   scripts/einrichten.sh programme   nur, was die Programme zum Bauen und Laufen brauchen
#   scripts/einrichten.sh tests       dazu die Werkzeuge der Tests (virtueller Bildschirm,
#                                     Tonserver mit stummer Senke, Bildschirmfotos, Format)
set -euo pipefail
cd "$(dirname "$0")/.."
umfang="${1:-tests}"

# Bauen und Laufen. libcsv liest und schreibt die Tabellen der Kommandozeile von Katalogix.
# Qt HttpServer liefert den Handys der Mitspieler ihre Seite, Qt WebSockets trägt die
# Verbindung zu ihnen (beides auf einem Port); libqrencode rechnet den QR-Code des Links.
# libwmf findet ohne die URW-Schriften keine Schrift und zeichnet dann kein
# einziges WMF-Bild; die Schriften sind nur "empfohlen" und kämen ohne Nennung nicht mit.
# Die englischen Texte übersetzt der Bau mit lrelease aus qt6-l10n-tools (es liegt in Qts
# eigenem bin-Ordner, nicht im PATH); qt6-tools-dev bringt Qt6LinguistTools, über das CMake
# lupdate und lrelease findet. qt6-translations-l10n hat Qts eigene Knöpfe auf Deutsch.
programme=(g++ cmake make pkg-config
           qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
           qt6-l10n-tools qt6-tools-dev
           qt6-multimedia-dev qt6-translations-l10n fonts-dejavu-core
           libwmf-dev fonts-urw-base35 libcsv-dev
           qt6-httpserver-dev qt6-websockets-dev libqrencode-dev)
# Nur für die Tests (clang für die Fuzz-Ziele). Den PulseAudio-Server installiert allein dieser Umfang: auf einem Desktop
# mit anderem Tonserver (PipeWire) würde er diesen ersetzen. appstream und desktop-file-utils
# prüfen die Menüeinträge; dpkg-dev und file braucht cpack, um das Debian-Paket mit seinen
# Abhängigkeiten zu bauen, lintian prüft das Paket, und man-db zeigt die Handbuchseiten, deren
# Inhalt ein Test mit dem Aufruf von Katalogix vergleicht. x11-xkb-utils (setxkbmap) wechselt in
# den Tastentests die Belegung des virtuellen Bildschirms (us, de, fr). Chromium mit Selenium
# prüft die Seite der Handy-Mitspieler in einem echten Browser; iproute2 (ip) legt für die Messung
# des Wiederkommens eigene Netz-Namensräume mit einem virtuellen Kabel an. Orca liest das Spiel
# vor wie bei einem blinden Spieler, über speech-dispatcher mit espeak-ng (dessen Modul für
# speech-dispatcher ist nur empfohlen und muss genannt sein); geprüft wird Orcas Protokoll.
# x11-xserver-utils (xrandr) teilt den virtuellen Bildschirm in den Vollbildtests in Monitore
# (einer oder zwei, ein- und ausgesteckt).
tests=(xvfb xauth xdotool x11-xkb-utils x11-xserver-utils imagemagick sox pulseaudio
       pulseaudio-utils clang-format
       mount clang libclang-rt-14-dev appstream desktop-file-utils dpkg-dev file lintian man-db
       at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
       chromium chromium-driver python3-selenium iproute2
       orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng)

case "$umfang" in
    programme) pakete=("${programme[@]}") ;;
    tests) pakete=("${programme[@]}" "${tests[@]}") ;;
    *) echo "Unbekannter Umfang: $umfang (programme oder tests)" >&2; exit 2 ;;
esac

fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installiere: ${fehlend[*]}"
    als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
if [ "$umfang" = programme ]; then
    # Zum Spielen genügen die drei Programme; Tests und Messungen baut der Testbefehl.
    cmake --build build -j"$(nproc)" --target quiz Ratewerk Katalogix
else
    cmake --build build -j"$(nproc)"
fi
