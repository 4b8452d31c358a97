#!/usr/bin/env bash
# Der Affentest am Spielfenster unter AddressSanitizer und UndefinedBehaviorSanitizer (GCC), in
# einem eigenen Bauordner: gebaut wird nur, was der Test braucht. Jeder Befund bricht den Lauf ab.
#   scripts/asan_affentest.sh [BAUORDNER]   Vorgabe: build-asan
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
bau="${1:-$oben/build-asan}"
schalter="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$oben" -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_CXX_FLAGS="$schalter" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$bau" -j"$(nproc)" --target tst_affentest
# Gesucht sind Speicherfehler und undefiniertes Verhalten. Die Lecksuche bleibt aus: sie meldet
# nur Reste in Qt, weil das Programmende der Tests (TestEnde) als Ausnahme durch Qts
# Ereigniszustellung fliegt, und Qts Zwischenspeicher der Zugänglichkeit; genau zuordnen ließen
# sie sich nur mit langsamen vollständigen Aufrufketten (über dreimal so lang).
ASAN_OPTIONS="abort_on_error=1:detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$bau" -R '^tst_affentest$' --output-on-failure --timeout 600
