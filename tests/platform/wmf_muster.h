/*
 * Builds Windows metafiles in memory and returns them as byte arrays. Drawings are lists of Satz
 * values, and metafile() turns such a list into a file by working out the sizes and adding the
 * headers and the closing record. Records that create a pen, brush, font, palette or region give
 * it the lowest free object number, and later records refer to it by that number, so inserting or
 * moving one shifts the numbers after it. Strings and bitmaps pass through wörter() to become
 * record parameters. Parameter counts and order are not checked.
 */
#pragma once
// Windows-Metadateien, hier von Hand zusammengesetzt. erzeugen(): ein rot gefülltes Rechteck
// über die ganze Fläche, darauf eine blaue Ellipse in der Mitte; am gerasterten Bild lässt sich
// so ablesen, ob Farben (nicht vertauscht), Lage, Größe und Füllung stimmen. proben(): viele
// Satzarten, für Vergleiche und als Anfangseingaben der Fuzz-Ziele.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace wmf_muster {

// One record without its length, which metafile() derives from the number of values. The values
// stand in the order in which they are written to the file.
struct Satz {
    quint16 funktion;
    QList<quint16> werte;
};

// Negative numbers keep their two's complement form, so -1 becomes 0xFFFF; anything beyond 16 bits
// is cut off.
inline quint16 w(int wert) {
    return quint16(qint16(wert));
}

// COLORREF 0x00BBGGRR, als zwei Wörter, das niederwertige zuerst
inline QList<quint16> farbe(quint8 rot, quint8 grün, quint8 blau) {
    return {quint16(rot | (grün << 8)), quint16(blau)};
}

// Style 0 is a solid line; the width is stored as a point, of which only the first value, 1,
// counts.
inline Satz stift_schwarz() {
    return {0x02FA, QList<quint16>{0, 1, 0} + farbe(0, 0, 0)};
}
inline Satz pinsel(quint8 rot, quint8 grün, quint8 blau) {
    return {0x02FC, QList<quint16>{0} + farbe(rot, grün, blau) + QList<quint16>{0}};
}
// The number is the place in the object table, counted from 0 in order of creation, not anything
// this code hands out.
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

// The ellipse covers the middle half in both directions: at 200 × 100 it runs from (50, 25) to
// (150, 75), so the corners stay red and the centre is blue.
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

// Setzt ein Metafile aus Sätzen zusammen. Mit platzierbar steht der Aldus-Kopf davor (Maße in
// Einheiten je Zoll); ohne ihn muss libwmf die Größe aus der Zeichnung ermitteln.
inline QByteArray metafile(const QList<Satz>& sätze, int breite = 200, int höhe = 100,
                           bool platzierbar = true, int einheiten_je_zoll = 96, int objekte = 8) {
    // Sizes are counted in 16-bit words. The closing record has 3, so the largest record can never
    // be smaller than that.
    quint32 größter = 3;
    quint32 wörter = 9 + 3; // Kopf und Schlusssatz
    for (const Satz& s : sätze) {
        // Two words for the length and one for the function precede the values: a rectangle has 3
        // + 4 = 7 words, and a file with nothing else has 12 + 7 = 19.
        const quint32 länge = 3 + quint32(s.werte.size());
        größter = std::max(größter, länge);
        wörter += länge;
    }

    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    aus.setByteOrder(QDataStream::LittleEndian);
    if (platzierbar) {
        // In order: the key with its low word first, an unused handle, left, top, right, bottom,
        // units per inch and two reserved words. The checksum is the XOR of exactly these ten
        // words, so it has to be written after them.
        const QList<quint16> kopf = {
            0xCDD7, 0x9AC6, 0, 0, 0, w(breite), w(höhe), w(einheiten_je_zoll), 0, 0};
        quint16 prüfsumme = 0;
        for (quint16 wort : kopf) {
            prüfsumme ^= wort;
            aus << wort;
        }
        aus << prüfsumme;
    }
    // The size in this header counts from here on and leaves out the 22 bytes of the placeable
    // header.
    aus << quint16(1) << quint16(9) << quint16(0x0300) << wörter << quint16(objekte) << größter
        << quint16(0);
    for (const Satz& s : sätze) {
        aus << quint32(3 + s.werte.size()) << s.funktion;
        for (quint16 wert : s.werte)
            aus << wert;
    }
    aus << quint32(3) << quint16(0); // Schlusssatz
    return daten;
}

inline QByteArray erzeugen(int breite = 200, int höhe = 100, bool platzierbar = true,
                           int einheiten_je_zoll = 96) {
    // The 3 is the number of objects zeichnung() creates: the pen and two brushes. It has to grow
    // with any further object there.
    return metafile(zeichnung(breite, höhe), breite, höhe, platzierbar, einheiten_je_zoll, 3);
}

// Reads the bytes as little-endian words, so metafile() writes exactly the same bytes back. Odd
// lengths get a zero byte: "Hallo" becomes three words.
inline QList<quint16> wörter(const QByteArray& bytes) {
    QByteArray b = bytes;
    if (b.size() % 2)
        b.append('\0');
    QList<quint16> aus;
    for (qsizetype i = 0; i < b.size(); i += 2)
        aus << qFromLittleEndian<quint16>(b.constData() + i);
    return aus;
}

// Common start of the samples. Pen and brush take the numbers 0 and 1, so the next object created
// by a sample is number 2.
inline QList<Satz> rahmen(int breite, int höhe) {
    return {{0x020B, {0, 0}},
            {0x020C, {w(höhe), w(breite)}},
            wmf_muster::stift_schwarz(),
            wmf_muster::pinsel(0, 128, 0),
            wmf_muster::wählen(0),
            wmf_muster::wählen(1)};
}

// DIB mit BITMAPINFOHEADER; Pixel als fertige Bytes.
inline QByteArray dib(int breite, int höhe, int tiefe, int kompression, const QByteArray& palette,
                      const QByteArray& pixel) {
    // Fields not set below stay 0. The pixel rows must already be padded to multiples of 4 bytes
    // by the caller; the header takes over the size of the data as it is.
    QByteArray b(40, '\0');
    qToLittleEndian<quint32>(40, b.data());
    qToLittleEndian<qint32>(breite, b.data() + 4);
    qToLittleEndian<qint32>(höhe, b.data() + 8);
    qToLittleEndian<quint16>(1, b.data() + 12);
    qToLittleEndian<quint16>(quint16(tiefe), b.data() + 14);
    qToLittleEndian<quint32>(quint32(kompression), b.data() + 16);
    qToLittleEndian<quint32>(quint32(pixel.size()), b.data() + 20);
    // The number of colours follows from the palette at 4 bytes per entry; without a palette it is
    // 0.
    qToLittleEndian<quint32>(quint32(palette.size() / 4), b.data() + 32);
    return b + palette + pixel;
}

// Entries of blue, green, red and a zero byte, evenly spread from black to white: n = 4 gives 0,
// 85, 170 and 255. The max() prevents a division by zero when n is 1.
inline QByteArray graustufen(int n) {
    QByteArray p;
    for (int i = 0; i < n; ++i) {
        const char g = char(i * 255 / std::max(1, n - 1));
        p += g;
        p += g;
        p += g;
        p += '\0';
    }
    return p;
}

// Fixed pattern, so the samples are identical on every run. As the step 37 is odd, values repeat
// only after 256 bytes.
inline QByteArray bytes(int n, int start = 0) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((start + i * 37) & 0xFF));
    return b;
}

// Metafiles mit vielen Satzarten: Linien und Bögen, gefüllte Formen, Text, eingebettete
// Bitmaps in allen Tiefen und Kompressionen, Regionen, Clipping und Strichmuster.
inline QList<std::pair<QString, QByteArray>> proben() {
    QList<std::pair<QString, QByteArray>> alle;
    // Despite its name it writes no file; it only appends the name and the data to the result.
    const auto schreiben = [&](const QString& name, const QByteArray& daten) {
        alle.append({name, daten});
    };
    QList<Satz> linien = rahmen(200, 100);
    // The move and line records 0x0214 and 0x0213 take y before x, while the polygon records take
    // x before y. 0x0538 first gives the number of polygons, then the points of each: 2 polygons
    // with 3 and 4 points need 14 coordinates.
    linien += {{0x0214, {10, 10}},
               {0x0213, {90, 190}},
               {0x0106, {2}},
               {0x0325, {4, 0, 0, 50, 90, 100, 10, 199, 99}},
               {0x0324, {5, 10, 10, 60, 20, 80, 70, 30, 90, 5, 50}},
               {0x0538, {2, 3, 4, 0, 0, 40, 0, 20, 30, 100, 0, 150, 0, 150, 50, 100, 50}},
               {0x02FA, QList<quint16>{1, 1, 0} + farbe(0, 0, 255)}, // gestrichelt, Objekt 2
               wählen(2),
               {0x0214, {95, 5}},
               {0x0213, {5, 195}}};
    schreiben("linien.wmf", metafile(linien));

    QList<Satz> formen = rahmen(200, 100);
    // 0x001E saves the drawing state and 0x0127 with -1 brings back the state saved last, so they
    // must stay in this order.
    formen += {{0x0817, {90, 10, 10, 190, 100, 200, 0, 0}},
               {0x081A, {50, 200, 0, 100, 100, 200, 0, 0}},
               {0x0830, {0, 100, 100, 0, 80, 160, 20, 40}},
               {0x061C, {20, 30, 90, 190, 10, 10}},
               {0x041F, {0x00FF, 0, 50, 50}},
               {0x0416, {90, 190, 10, 10}},
               {0x001E, {}},
               {0x061D, {0x0021, 0x00F0, 40, 40, 30, 30}},
               {0x0127, {w(-1)}},
               {0x0548, {0, 0xFF00, 0, 5, 5}},
               {0x0419, {0xFF00, 0, 5, 5, 0}}};
    schreiben("formen.wmf", metafile(formen));

    // Font description of 18 bytes with fixed fields and a name filled up to 32 bytes, 25 words in
    // all. The negative height asks for a character height of 24 instead of a cell height; 400 is
    // normal weight.
    QByteArray schrift(18, '\0');
    qToLittleEndian<qint16>(-24, schrift.data());
    qToLittleEndian<qint16>(400, schrift.data() + 8);
    schrift += QByteArray("Helvetica").leftJustified(32, '\0');
    QList<Satz> text = rahmen(200, 100);
    text += {{0x02FB, wörter(schrift)},
             wmf_muster::wählen(2),
             {0x0209, {0x0000, 0x00FF}},
             {0x0102, {1}},
             {0x012E, {0}}};
    text += Satz{0x0521, QList<quint16>{5} + wörter("Hallo") + QList<quint16>{20, 10}};
    // Option 6 makes the record carry a rectangle, the four values after it. The text is followed
    // by one advance width per character, hence four times 10.
    text += Satz{0x0A32, QList<quint16>{60, 10, 4, 6, 10, 50, 190, 80} + wörter("Welt") +
                             QList<quint16>{10, 10, 10, 10}};
    schreiben("text.wmf", metafile(text));

    QList<Satz> bitmaps = rahmen(200, 100);
    const QByteArray farbig = dib(4, 4, 24, 0, {}, bytes(48));
    // The raster operation 0x00CC0020, a plain copy, is split into two words with the low one
    // first. Source height and width follow, then the source position, and the target in the same
    // order, y before x.
    bitmaps +=
        Satz{0x0B41, QList<quint16>{0x0020, 0x00CC, 4, 4, 0, 0, 50, 50, 0, 0} + wörter(farbig)};
    const QByteArray grau = dib(8, 4, 8, 0, graustufen(16), bytes(32, 3));
    bitmaps +=
        Satz{0x0F43, QList<quint16>{0x0020, 0x00CC, 0, 4, 8, 0, 0, 40, 80, 50, 100} + wörter(grau)};
    // Compression 1 stores runs of equal pixels, so the length of the data does not follow from
    // the image size: 10 bytes here instead of 16.
    const QByteArray rle8 =
        dib(8, 2, 8, 1, graustufen(4), QByteArray::fromHex("08010000080200000001"));
    bitmaps += Satz{0x0940, QList<quint16>{0x0020, 0x00CC, 0, 0, 2, 8, 60, 120} + wörter(rle8)};
    const QByteArray rle4 =
        dib(8, 2, 4, 2, graustufen(16), QByteArray::fromHex("08120000081200000001"));
    bitmaps += Satz{0x0D33, QList<quint16>{0, 2, 0, 0, 0, 2, 8, 70, 10} + wörter(rle4)};
    const QByteArray muster = dib(8, 8, 1, 0, graustufen(2), bytes(32, 1));
    // Creates a pattern brush as object 2, which the next line selects so that the rectangle is
    // filled with it.
    bitmaps += Satz{0x0142, QList<quint16>{5, 0} + wörter(muster)};
    bitmaps += {wmf_muster::wählen(2), wmf_muster::rechteck(120, 10, 190, 90)};
    const QByteArray echt = dib(4, 4, 32, 0, {}, bytes(64, 7));
    bitmaps +=
        Satz{0x0B41, QList<quint16>{0x0020, 0x00CC, 4, 4, 0, 0, 20, 20, 70, 150} + wörter(echt)};
    const QByteArray hi = dib(4, 2, 16, 0, {}, bytes(16, 9));
    bitmaps +=
        Satz{0x0B41, QList<quint16>{0x0020, 0x00CC, 2, 4, 0, 0, 20, 20, 10, 150} + wörter(hi)};
    schreiben("bitmaps.wmf", metafile(bitmaps));

    QList<Satz> regionen = rahmen(200, 100);
    // The palette becomes object 2 and the region below object 3, so 0x0228 with 3 and 1 fills the
    // region with the brush from rahmen(). 0x01F0 deletes the region and must stay behind its last
    // use.
    regionen += {{0x00F7, {0x0300, 2, 0x00FF, 0, 0xFF00, 0}}, {0x0234, {2}}, {0x0035, {}}};
    regionen += Satz{0x06FF, {0, 6, 0, 0, 34, 1, 2, 10, 10, 100, 60, 2, 10, 60, 10, 100, 2}};
    regionen += {wmf_muster::wählen(3),
                 {0x012C, {3}},
                 {0x0228, {3, 1}},
                 {0x0429, {3, 1, 2, 2}},
                 {0x012B, {3}},
                 {0x0220, {5, 5}},
                 {0x0415, {30, 30, 20, 20}},
                 wmf_muster::ellipse(0, 0, 200, 100),
                 {0x01F0, {3}},
                 {0x0626, {15, 4, 1, 2}},
                 {0x020D, {0, 0}},
                 {0x020E, {50, 100}},
                 {0x0103, {8}},
                 {0x0412, {1, 2, 1, 2}},
                 {0x0410, {2, 1, 2, 1}},
                 {0x0104, {7}},
                 wmf_muster::rechteck(10, 10, 190, 90)};
    schreiben("regionen.wmf", metafile(regionen));
    return alle;
}

} // namespace wmf_muster
