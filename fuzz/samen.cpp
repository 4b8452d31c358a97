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

using wmf_muster::bytes;

namespace {

// Target folder for schreiben; main sets it before any seed is written.
QString g_ordner;

// Replaces an existing file. The first failure ends the whole program with code 1, so the
// remaining seeds are not written.
void schreiben(const QString& name, const QByteArray& daten) {
    QFile datei(QDir(g_ordner).filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size()) {
        std::fprintf(stderr, "kann %s nicht schreiben\n", qPrintable(datei.fileName()));
        std::exit(1);
    }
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
        // Clearing the array does not move the buffer's position. Without the seek the second BMP
        // would start at the old offset instead of byte 0.
        puffer.seek(0);
        bild.convertToFormat(QImage::Format_Mono).save(&puffer, "BMP");
        schreiben("muster1.bmp", daten);
    }

    // Metafiles
    schreiben("muster.wmf", wmf_muster::erzeugen());
    schreiben("ohne_kopf.wmf", wmf_muster::erzeugen(120, 80, false));
    schreiben("zoll.wmf", wmf_muster::erzeugen(2880, 1440, true, 1440));

    for (const auto& [name, daten] : wmf_muster::proben())
        schreiben(name, daten);
}

// Builds a complete RIFF file in memory. art is the format code, 1 for PCM and 3 for float; rahmen
// counts sample frames, each with one sample per channel.
QByteArray wav(int art, int kanäle, int rate, int bits, int rahmen, bool erweitert) {
    const int block = kanäle * bits / 8;
    QByteArray fmt;
    QDataStream f(&fmt, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while RIFF needs little-endian.
    f.setByteOrder(QDataStream::LittleEndian);
    f << quint16(erweitert ? 0xFFFE : art) << quint16(kanäle) << quint32(rate)
      << quint32(rate * block) << quint16(block) << quint16(bits);
    // In the extended form the tag is 0xFFFE and the real code moves into the first word of the
    // subformat GUID. The 22 is the byte count of the fields after it: 2 + 4 + 2 + 2 + 4 + 4 + 4.
    if (erweitert)
        f << quint16(22) << quint16(bits) << quint32(0) << quint16(art) << quint16(0)
          << quint32(0x00100000) << quint32(0xAA000080) << quint32(0x719B3800);
    QByteArray daten = bytes(block * rahmen, art + bits);
    QByteArray datei = "RIFF0000WAVE";
    // Chunks start at even offsets, but the filler is not counted in the length: 25 frames of
    // 24-bit mono are stored as 75 bytes plus a zero, and länge stays 75.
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
    // Replaces the placeholder 0000 once the length is known. The first 8 bytes, identifier and
    // size field, do not count.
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
    // Must precede the QGuiApplication, which chooses its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    // qstrcmp returns 0 on a match, so the bracket is true only if neither word fits.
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
