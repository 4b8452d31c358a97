#!/usr/bin/env bash
# Baut und startet ein Programm der Suite im Ordner demo/ (dem Startordner des Demo-Spiels).
#   scripts/starten.sh              startet quiz
#   scripts/starten.sh Ratewerk     startet den Frageneditor
#   scripts/starten.sh Katalogix    startet das Katalogwerkzeug
#   scripts/starten.sh english      spielt das englische Demo-Spiel in demo-en/, auf Englisch;
#                                   auch mit Ratewerk oder Katalogix dahinter
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
spielordner="$oben/demo"
if [ "${1:-}" = english ]; then
    # Das englische Spiel in englischer Oberfläche, auch auf einem deutschen Desktop.
    spielordner="$oben/demo-en" englisch="english "
    export LANGUAGE=en
    shift
fi
programm="${1:-quiz}"
case "$programm" in
    quiz|Ratewerk|Katalogix) ;;
    *) echo "Unbekanntes Programm: $programm (quiz, Ratewerk oder Katalogix)" >&2; exit 2 ;;
esac
shift || true
"$oben/scripts/einrichten.sh" programme
case "$programm" in
    quiz) programmdatei="$oben/build/quiz/quiz" ;;
    Ratewerk) programmdatei="$oben/build/ratewerk/Ratewerk" ;;
    Katalogix) programmdatei="$oben/build/katalogix/Katalogix" ;;
esac
# Ohne erreichbaren Bildschirm bräche Qt mit einer Fehlermeldung ab; besser ein Hinweis.
# Geprüft wird, ob der X-Server unter DISPLAY eine Verbindung annimmt (mit perl, das jedes Debian
# mitbringt, damit der Start kein Werkzeug der Tests braucht).
x_server_antwortet() {
    timeout 5 perl -MIO::Socket::UNIX -MIO::Socket::INET -e '
        my ($rechner, $nummer) = $ARGV[0] =~ /^([^:]*):(\d+)(?:\.\d+)?$/ or exit 1;
        my $s;
        if ($rechner eq "" || $rechner eq "unix") {
            $s = IO::Socket::UNIX->new(Peer => "\0/tmp/.X11-unix/X$nummer")
              || IO::Socket::UNIX->new(Peer => "/tmp/.X11-unix/X$nummer");
        } else {
            $s = IO::Socket::INET->new(PeerAddr => $rechner, PeerPort => 6000 + $nummer,
                                       Timeout => 3);
        }
        exit($s ? 0 : 1);' "$DISPLAY" 2>/dev/null
}
bildschirm=0
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    bildschirm=1
elif [ -n "${DISPLAY:-}" ] && x_server_antwortet; then
    bildschirm=1
fi
if [ "$bildschirm" -eq 0 ]; then
    cat >&2 <<TXT
Kein Bildschirm erreichbar (DISPLAY ist nicht gesetzt oder der X-Server antwortet nicht).
Das Programm ist gebaut: $programmdatei
Auf einem Rechner ohne Bildschirm lässt es sich in einem virtuellen starten (xvfb-run aus dem
Paket xvfb):
  xvfb-run -a -s "-screen 0 1280x1024x24" bash $oben/scripts/starten.sh ${englisch:-}$programm
TXT
    exit 1
fi
cd "$spielordner"
exec "$programmdatei" "$@"
