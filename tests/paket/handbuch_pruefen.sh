#!/usr/bin/env bash
# Die Handbuchseite von Katalogix nennt jeden Befehl und jede Angabe, die das Programm selbst in
# seinem Aufruf nennt (Katalogix hilfe); so fällt auf, wenn das eine wächst und das andere nicht.
#   handbuch_pruefen.sh KATALOGIX HANDBUCHSEITE
set -u
katalogix="$1" seite="$2"
aufruf=$("$katalogix" hilfe 2>&1) || { echo "FEHLER: Katalogix hilfe endet mit Fehler: $aufruf"; exit 1; }
# Die Seite als Text, wie man sie zeigt, ohne Zeilenumbruch mitten in einer Angabe.
text=$(MANWIDTH=1000 man -l -E UTF-8 -P cat "$seite" 2>&1) || { echo "FEHLER: $text"; exit 1; }
befehle=$(sed -n 's/^ *Katalogix \([a-z]\+\).*/\1/p' <<<"$aufruf")
angaben=$(grep -o -- '--[a-z]\+' <<<"$aufruf" | sort -u)
[ -n "$befehle" ] && [ -n "$angaben" ] || { echo "FEHLER: Aufruf nicht lesbar: $aufruf"; exit 1; }
fehler=0
for befehl in $befehle; do
    grep -q "^ *Katalogix $befehl\b" <<<"$text" ||
        { echo "FEHLER: Befehl $befehl fehlt in der Übersicht der Handbuchseite"; fehler=1; }
    grep -q "^ \{4,\}$befehl\b" <<<"$text" ||
        { echo "FEHLER: Befehl $befehl ist unter BEFEHLE nicht beschrieben"; fehler=1; }
done
for angabe in $angaben; do
    grep -q "^ \{4,\}$angabe\$" <<<"$text" ||
        { echo "FEHLER: Angabe $angabe ist unter OPTIONEN nicht beschrieben"; fehler=1; }
done
[ "$fehler" -eq 0 ] && echo "Handbuchseite nennt alle Befehle ($(echo $befehle)) und Angaben ($(echo $angaben))."
exit "$fehler"
