// Fuzz-Ziel für alles, was Katalogdateien liest: Zeilen teilen, Felder lesen, entschlüsseln,
// Zahlen lesen. Was sich schreiben lässt, muss unverändert zurückkommen.
#include "common/katalogzeile.h"
#include "common/zahl.h"
#include "common/zeilen.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArray datei(reinterpret_cast<const char*>(daten), qsizetype(größe));
    (void)fragen_zählen_spieler(datei);
    (void)fragen_zählen_editor(datei);
    (void)zeilen_zum_kopieren(datei);
    for (QByteArrayView zeile : zeilen_teilen(datei)) {
        const GeleseneZeile gelesen = datensatz_lesen(zeile);
        (void)zahl_lesen(gelesen.eintrag.richtige_nummer);
        (void)zahl_lesen(zeile);
        const Schreibergebnis geschrieben = datensatz_schreiben(gelesen.eintrag);
        if (geschrieben.fehler)
            continue;
        // Eine geschriebene Zeile ist eine Zeile mit 26 Feldern und liest sich wieder gleich.
        if (zeilen_teilen(geschrieben.zeile).size() != 1)
            std::abort();
        const GeleseneZeile wieder = datensatz_lesen(geschrieben.zeile.chopped(2));
        if (wieder.zustand != Zeilenzustand::vollständig || !(wieder.eintrag == gelesen.eintrag))
            std::abort();
    }
    return 0;
}
