// Fuzz-Ziel für alles, was Katalogdateien liest: Zeilen teilen, Felder lesen, entschlüsseln,
// Zahlen lesen. Was sich schreiben lässt, muss unverändert zurückkommen.
#include "common/katalogzeile.h"
#include "common/zahl.h"
#include "common/zeilen.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Zeilen Byte für Byte geteilt, so schlicht wie möglich: der Maßstab für den schnellen Weg.
QList<QByteArrayView> schlicht_teilen(QByteArrayView datei) {
    QList<QByteArrayView> zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < datei.size(); ++i) {
        if (datei[i] != '\r' && datei[i] != '\n')
            continue;
        zeilen.append(datei.sliced(anfang, i - anfang));
        if (datei[i] == '\r' && i + 1 < datei.size() && datei[i + 1] == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < datei.size())
        zeilen.append(datei.sliced(anfang));
    return zeilen;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t größe) {
    const QByteArray datei(reinterpret_cast<const char*>(daten), qsizetype(größe));
    const QList<QByteArrayView> zeilen = zeilen_teilen(datei);
    const QList<QByteArrayView> maßstab = schlicht_teilen(datei);
    if (zeilen.size() != maßstab.size())
        std::abort();
    qsizetype nichtleer = 0, bis_zur_leeren = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].data() != maßstab[i].data() || zeilen[i].size() != maßstab[i].size())
            std::abort();
        const bool leer = leerzeichen_entfernen(zeilen[i]).isEmpty();
        nichtleer += leer ? 0 : 1;
        if (leer && bis_zur_leeren < 0)
            bis_zur_leeren = i + 1;
    }
    if (fragen_zählen_spieler(datei) != nichtleer ||
        fragen_zählen_editor(datei) != (bis_zur_leeren < 0 ? zeilen.size() : bis_zur_leeren) ||
        zeilen_zum_kopieren(datei).size() != nichtleer)
        std::abort();
    for (QByteArrayView zeile : zeilen) {
        // Wer nur die ersten neun Felder liest (der Spieler), sieht dieselben neun Felder.
        const Feldansichten alle = felder_ansehen(zeile);
        const Feldansichten neun = felder_ansehen(zeile, nullptr, 9);
        for (size_t k = 0; k < alle.size(); ++k)
            if (k < 9 ? (neun[k].data() != alle[k].data() || neun[k].size() != alle[k].size())
                      : !neun[k].isEmpty())
                std::abort();
        // Der schnelle Weg findet, vom Zeilenanfang bis zum Dateiende gelesen, dasselbe
        // Zeilenende und, wo er annimmt, dieselben Felder wie der allgemeine.
        const QByteArrayView ab_hier = QByteArrayView(datei).sliced(zeile.data() - datei.data());
        for (const int anzahl : {9, FrageEintrag::feldanzahl}) {
            std::array<Feldgrenze, FrageEintrag::feldanzahl> grenzen;
            const Regelzeile z = regelzeile_finden(ab_hier, grenzen.data(), anzahl);
            if (z.ende != zeile.size())
                std::abort();
            if (!z.felder_gefunden)
                continue;
            const Feldansichten allgemein = felder_ansehen(zeile, nullptr, anzahl);
            for (size_t k = 0; k < size_t(anzahl); ++k)
                if (grenzen[k].anfang != allgemein[k].data() - zeile.data() ||
                    grenzen[k].länge != allgemein[k].size())
                    std::abort();
        }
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
        // Was die Programme schreiben, nimmt der schnelle Weg immer an.
        std::array<Feldgrenze, FrageEintrag::feldanzahl> grenzen;
        const Regelzeile z =
            regelzeile_finden(geschrieben.zeile, grenzen.data(), FrageEintrag::feldanzahl);
        if (!z.felder_gefunden || z.ende != geschrieben.zeile.size() - 2)
            std::abort();
        if (wieder.zustand != Zeilenzustand::vollständig || !(wieder.eintrag == gelesen.eintrag))
            std::abort();
    }
    return 0;
}
