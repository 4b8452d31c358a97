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
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<TXT
Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Das Programm ist gebaut:
  (siehe build/)
Auf einem Rechner ohne Bildschirm lässt es sich so in einem virtuellen starten:
  xvfb-run -a -s "-screen 0 1280x1024x24" bash $oben/scripts/starten.sh $programm
TXT
    exit 1
fi
case "$programm" in
    quiz) binär="$oben/build/quiz/quiz" ;;
    Ratewerk) binär="$oben/build/ratewerk/Ratewerk" ;;
    Katalogix) binär="$oben/build/katalogix/Katalogix" ;;
esac
cd "$oben/demo"
exec "$binär" "$@"
