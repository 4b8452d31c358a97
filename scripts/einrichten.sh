#!/usr/bin/env bash
# Installiert, was auf einem frischen Debian 12 fehlt, und baut alles nach build/.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(g++ cmake make pkg-config git
        qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-multimedia-dev qt6-translations-l10n fonts-dejavu-core
        libgl-dev libwmf-dev libwmf-bin
        xvfb xauth xdotool imagemagick sox
        pulseaudio pulseaudio-utils clang-format)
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
cmake --build build -j"$(nproc)"
