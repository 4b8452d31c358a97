/*
 * Collects, filters and counts the lines of a byte buffer, or of a device read in blocks, on top
 * of the walkers in the header. The buffer functions give zeilen_durchgehen a callback whose
 * return value decides whether the walk goes on. Lists of views point into the caller's bytes, so
 * that buffer must outlive them; zeilen_zum_kopieren makes deep copies instead.
 */
#include "common/zeilen.h"

QList<QByteArrayView> zeilen_teilen(QByteArrayView datei) {
    QList<QByteArrayView> zeilen;
    zeilen_durchgehen(datei, [&](QByteArrayView zeile) {
        zeilen.append(zeile);
        return true;
    });
    return zeilen;
}

// a never passes e, so a line of three spaces ends with a = e = 3 and gives an empty view.
QByteArrayView leerzeichen_entfernen(QByteArrayView zeile) {
    qsizetype a = 0;
    qsizetype e = zeile.size();
    while (a < e && zeile[a] == ' ')
        ++a;
    while (e > a && zeile[e - 1] == ' ')
        --e;
    return zeile.sliced(a, e - a);
}

namespace {
bool nur_leerzeichen(QByteArrayView zeile) {
    for (char c : zeile)
        if (c != ' ')
            return false;
    return true;
}
} // namespace

QList<QByteArrayView> nichtleere_zeilen(QByteArrayView datei) {
    QList<QByteArrayView> ergebnis;
    zeilen_durchgehen(datei, [&](QByteArrayView zeile) {
        if (!nur_leerzeichen(zeile))
            ergebnis.append(zeile);
        return true;
    });
    return ergebnis;
}

qsizetype fragen_zählen_spieler(QByteArrayView datei) {
    qsizetype anzahl = 0;
    zeilen_durchgehen(datei, [&](QByteArrayView zeile) {
        anzahl += nur_leerzeichen(zeile) ? 0 : 1;
        return true;
    });
    return anzahl;
}

// Counts before testing, so the blank line that stops the walk is included: for "a", "", "b", "c"
// this gives 2, fragen_zählen_spieler 3.
qsizetype fragen_zählen_editor(QByteArrayView datei) {
    qsizetype anzahl = 0;
    zeilen_durchgehen(datei, [&](QByteArrayView zeile) {
        ++anzahl;
        return !nur_leerzeichen(zeile);
    });
    return anzahl;
}

QList<QByteArray> zeilen_zum_kopieren(QByteArrayView datei) {
    QList<QByteArray> ergebnis;
    zeilen_durchgehen(datei, [&](QByteArrayView zeile) {
        if (!nur_leerzeichen(zeile))
            ergebnis.append(zeile.toByteArray());
        return true;
    });
    return ergebnis;
}

QList<qsizetype> überlange_zeilen(QIODevice& quelle, qsizetype grenze, bool* ganz_gelesen) {
    QList<qsizetype> nummern;
    qsizetype zeile = 0;
    const bool ok = zeilenweise_lesen(
        quelle, grenze,
        [&](QByteArrayView) {
            ++zeile;
            return true;
        },
        [&] {
            // Both callbacks advance the same counter, so the numbers stay positions in the file.
            nummern.append(++zeile);
            return true;
        });
    if (ganz_gelesen)
        *ganz_gelesen = ok;
    return nummern;
}
