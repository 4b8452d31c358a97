#!/usr/bin/env bash
# Erzeugt ein Demo-Spiel neu: Kataloge aus quelle/, quiz.ini, Bilder (ImageMagick) und Klänge
# (sox). Das Ergebnis ist eingecheckt; neu erzeugen nur nach Änderungen.
# Gleiche Quellen ergeben dieselben Dateien (ohne Zeitstempel, Rauschen mit festem Startwert).
#   scripts/demo_erzeugen.sh       das deutsche Spiel in demo/
#   scripts/demo_erzeugen.sh en    das englische in demo-en/ (dieselben Bilder mit englischer
#                                  Beschriftung, dieselben Klänge)
set -euo pipefail
oben="$(cd "$(dirname "$0")/.." && pwd)"
sprache="${1:-de}"
# Die Beschriftungen der Bilder in der Sprache des Spiels.
case "$sprache" in
    de)
        demo="$oben/demo"
        t_start='Drücke Start!' t_fluss='Elbe' t_meer='Nordsee' t_planeten='Sonnensystem'
        t_wuerfel='Würfel' t_weiter='Noch einmal?' t_alle='Alle richtig!'
        ;;
    en)
        demo="$oben/demo-en"
        t_start='Press Start!' t_fluss='Thames' t_meer='North Sea' t_planeten='Solar system'
        t_wuerfel='Dice' t_weiter='Once more?' t_alle='All correct!'
        ;;
    *) echo "Unbekannte Sprache: $sprache (de oder en)" >&2; exit 2 ;;
esac
daten="$demo/daten"
klang="$demo/sound"
build="${BUILD_DIR:-$oben/build}"

for werkzeug in convert sox iconv cmake; do
    command -v "$werkzeug" >/dev/null || {
        echo "Es fehlt: $werkzeug (bash scripts/einrichten.sh installiert es)" >&2
        exit 1
    }
done
schrift=DejaVu-Sans-Bold
# grep ohne -q liest die Liste zu Ende: mit -q endete es beim Treffer, convert stürbe an SIGPIPE,
# und pipefail meldete die vorhandene Schrift manchmal als fehlend.
convert -list font | grep "Font: $schrift\$" >/dev/null || {
    echo "Es fehlt die Schrift $schrift (Paket fonts-dejavu-core)" >&2
    exit 1
}

# Werkzeug für die Kataloge bauen (oder ein schon gebautes über KATALOG_BAUEN=pfad nehmen).
katalog_bauen="${KATALOG_BAUEN:-}"
if [ -z "$katalog_bauen" ]; then
    [ -f "$build/CMakeCache.txt" ] || cmake -S "$oben" -B "$build" >/dev/null
    cmake --build "$build" --target katalog_bauen -j"$(nproc)" >/dev/null
    katalog_bauen="$build/demo/werkzeug/katalog_bauen"
fi

mkdir -p "$daten" "$klang"

# ---------------------------------------------------------------- Bilder (4:3)
bild() { # bild ZIEL ARGUMENTE...: convert mit festen Einstellungen, ohne Metadaten
    local ziel="$1"
    shift
    convert "$@" -strip -quality 85 "$ziel"
}
# Linienzug aus einzelnen Strecken (polyline schließt in ImageMagick 6 den Zug teilweise).
linienzug() {
    awk -v p="$*" 'BEGIN {
        n = split(p, a, " "); printf "stroke-linecap round "
        for (i = 1; i < n; i++) printf "line %s %s ", a[i], a[i + 1]
    }'
}
beschriftung=(-font "$schrift" -fill white -stroke black -strokewidth 2)

# Startbild: großer Titel.
bild "$daten/quiz.jpg" -size 640x480 gradient:'#1d3f8f'-'#6a2d91' \
    -fill '#ffffff30' -font "$schrift" -pointsize 150 \
    -annotate -15x-15+20+170 '?' -annotate 20x20+470+140 '?' -annotate 0x0+480+460 '?' \
    -annotate 10x10+60+450 '?' \
    "${beschriftung[@]}" -strokewidth 5 -pointsize 170 -gravity center -annotate +0-20 'QUIZ' \
    -stroke none -fill '#ffd84a' -pointsize 38 -annotate +0+120 'Holunderhof' \
    -fill white -pointsize 22 -annotate +0+175 "$t_start"

# Landkarte: Land, Fluss, Meer.
bild "$daten/elbe.jpg" -size 400x300 xc:'#9fd3f0' \
    -fill '#8cc66b' -stroke '#4d7a35' -strokewidth 2 \
    -draw 'polygon 40,300 20,200 60,120 120,60 200,40 300,30 400,40 400,300' \
    -fill none -stroke '#2b6fd6' -strokewidth 7 \
    -draw "$(linienzug 385,300 366,270 362,240 344,214 300,190 262,165 232,130 200,100 160,78 122,62)" \
    -fill '#c0392b' -stroke black -strokewidth 2 -draw 'circle 340,210 340,218' \
    -stroke none -fill '#1d4f9c' -font "$schrift" -pointsize 24 -annotate +240+250 "$t_fluss" \
    -fill '#10607a' -pointsize 18 -annotate +20+40 "$t_meer"

# Flagge (GIF): drei waagerechte Streifen an einer Stange.
bild "$daten/flagge.gif" -size 400x300 xc:'#cfe8f7' \
    -fill '#8a8a8a' -draw 'rectangle 40,20 50,300' \
    -fill '#c8102e' -draw 'rectangle 50,40 350,100' \
    -fill white -draw 'rectangle 50,100 350,160' \
    -fill '#c8102e' -draw 'rectangle 50,160 350,220' \
    -fill none -stroke '#555555' -draw 'rectangle 50,40 350,220' \
    -colors 16

# Planet (BMP, 8 Bit): gestreifte Kugel mit rotem Fleck vor Sternen.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
convert -size 220x220 xc:'#d8b48a' \
    -fill '#b5835a' -draw 'rectangle 0,40 220,62' -draw 'rectangle 0,120 220,150' \
    -fill '#e8d2b0' -draw 'rectangle 0,70 220,92' -draw 'rectangle 0,160 220,175' \
    -fill '#a0522d' -draw 'rectangle 0,190 220,205' \
    -fill '#c0392b' -draw 'ellipse 150,138 22,11 0,360' \
    \( -size 220x220 xc:black -fill white -draw 'circle 110,110 110,2' \) \
    -alpha off -compose CopyOpacity -composite "$tmp/kugel.png"
convert -size 400x300 xc:'#05051a' -fill white \
    -draw 'point 20,30' -draw 'point 70,260' -draw 'point 350,40' -draw 'point 380,250' \
    -draw 'circle 330,90 331,91' -draw 'circle 45,150 46,151' -draw 'circle 300,280 301,281' \
    -draw 'circle 90,60 91,61' -draw 'point 250,20' -draw 'point 370,160' -draw 'point 15,230' \
    "$tmp/kugel.png" -geometry +90+40 -compose over -composite \
    -font "$schrift" -fill '#ffe9a8' -pointsize 16 -annotate +10+290 "$t_planeten" \
    -strip -type Palette -compress None BMP3:"$daten/planet.bmp"

# Rechenaufgabe an der Tafel.
bild "$daten/rechnen.jpg" -size 400x300 xc:'#7a4a21' \
    -fill '#2f5d3a' -draw 'rectangle 15,15 385,285' \
    -font "$schrift" -fill white -pointsize 80 -gravity center -annotate +0-10 '7 × 8' \
    -pointsize 44 -fill '#f4e04d' -annotate +0+80 '= ?'

# Würfel: drei sichtbare Flächen.
bild "$daten/wuerfel.jpg" -size 400x300 xc:'#f3efe2' \
    -stroke black -strokewidth 3 \
    -fill '#e74c3c' -draw 'polygon 120,110 260,110 260,250 120,250' \
    -fill '#ff8a75' -draw 'polygon 120,110 180,60 320,60 260,110' \
    -fill '#a93226' -draw 'polygon 260,110 320,60 320,200 260,250' \
    -stroke none -fill white \
    -draw 'circle 190,180 190,194' -draw 'circle 220,85 229,85' -draw 'circle 290,155 290,166' \
    -font "$schrift" -fill '#333333' -pointsize 22 -annotate +20+285 "$t_wuerfel"

# Berg mit Schneegipfel.
bild "$daten/berg.jpg" -size 400x300 gradient:'#5aa9e6'-'#dff1ff' \
    -fill '#7f8c8d' -draw 'polygon 0,300 80,170 140,210 230,50 330,190 400,140 400,300' \
    -fill white -draw 'polygon 230,50 200,105 215,100 230,115 245,98 262,110' \
    -fill '#5d6d7e' -draw 'polygon 230,50 262,110 330,190 300,300 400,300 400,200 330,190' \
    -fill '#3f7d3a' -draw 'polygon 0,300 0,270 120,250 250,265 400,255 400,300' \
    -fill '#fff3b0' -draw 'circle 60,55 60,80'

# Punkte eines Kreisbogens: kreisbogen MX MY RADIUS VON BIS (Grad, im Uhrzeigersinn).
kreisbogen() {
    awk -v mx="$1" -v my="$2" -v r="$3" -v von="$4" -v bis="$5" 'BEGIN {
        for (w = von; w <= bis; w += 6)
            printf "%d,%d ", mx + r * cos(w * 3.14159265 / 180), my + r * sin(w * 3.14159265 / 180)
    }'
}

# Schlussbilder.
bild "$daten/ende_weiter.jpg" -size 400x300 gradient:'#ffd194'-'#f08a5d' \
    -fill none -stroke '#7a3b12' -strokewidth 12 -draw "$(linienzug $(kreisbogen 200 130 70 30 330))" \
    -fill '#7a3b12' -stroke none -draw 'polygon 276,122 278,82 244,104' \
    -font "$schrift" -fill '#7a3b12' -pointsize 34 -gravity south -annotate +0+30 "$t_weiter"
bild "$daten/ende_alle.jpg" -size 400x300 gradient:'#274690'-'#1b2a49' \
    -fill '#f5c518' -stroke '#8a6d00' -strokewidth 3 \
    -draw 'path "M 140,50 L 260,50 C 260,140 230,170 200,175 C 170,170 140,140 140,50 Z"' \
    -draw 'rectangle 190,175 210,215' -draw 'rectangle 160,215 240,235' \
    -fill none -strokewidth 8 -draw 'arc 105,60 155,120 90,270' -draw 'arc 245,60 295,120 270,90' \
    -stroke none -fill '#fff7c2' -draw 'polygon 60,40 66,55 82,55 69,64 74,80 60,70 46,80 51,64 38,55 54,55' \
    -draw 'polygon 340,60 345,72 358,72 348,80 352,93 340,85 328,93 332,80 322,72 335,72' \
    "${beschriftung[@]}" -pointsize 34 -gravity south -annotate +0+20 "$t_alle"

# ---------------------------------------------------------------- Klänge
# 16 Bit, mono, 22050 Hz; -R: wiederholbar, -D: ohne Dithering.
ton() { # ton ZIEL SEKUNDEN FORM FREQUENZ [LAUTSTÄRKE]
    sox -R -D -n -r 22050 -c 1 -b 16 "$1" synth "$2" "$3" "$4" \
        fade t 0.01 "$2" 0.03 vol "${5:-0.6}"
}
stille() { sox -R -D -n -r 22050 -c 1 -b 16 "$1" trim 0 "$2"; }
folge() { # folge ZIEL TEILE...: hängt Teile aneinander
    local ziel="$1"
    shift
    sox -R -D "$@" "$ziel"
}

# Richtig: zwei aufsteigende Töne.
ton "$tmp/r1.wav" 0.14 sine 784
ton "$tmp/r2.wav" 0.32 sine 1175
folge "$klang/1.wav" "$tmp/r1.wav" "$tmp/r2.wav"
# Falsch: tiefes Brummen.
sox -R -D -n -r 22050 -c 1 -b 16 "$klang/2.wav" synth 0.5 sawtooth 98 synth 0.5 square mix 104 \
    vol 0.4 lowpass 1200 fade t 0.01 0.5 0.06
# Zeit abgelaufen: absteigende Töne.
teile=()
for f in 784 659 523 392; do
    ton "$tmp/z$f.wav" 0.17 triangle "$f"
    teile+=("$tmp/z$f.wav")
done
folge "$klang/3.wav" "${teile[@]}"

# Fragenklänge.
ton "$daten/kammerton.wav" 2.0 sine 440 0.7
teile=()
for f in 261.63 293.66 329.63 349.23 392.00 440.00 493.88 523.25; do
    ton "$tmp/t$f.wav" 0.3 triangle "$f" 0.7
    teile+=("$tmp/t$f.wav")
done
folge "$daten/tonleiter.wav" "${teile[@]}"
ton "$tmp/piep.wav" 0.12 sine 1000 0.5
stille "$tmp/pause.wav" 0.2
folge "$daten/piepen.wav" "$tmp/piep.wav" "$tmp/pause.wav" "$tmp/piep.wav" "$tmp/pause.wav" \
    "$tmp/piep.wav" "$tmp/pause.wav" "$tmp/piep.wav" "$tmp/pause.wav" "$tmp/piep.wav"
sox -R -D -n -r 22050 -c 1 -b 16 "$daten/wind.wav" synth 1.8 brownnoise \
    vol 0.3 lowpass 900 tremolo 0.8 60 fade q 0.5 1.8 0.6 gain -n -4

# Schlussklang: Fanfare.
teile=()
for f in 523.25 659.25 783.99; do
    ton "$tmp/f$f.wav" 0.14 sawtooth "$f" 0.35
    teile+=("$tmp/f$f.wav")
done
ton "$tmp/f_schluss.wav" 0.6 sawtooth 1046.5 0.35
folge "$daten/fanfare.wav" "${teile[@]}" "$tmp/f_schluss.wav"

# ---------------------------------------------------------------- Kataloge und quiz.ini
"$katalog_bauen" fragen "$demo/quelle/fragen.txt" "$daten/quiz.dat"
"$katalog_bauen" ende "$demo/quelle/ende.txt" "$daten/ende.dat"
iconv -f UTF-8 -t WINDOWS-1252 "$demo/quelle/quiz.ini" | sed 's/\r$//; s/$/\r/' >"$tmp/quiz.ini"
mv "$tmp/quiz.ini" "$demo/quiz.ini"

echo "Demo erzeugt: $(du -sh "$demo" | cut -f1) in $demo"
