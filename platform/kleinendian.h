#pragma once

#include <QByteArray>

// Zahlen im Intel-Format aus Dateibytes lesen (Bitmaps, Metafiles, WAV). Hinter dem Ende gibt es
// nichts zu lesen: 0. Byteweise über operator[] statt über constData(): das liefert bei einem
// leeren Array einen Zeiger auf ein einzelnes Byte, und GCC meldet nach dem Einbetten trotz der
// Längenprüfung einen Lesezugriff darüber hinaus.
inline quint16 wort_lesen(const QByteArray& daten, qsizetype stelle) {
    if (stelle < 0 || stelle + 2 > daten.size())
        return 0;
    return quint16(uchar(daten[stelle]) | uchar(daten[stelle + 1]) << 8);
}

inline quint32 doppelwort_lesen(const QByteArray& daten, qsizetype stelle) {
    if (stelle < 0 || stelle + 4 > daten.size())
        return 0;
    return quint32(wort_lesen(daten, stelle)) | quint32(wort_lesen(daten, stelle + 2)) << 16;
}
