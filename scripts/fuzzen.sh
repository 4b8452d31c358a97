#!/usr/bin/env bash
# Baut die Fuzz-Ziele mit clang (libFuzzer, AddressSanitizer, UBSan) und lässt jedes erst über
# seinen Korpus und dann eine Weile frei laufen, eins nach dem anderen.
#   scripts/fuzzen.sh [Sekunden je Ziel, Vorgabe 60] [--valgrind]
# Der Testbefehl ruft es mit wenigen Sekunden je Ziel auf; für lange Läufe eine Stunde und mehr.
# Funde landen in build-fuzz/funde/. Mit --valgrind werden die Bild-Korpora danach noch einmal
# ohne Sanitizer unter valgrind gelesen: libwmf selbst ist nicht instrumentiert, Lesefehler darin
# sieht nur valgrind.
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
sekunden="${1:-60}"
valgrind=0
[ "${2:-}" = "--valgrind" ] && valgrind=1
[ -x "$oben/build/quiz/quiz" ] || "$oben/scripts/einrichten.sh" tests >/dev/null
pakete=(clang libclang-rt-14-dev)
[ "$valgrind" = 1 ] && pakete+=(valgrind)
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
        als_root=(); [ "$(id -u)" -eq 0 ] || als_root=(sudo)
        DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "$p"
    }
done

ziele=(fuzz_katalog fuzz_zahl fuzz_kodieren fuzz_inizeile fuzz_inidatei fuzz_bild fuzz_wmf fuzz_wav
       fuzz_handynachricht)
build="$oben/build-fuzz"
CC=clang CXX=clang++ cmake -S "$oben" -B "$build" -DQUIZ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target "${ziele[@]}" fuzz_samen -j"$(nproc)" >/dev/null

# Anfangseingaben: eigene Muster und die Demo-Dateien; libFuzzer kürzt, was zu lang ist.
korpus() { mkdir -p "$build/korpus_$1"; echo "$build/korpus_$1"; }
samen="$build/samen"
rm -rf "$samen"
QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_samen" bild "$samen/bild" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_samen" wav "$samen/wav" >/dev/null
cp "$oben"/demo/daten/*.dat "$(korpus katalog)/"
# Einzelne Zeilen und Felder der Demo und der Testdateien für die Ziele, die Zeilen lesen.
zeilen_ablegen() {
    local ziel="$1" n=0
    shift
    while IFS= read -r zeile; do
        n=$((n + 1))
        printf '%s' "$zeile" >"$ziel/zeile_$n"
    done < <(cat "$@" | tr -d '\r' | head -n 200)
}
zeilen_ablegen "$(korpus kodieren)" "$oben"/demo/daten/*.dat
zeilen_ablegen "$(korpus inizeile)" "$oben"/demo/quiz.ini "$oben"/demo/quelle/quiz.ini
cp "$oben"/demo/quiz.ini "$oben"/demo/quelle/quiz.ini "$(korpus inidatei)/" 2>/dev/null || true
for zahl in 3500 " 12" "-4.5" "1e3" "1e" ".5" "+7x" "abc" "" "  0012.50e-2 Sekunden" "1e999" "-1e-999"; do
    printf '%s' "$zahl" >"$(korpus zahl)/zahl_$(printf '%s' "$zahl" | md5sum | cut -c1-8)"
done
cp "$samen"/bild/* "$oben"/demo/daten/*.{bmp,gif,jpg} "$oben"/tests/platform/fixtures/*.{gif,wmf} \
    "$(korpus bild)/"
cp "$samen"/bild/*.wmf "$oben"/tests/platform/fixtures/*.wmf "$(korpus wmf)/"
cp "$samen"/wav/* "$oben"/demo/daten/*.wav "$oben"/demo/sound/*.wav "$oben"/tests/platform/fixtures/*.wav \
    "$(korpus wav)/"

# Nachrichten, wie die Handy-Seite sie schickt, und ein paar kaputte.
i=0
for nachricht in '{"typ":"beitreten","code":"ACD347","name":"Anna"}' '{"typ":"wiederkommen","marke":"0123456789abcdef0123456789abcdef"}' \
    '{"typ":"pong","s":1234.5,"h":1700000000000}' '{"typ":"pong","s":1.5,"e":99.5,"h":100}' '{"typ":"buzz","h":1700000000000.25}' \
    '{"typ":"antwort","frage":3,"wahl":4}' '{"typ":"neu","x":[1,{"y":null}]}' '{"typ":"buzz","h":1' '[1,2]'; do
    i=$((i + 1))
    printf '%s' "$nachricht" >"$(korpus handynachricht)/nachricht_$i"
done

funde="$build/funde"
mkdir -p "$funde"
# Lange Läufe werden sonst immer langsamer: AddressSanitizer merkt sich zu jeder Allokation den
# Aufrufstapel und hält 256 MB Freigegebenes zurück (ein Katalogziel fiel in 40 Minuten von
# 1.700 auf 350 Läufe je Sekunde, bei 1 GB Speicher). Ohne Stapel und mit 16 MB bleibt es bei
# gut 1.000. Ein Fund wird trotzdem gemeldet und als Datei abgelegt; wer ihn mit dem Ziel neu
# einspielt, bekommt alle Stapel. Eigene ASAN_OPTIONS haben Vorrang.
if [ "$sekunden" -gt 600 ] && [ -z "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=16
fi
fehlgeschlagen=()
ziel() {
    local name="$1" laenge="$2"
    local protokoll="$funde/$name.log"
    if QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$name" -max_total_time="$sekunden" \
        -max_len="$laenge" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$funde/$name-" "$build/korpus_$name" >"$protokoll" 2>&1; then
        printf 'fuzz_%-9s %10s Läufe in %s s, Korpus %s Eingaben, keine Funde\n' "$name" \
            "$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll")" "$sekunden" \
            "$(find "$build/korpus_$name" -type f | wc -l)"
    else
        echo "fuzz_$name: FUND (Protokoll: $protokoll)" >&2
        grep -E 'ERROR|SUMMARY|Test unit written' "$protokoll" | head -n 5 >&2
        fehlgeschlagen+=("fuzz_$name")
    fi
}
# Eine Katalogzeile ist höchstens gut 320 Bytes lang (Frage 100, Antworten je 29 Zeichen): 1024
# Bytes fassen drei volle Zeilen und jede Folge von Zeilenenden. Längere Eingaben wiederholen nur
# die Arbeit je Zeile und halbieren die Läufe je Sekunde.
ziel katalog 1024
ziel zahl 64
ziel kodieren 512
ziel inizeile 512
ziel inidatei 4096
ziel bild 65536
ziel wmf 65536
ziel wav 16384
# Eine Nachricht über 1 KiB wird ohnehin abgelehnt; etwas mehr prüft genau diese Grenze.
ziel handynachricht 1100

if [ "$valgrind" = 1 ]; then
    nach="$oben/build-fuzz-nachspielen"
    cmake -S "$oben" -B "$nach" -DQUIZ_FUZZ=ON -DQUIZ_FUZZ_NACHSPIELEN=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$nach" --target fuzz_bild fuzz_wav -j"$(nproc)"
    echo "== valgrind: Bild-Korpora"
    QT_QPA_PLATFORM=offscreen valgrind -q --error-exitcode=99 "$nach/fuzz/fuzz_bild" \
        "$build/korpus_wmf" "$build/korpus_bild" 2>"$funde/valgrind.txt" ||
        fehlgeschlagen+=("valgrind (siehe $funde/valgrind.txt)")
fi

if [ ${#fehlgeschlagen[@]} -gt 0 ]; then
    echo "Funde: ${fehlgeschlagen[*]} (in $funde)" >&2
    exit 1
fi
echo "Keine Funde."
