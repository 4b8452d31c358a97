#!/usr/bin/env bash
# Baut aus dem Bau das Debian-Paket (cpack, in einen eigenen Ordner) und prüft es mit lintian, dem
# Prüfer von Debian: kein Fehler, keine Warnung, keine Ausnahme, die nichts mehr trifft, kein
# Hinweis auf fehlende Härtung. Die Ausnahmen stehen mit Grund in paket/debian/lintian-overrides.
# Fehlt ein Werkzeug, wird der Test übersprungen (Rückgabe 77).
#   lintian_pruefen.sh BAUORDNER
set -u
bau="$1"
for werkzeug in lintian cpack dpkg-shlibdeps file; do
    command -v "$werkzeug" >/dev/null ||
        { echo "SKIP: $werkzeug fehlt (scripts/einrichten.sh tests)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; echo "FEHLER: cpack hat kein Paket gebaut"; exit 1; }
paket=("$tmp"/*.deb)
[ -f "${paket[0]}" ] || { cat "$tmp/cpack.log"; echo "FEHLER: kein .deb entstanden"; exit 1; }

# Als root meldet lintian das bei jedem Lauf; es gehört nicht zum Paket.
lintian --pedantic --display-info --show-overrides "${paket[0]}" 2>&1 |
    grep -v '^running with root privileges' >"$tmp/befund"
cat "$tmp/befund"
fehler=0
grep -E '^[EW]: ' "$tmp/befund" >/dev/null && { echo "FEHLER: lintian meldet Fehler oder Warnungen"; fehler=1; }
# Eine Ausnahme, die nichts mehr trifft, verdeckt künftig womöglich etwas anderes.
grep -E '^.: [^ ]+: (unused-override|mismatched-override)' "$tmp/befund" >/dev/null &&
    { echo "FEHLER: eine Ausnahme in paket/debian/lintian-overrides trifft nichts"; fehler=1; }
# Die Härtung meldet lintian nur als Hinweis; für uns ist sie Pflicht.
grep -E '^.: [^ ]+: hardening-' "$tmp/befund" >/dev/null &&
    { echo "FEHLER: Programme oder Modul ohne die Härtungsschalter gebaut"; fehler=1; }
# Die Version steht an drei Stellen: im Paket, im ersten Eintrag der Änderungsliste und in der
# neuesten Ausgabe der AppStream-Beschreibungen. Alle drei müssen dieselbe sein.
version=$(dpkg-deb -f "${paket[0]}" Version)
dpkg-deb -x "${paket[0]}" "$tmp/inhalt"
liste=$(gzip -dc "$tmp/inhalt/usr/share/doc/quiz-suite/changelog.gz" | sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p')
[ "$liste" = "$version" ] ||
    { echo "FEHLER: Paket $version, Änderungsliste beginnt mit ${liste:-nichts}"; fehler=1; }
for datei in "$tmp"/inhalt/usr/share/metainfo/*.metainfo.xml; do
    neueste=$(grep -o -m1 '<release version="[^"]*"' "$datei" | cut -d'"' -f2)
    [ "$neueste" = "$version" ] ||
        { echo "FEHLER: Paket $version, $(basename "$datei") nennt ${neueste:-keine Ausgabe}"; fehler=1; }
done
[ "$fehler" -eq 0 ] && echo "lintian: keine Fehler, keine Warnungen; Version $version überall gleich."
exit "$fehler"
