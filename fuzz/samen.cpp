// Schreibt Anfangseingaben für die Fuzz-Ziele: kleine Bilder aller gelesenen Formate,
// Metafiles mit vielen Satzarten (auch eingebettete Bitmaps, Text, Regionen) und WAV-Dateien
// in allen Tiefen.
//   samen bild ORDNER | samen wav ORDNER
#include "../tests/platform/wmf_muster.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cstdio>

using wmf_muster::Satz;
using wmf_muster::w;

namespace {

QString g_ordner;

void schreiben(const QString& name, const QByteArray& daten) {
    QFile datei(QDir(g_ordner).filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size()) {
        std::fprintf(stderr, "kann %s nicht schreiben\n", qPrintable(datei.fileName()));
        std::exit(1);
    }
}

QList<quint16> wörter(const QByteArray& bytes) {
    QByteArray b = bytes;
    if (b.size() % 2)
        b.append('\0');
    QList<quint16> aus;
    for (qsizetype i = 0; i < b.size(); i += 2)
        aus << qFromLittleEndian<quint16>(b.constData() + i);
    return aus;
}

// Metafile mit Aldus-Kopf aus beliebigen Sätzen; Kopf wie in wmf_muster.
QByteArray metafile(const QList<Satz>& sätze, int breite = 200, int höhe = 100, int objekte = 8) {
    quint32 größter = 3, gesamt = 9 + 3;
    for (const Satz& s : sätze) {
        größter = std::max<quint32>(größter, 3 + s.werte.size());
        gesamt += 3 + s.werte.size();
    }
    QByteArray daten;
    QDataStream aus(&daten, QIODevice::WriteOnly);
    aus.setByteOrder(QDataStream::LittleEndian);
    const QList<quint16> kopf = {0xCDD7, 0x9AC6, 0, 0, 0, w(breite), w(höhe), 96, 0, 0};
    quint16 prüfsumme = 0;
    for (quint16 x : kopf) {
        prüfsumme ^= x;
        aus << x;
    }
    aus << prüfsumme;
    aus << quint16(1) << quint16(9) << quint16(0x0300) << gesamt << quint16(objekte) << größter
        << quint16(0);
    for (const Satz& s : sätze) {
        aus << quint32(3 + s.werte.size()) << s.funktion;
        for (quint16 x : s.werte)
            aus << x;
    }
    aus << quint32(3) << quint16(0);
    return daten;
}

QList<Satz> rahmen(int breite, int höhe) {
    return {{0x020B, {0, 0}},
            {0x020C, {w(höhe), w(breite)}},
            wmf_muster::stift_schwarz(),
            wmf_muster::pinsel(0, 128, 0),
            wmf_muster::wählen(0),
            wmf_muster::wählen(1)};
}

// DIB mit BITMAPINFOHEADER; Pixel als fertige Bytes.
QByteArray dib(int breite, int höhe, int tiefe, int kompression, const QByteArray& palette,
               const QByteArray& pixel) {
    QByteArray b(40, '\0');
    qToLittleEndian<quint32>(40, b.data());
    qToLittleEndian<qint32>(breite, b.data() + 4);
    qToLittleEndian<qint32>(höhe, b.data() + 8);
    qToLittleEndian<quint16>(1, b.data() + 12);
    qToLittleEndian<quint16>(quint16(tiefe), b.data() + 14);
    qToLittleEndian<quint32>(quint32(kompression), b.data() + 16);
    qToLittleEndian<quint32>(quint32(pixel.size()), b.data() + 20);
    qToLittleEndian<quint32>(quint32(palette.size() / 4), b.data() + 32);
    return b + palette + pixel;
}

QByteArray graustufen(int n) {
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

QByteArray bytes(int n, int start = 0) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((start + i * 37) & 0xFF));
    return b;
}

void bildsamen() {
    // Qt-Formate, klein gehalten
    QImage bild(12, 9, QImage::Format_RGB32);
    QPainter maler(&bild);
    maler.fillRect(bild.rect(), Qt::red);
    maler.fillRect(6, 0, 6, 9, Qt::blue);
    maler.end();
    for (const char* format : {"BMP", "JPG", "PNG"}) {
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, format, 80);
        schreiben(QString("muster.%1").arg(QString(format).toLower()), daten);
    }
    {
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        bild.convertToFormat(QImage::Format_Indexed8).save(&puffer, "BMP");
        schreiben("muster8.bmp", daten);
        daten.clear();
        puffer.seek(0);
        bild.convertToFormat(QImage::Format_Mono).save(&puffer, "BMP");
        schreiben("muster1.bmp", daten);
    }

    // Metafiles
    schreiben("muster.wmf", wmf_muster::erzeugen());
    schreiben("ohne_kopf.wmf", wmf_muster::erzeugen(120, 80, false));
    schreiben("zoll.wmf", wmf_muster::erzeugen(2880, 1440, true, 1440));

    QList<Satz> linien = rahmen(200, 100);
    linien += {{0x0214, {10, 10}},
               {0x0213, {90, 190}},
               {0x0106, {2}},
               {0x0325, {4, 0, 0, 50, 90, 100, 10, 199, 99}},
               {0x0324, {5, 10, 10, 60, 20, 80, 70, 30, 90, 5, 50}},
               {0x0538, {2, 3, 4, 0, 0, 40, 0, 20, 30, 100, 0, 150, 0, 150, 50, 100, 50}}};
    schreiben("linien.wmf", metafile(linien));

    QList<Satz> formen = rahmen(200, 100);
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
    text += Satz{0x0A32, QList<quint16>{60, 10, 4, 6, 10, 50, 190, 80} + wörter("Welt") +
                             QList<quint16>{10, 10, 10, 10}};
    schreiben("text.wmf", metafile(text));

    QList<Satz> bitmaps = rahmen(200, 100);
    const QByteArray farbig = dib(4, 4, 24, 0, {}, bytes(48));
    bitmaps +=
        Satz{0x0B41, QList<quint16>{0x0020, 0x00CC, 4, 4, 0, 0, 50, 50, 0, 0} + wörter(farbig)};
    const QByteArray grau = dib(8, 4, 8, 0, graustufen(16), bytes(32, 3));
    bitmaps +=
        Satz{0x0F43, QList<quint16>{0x0020, 0x00CC, 0, 4, 8, 0, 0, 40, 80, 50, 100} + wörter(grau)};
    const QByteArray rle8 =
        dib(8, 2, 8, 1, graustufen(4), QByteArray::fromHex("08010000080200000001"));
    bitmaps += Satz{0x0940, QList<quint16>{0x0020, 0x00CC, 0, 0, 2, 8, 60, 120} + wörter(rle8)};
    const QByteArray rle4 =
        dib(8, 2, 4, 2, graustufen(16), QByteArray::fromHex("08120000081200000001"));
    bitmaps += Satz{0x0D33, QList<quint16>{0, 2, 0, 0, 0, 2, 8, 70, 10} + wörter(rle4)};
    const QByteArray muster = dib(8, 8, 1, 0, graustufen(2), bytes(32, 1));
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
}

QByteArray wav(int art, int kanäle, int rate, int bits, int rahmen, bool erweitert) {
    const int block = kanäle * bits / 8;
    QByteArray fmt;
    QDataStream f(&fmt, QIODevice::WriteOnly);
    f.setByteOrder(QDataStream::LittleEndian);
    f << quint16(erweitert ? 0xFFFE : art) << quint16(kanäle) << quint32(rate)
      << quint32(rate * block) << quint16(block) << quint16(bits);
    if (erweitert)
        f << quint16(22) << quint16(bits) << quint32(0) << quint16(art) << quint16(0)
          << quint32(0x00100000) << quint32(0xAA000080) << quint32(0x719B3800);
    QByteArray daten = bytes(block * rahmen, art + bits);
    QByteArray datei = "RIFF0000WAVE";
    const auto stück = [&](const char* kennung, const QByteArray& inhalt) {
        datei += kennung;
        char länge[4];
        qToLittleEndian<quint32>(quint32(inhalt.size()), länge);
        datei += QByteArray(länge, 4) + inhalt;
        if (inhalt.size() % 2)
            datei += '\0';
    };
    stück("fmt ", fmt);
    stück("LIST", "INFOISFT\4\0\0\0quiz");
    stück("data", daten);
    qToLittleEndian<quint32>(quint32(datei.size() - 8), datei.data() + 4);
    return datei;
}

void wavsamen() {
    schreiben("u8.wav", wav(1, 1, 8000, 8, 40, false));
    schreiben("s16.wav", wav(1, 2, 22050, 16, 30, false));
    schreiben("s24.wav", wav(1, 1, 44100, 24, 25, false));
    schreiben("s32.wav", wav(1, 2, 48000, 32, 10, false));
    schreiben("f32.wav", wav(3, 1, 44100, 32, 20, false));
    schreiben("erweitert24.wav", wav(1, 6, 48000, 24, 5, true));
    schreiben("erweitert_f32.wav", wav(3, 2, 96000, 32, 5, true));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    if (argc != 3 || (qstrcmp(argv[1], "bild") && qstrcmp(argv[1], "wav"))) {
        std::fprintf(stderr, "Aufruf: samen bild|wav ORDNER\n");
        return 2;
    }
    g_ordner = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_ordner);
    if (!qstrcmp(argv[1], "bild"))
        bildsamen();
    else
        wavsamen();
    return 0;
}
