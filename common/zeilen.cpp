#include "common/zeilen.h"

QList<QByteArrayView> zeilen_teilen(QByteArrayView datei) {
    QList<QByteArrayView> zeilen;
    qsizetype anfang = 0;
    const qsizetype n = datei.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = datei[i];
        if (c != '\r' && c != '\n')
            continue;
        zeilen.append(datei.sliced(anfang, i - anfang));
        if (c == '\r' && i + 1 < n && datei[i + 1] == '\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        zeilen.append(datei.sliced(anfang));
    return zeilen;
}

QByteArrayView leerzeichen_entfernen(QByteArrayView zeile) {
    qsizetype a = 0;
    qsizetype e = zeile.size();
    while (a < e && zeile[a] == ' ')
        ++a;
    while (e > a && zeile[e - 1] == ' ')
        --e;
    return zeile.sliced(a, e - a);
}

QList<QByteArrayView> nichtleere_zeilen(QByteArrayView datei) {
    QList<QByteArrayView> ergebnis;
    for (QByteArrayView zeile : zeilen_teilen(datei))
        if (!leerzeichen_entfernen(zeile).isEmpty())
            ergebnis.append(zeile);
    return ergebnis;
}

qsizetype fragen_zählen_spieler(QByteArrayView datei) {
    return nichtleere_zeilen(datei).size();
}

qsizetype fragen_zählen_editor(QByteArrayView datei) {
    qsizetype anzahl = 0;
    for (QByteArrayView zeile : zeilen_teilen(datei)) {
        ++anzahl;
        if (leerzeichen_entfernen(zeile).isEmpty())
            break;
    }
    return anzahl;
}

QList<QByteArray> zeilen_zum_kopieren(QByteArrayView datei) {
    QList<QByteArray> ergebnis;
    for (QByteArrayView zeile : nichtleere_zeilen(datei))
        ergebnis.append(zeile.toByteArray());
    return ergebnis;
}
