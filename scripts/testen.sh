#!/usr/bin/env bash
# Installiert, was fehlt, baut und führt alle Tests aus.
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
"$oben/scripts/einrichten.sh" tests
cd "$oben/build"
ctest --output-on-failure -j"$(nproc)" --timeout 300
