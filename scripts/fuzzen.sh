#!/usr/bin/env bash
# Baut die Fuzz-Ziele mit clang (libFuzzer, AddressSanitizer) und lässt jedes eine Weile laufen.
#   scripts/fuzzen.sh [Sekunden je Ziel, Vorgabe 60]
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
sekunden="${1:-60}"
"$oben/scripts/einrichten.sh" >/dev/null
dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed" || {
    als_root=(); [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
}
build="$oben/build-fuzz"
CC=clang CXX=clang++ cmake -S "$oben" -B "$build" -DQUIZ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_katalog -j"$(nproc)"
korpus="$build/korpus_katalog"
mkdir -p "$korpus"
cp "$oben"/demo/daten/*.dat "$korpus/"
"$build/fuzz/fuzz_katalog" -max_total_time="$sekunden" -max_len=4096 "$korpus"
