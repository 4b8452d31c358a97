# Startet einen eigenen Xvfb auf einer freien Anzeige; zum Einbinden mit ".".
#   xvfb_starten ARBEITSORDNER [BILDSCHIRM]   setzt xvfb_pid und anzeige (":N")
# Die Suche beginnt an einer zufälligen Stelle ab :100: gleichzeitig laufende Tests greifen so
# nicht alle nach derselben niedrigsten Nummer, und eine eben frei gewordene Anzeige wird nicht
# sofort wieder vergeben, solange ihr alter Xvfb noch Sperre und Anschluss abräumt.
# -noreset: sonst setzt sich Xvfb zurück, sobald sich sein letzter Client abmeldet (etwa
# setxkbmap), und vergisst etwa die gewählte Tastaturbelegung.
xvfb_starten() {
    local arbeit=$1 bildschirm=${2:-1280x1024x24} erste=$((100 + RANDOM % 800)) n
    anzeige="" xvfb_pid=""
    for n in $(seq "$erste" $((erste + 99))); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        rm -f "$arbeit/anzeige"
        Xvfb ":$n" -noreset -nolisten tcp -screen 0 "$bildschirm" -displayfd 3 \
            3>"$arbeit/anzeige" >"$arbeit/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 200); do
            [ -s "$arbeit/anzeige" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$arbeit/anzeige" ]; then
            anzeige=":$n"
            return 0
        fi
        # Das Rennen um diese Anzeige verloren: die nächste.
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    echo "Xvfb startet auf keiner freien Anzeige von :$erste bis :$((erste + 99))"
    cat "$arbeit/xvfb.log"
    return 1
}
