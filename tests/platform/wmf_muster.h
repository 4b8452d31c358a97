#pragma once
// Eine kleine Windows-Metadatei, hier von Hand zusammengesetzt: ein rot gefülltes Rechteck
// über die ganze Fläche, darauf eine blaue Ellipse in der Mitte. Am gerasterten Bild lässt sich
// so ablesen, ob Farben (nicht vertauscht), Lage, Größe und Füllung stimmen.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <algorithm>

namespace wmf_muster {

struct Satz {
    quint16 funktion;
    QList<quint16> werte;
};

inline quint16 w(int wert) {
    return quint16(qint16(wert));
}

// COLORREF 0x00BBGGRR, als zwei Wörter, das niederwertige zuerst
inline QList<quint16> farbe(quint8 rot, quint8 grün, quint8 blau) {
    return {quint16(rot | (grün << 8)), quint16(blau)};
}

inline Satz stift_schwarz() {
    return {0x02FA, QList<quint16>{0, 1, 0} + farbe(0, 0, 0)};
}
inline Satz pinsel(quint8 rot, quint8 grün, quint8 blau) {
    return {0x02FC, QList<quint16>{0} + farbe(rot, grün, blau) + QList<quint16>{0}};
}
inline Satz wählen(int objekt) {
    return {0x012D, {w(objekt)}};
}
// Rechteck und Ellipse erwarten unten, rechts, oben, links.
inline Satz rechteck(int l, int o, int r, int u) {
    return {0x041B, {w(u), w(r), w(o), w(l)}};
}
inline Satz ellipse(int l, int o, int r, int u) {
    return {0x0418, {w(u), w(r), w(o), w(l)}};
}

inline QList<Satz> zeichnung(int breite, int höhe) {
    return {
        {0x020B, {0, 0}},               // Fensterursprung y, x
        {0x020C, {w(höhe), w(breite)}}, // Fenstergröße y, x
        stift_schwarz(),                // Objekt 0
        pinsel(255, 0, 0),              // Objekt 1
        wählen(0),
        wählen(1),
        rechteck(0, 0, breite, höhe),
        pinsel(0, 0, 255), // Objekt 2
        wählen(2),
        ellipse(breite / 4, höhe / 4, breite * 3 / 4, höhe * 3 / 4),
    };
}

// Mit platzierbar steht der Aldus-Kopf davor (Maße in Einheiten je Zoll); ohne ihn muss libwmf
// die Größe aus der Zeichnung ermitteln.
inline QByteArray erzeugen(int breite = 200, int höhe = 100, bool platzierbar = true,
                           int einheiten_je_zoll = 96) {
    const QList<Satz> sätze = zeichnung(breite, höhe);
    quint32 größter = 3;
    quint32 wörter = 9 + 3; // Kopf und Schlusssatz
    for (const Satz& s : sätze) {
        const quint32 länge = 3 + quint32(s.werte.size());
        größter = std::max(größter, länge);
        wörter += länge;
    }

    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    aus.setByteOrder(QDataStream::LittleEndian);
    if (platzierbar) {
        const QList<quint16> kopf = {
            0xCDD7, 0x9AC6, 0, 0, 0, w(breite), w(höhe), w(einheiten_je_zoll), 0, 0};
        quint16 prüfsumme = 0;
        for (quint16 wort : kopf) {
            prüfsumme ^= wort;
            aus << wort;
        }
        aus << prüfsumme;
    }
    aus << quint16(1) << quint16(9) << quint16(0x0300) << wörter << quint16(3) << größter
        << quint16(0);
    for (const Satz& s : sätze) {
        aus << quint32(3 + s.werte.size()) << s.funktion;
        for (quint16 wert : s.werte)
            aus << wert;
    }
    aus << quint32(3) << quint16(0); // Schlusssatz
    return daten;
}

} // namespace wmf_muster
