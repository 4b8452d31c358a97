#!/usr/bin/env bash
# Baut und startet ein Programm der Suite im Ordner demo/ (dem Startordner des Demo-Spiels).
#   scripts/starten.sh              startet quiz
#   scripts/starten.sh Ratewerk     startet den Frageneditor
#   scripts/starten.sh Katalogix    startet das Katalogwerkzeug
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
programm="${1:-quiz}"
case "$programm" in
    quiz|Ratewerk|Katalogix) ;;
    *) echo "Unbekanntes Programm: $programm (quiz, Ratewerk oder Katalogix)" >&2; exit 2 ;;
esac
shift || true
"$oben/scripts/einrichten.sh"
case "$programm" in
    quiz) programmdatei="$oben/build/quiz/quiz" ;;
    Ratewerk) programmdatei="$oben/build/ratewerk/Ratewerk" ;;
    Katalogix) programmdatei="$oben/build/katalogix/Katalogix" ;;
esac
# Ohne erreichbaren Bildschirm bräche Qt mit einer Fehlermeldung ab; besser ein Hinweis.
bildschirm=0
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    bildschirm=1
elif [ -n "${DISPLAY:-}" ] && timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; then
    bildschirm=1
fi
if [ "$bildschirm" -eq 0 ]; then
    cat >&2 <<TXT
Kein Bildschirm erreichbar (DISPLAY ist nicht gesetzt oder der X-Server antwortet nicht).
Das Programm ist gebaut: $programmdatei
Auf einem Rechner ohne Bildschirm lässt es sich in einem virtuellen starten:
  xvfb-run -a -s "-screen 0 1280x1024x24" bash $oben/scripts/starten.sh $programm
TXT
    exit 1
fi
cd "$oben/demo"
exec "$programmdatei" "$@"
