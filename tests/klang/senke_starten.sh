#!/usr/bin/env bash
# Startet einen eigenen PulseAudio-Server mit stummer Senke "testsenke" für tst_klang.
# Eigenes Laufzeit- und Heimatverzeichnis: der Server trifft nie den Tonserver eines Benutzers.
# Als root genügt der Benutzermodus (--system=false), PulseAudio warnt nur; --system verlangte
# den Benutzer pulse und feste Systempfade. -n lädt keine default.pa, also weder D-Bus noch
# echte Geräte. Anmeldung ohne Cookie (auth-anonymous). Ohne module-suspend-on-idle läuft die
# Senke ständig, ihr Monitor liefert also auch Stille.
set -euo pipefail
ordner="$1"

if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "FEHLER: pulseaudio oder pactl fehlt (scripts/einrichten.sh installiert beides)" >&2
    exit 1
fi

# Reste eines abgebrochenen Laufs beseitigen.
bash "$(dirname "$0")/senke_stoppen.sh" "$ordner" || exit 1
mkdir -m 700 "$ordner" "$ordner/heim" "$ordner/pulse"

export HOME="$ordner/heim" XDG_CONFIG_HOME="$ordner/heim" XDG_RUNTIME_DIR="$ordner"
export PULSE_RUNTIME_PATH="$ordner/pulse" PULSE_STATE_PATH="$ordner/pulse"
unset PULSE_SERVER

setsid pulseaudio --daemonize=no --system=false -n --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=false --log-target=stderr \
    --load="module-null-sink sink_name=testsenke rate=44100 channels=2" \
    --load="module-native-protocol-unix socket=$ordner/native auth-anonymous=1" \
    </dev/null >"$ordner/server.log" 2>&1 &
echo $! >"$ordner/server.pid"

for _ in $(seq 100); do
    if PULSE_SERVER="unix:$ordner/native" pactl list short sinks 2>/dev/null | grep -q testsenke; then
        echo "Tonserver läuft: unix:$ordner/native (PID $(cat "$ordner/server.pid"))"
        exit 0
    fi
    if ! kill -0 "$(cat "$ordner/server.pid")" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
echo "FEHLER: PulseAudio ließ sich nicht starten. Protokoll:" >&2
cat "$ordner/server.log" >&2
exit 1
