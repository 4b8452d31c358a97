#!/usr/bin/env bash
# Installiert, was fehlt, baut und führt alle Tests aus; danach jedes Fuzz-Ziel über seinen Korpus
# und ein paar Sekunden frei (FUZZ_SEKUNDEN, Vorgabe 10).
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
"$oben/scripts/einrichten.sh" tests
cd "$oben/build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
"$oben/scripts/asan_affentest.sh"
"$oben/scripts/fuzzen.sh" "${FUZZ_SEKUNDEN:-10}"
