// Zerlegen von WAV-Dateien ohne Wiedergabe: alle gespielten Formate und kaputte Köpfe, darunter
// die Funde von fuzz/fuzz_wav.
#include "platform/wav.h"

#include <QDataStream>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {
// Fields of the fmt chunk in the order they are written; block is the number of bytes per frame,
// channels times bits / 8. The tests fill it by position, so the member order must stay.
// Contradictory values are allowed, since wav() writes them unchecked.
struct Kopf {
    quint16 art = 1;
    quint16 kanäle = 1;
    quint32 rate = 8000;
    quint16 block = 1;
    quint16 bits = 8;
};

// The stored size leaves out the padding byte that brings odd content to an even length: 3 bytes
// of content are stored with size 3 but take up 4 + 4 + 3 + 1 = 12 bytes.
QByteArray stück(const char* kennung, const QByteArray& inhalt) {
    QByteArray aus(kennung, 4);
    char länge[4];
    qToLittleEndian<quint32>(quint32(inhalt.size()), länge);
    aus += QByteArray(länge, 4) + inhalt;
    if (inhalt.size() % 2)
        aus += '\0';
    return aus;
}

QByteArray wav(const Kopf& k, const QByteArray& daten, quint16 untertyp = 0) {
    QByteArray fmt;
    QDataStream f(&fmt, QIODevice::WriteOnly);
    f.setByteOrder(QDataStream::LittleEndian);
    f << k.art << k.kanäle << k.rate << quint32(k.rate * k.block) << k.block << k.bits;
    // 0xFFFE announces the extensible form: 22 more bytes with the valid bits, an empty channel
    // mask and a GUID, whose first two bytes, untertyp, name the actual format.
    if (k.art == 0xFFFE)
        f << quint16(22) << k.bits << quint32(0) << untertyp << quint16(0) << quint32(0x00100000)
          << quint32(0xAA000080) << quint32(0x719B3800);
    // The digits 0000 only keep the place of the RIFF size, which is known once all chunks are
    // joined and does not count the first 8 bytes.
    QByteArray datei = "RIFF0000WAVE" + stück("fmt ", fmt) + stück("data", daten);
    qToLittleEndian<quint32>(quint32(datei.size() - 8), datei.data() + 4);
    return datei;
}

// A missing file ends the run; returned as an empty array it would be rejected by wav_zerlegen and
// kaputt() would pass without having tested anything.
QByteArray fixture(const QString& name) {
    QFile datei(QFINDTESTDATA("fixtures/" + name));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("fixtures/%s fehlt", qPrintable(name));
    return datei.readAll();
}
} // namespace

Q_DECLARE_METATYPE(QAudioFormat::SampleFormat)

class tst_wav : public QObject {
    Q_OBJECT

  private slots:
    void formate_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QAudioFormat::SampleFormat>("format");
        QTest::addColumn<int>("kanaele");
        QTest::addColumn<QByteArray>("daten");

        const QByteArray roh = QByteArray::fromHex("0102030405060708090a0b0c");
        QTest::newRow("8 Bit") << wav({1, 1, 8000, 1, 8}, roh) << QAudioFormat::UInt8 << 1 << roh;
        QTest::newRow("16 Bit stereo")
            << wav({1, 2, 44100, 4, 16}, roh) << QAudioFormat::Int16 << 2 << roh;
        // Each sample moves into the upper three bytes of a 32-bit value. In little-endian order
        // the new zero byte comes first: 01 02 03 becomes 00 01 02 03.
        QTest::newRow("24 Bit auf 32 gestreckt")
            << wav({1, 1, 48000, 3, 24}, roh.left(6)) << QAudioFormat::Int32 << 1
            << QByteArray::fromHex("0001020300040506");
        QTest::newRow("32 Bit") << wav({1, 1, 48000, 4, 32}, roh) << QAudioFormat::Int32 << 1
                                << roh;
        QTest::newRow("Gleitkomma")
            << wav({3, 1, 48000, 4, 32}, roh) << QAudioFormat::Float << 1 << roh;
        QTest::newRow("erweitert, Untertyp Gleitkomma")
            << wav({0xFFFE, 1, 48000, 4, 32}, roh, 3) << QAudioFormat::Float << 1 << roh;
        // Ein angefangener Rahmen am Ende fällt weg.
        QTest::newRow("halber Rahmen am Ende")
            << wav({1, 2, 22050, 4, 16}, roh.left(10)) << QAudioFormat::Int16 << 2 << roh.left(8);
    }
    void formate() {
        QFETCH(QByteArray, datei);
        QFETCH(QAudioFormat::SampleFormat, format);
        QFETCH(int, kanaele);
        QFETCH(QByteArray, daten);
        const std::optional<Wav> gelesen = wav_zerlegen(datei);
        // QVERIFY leaves the function on failure, so the lines below do not access an empty
        // optional.
        QVERIFY(gelesen);
        QVERIFY(gelesen->format.isValid());
        QCOMPARE(gelesen->format.sampleFormat(), format);
        QCOMPARE(gelesen->format.channelCount(), kanaele);
        QCOMPARE(gelesen->daten, daten);
    }

    void kaputt_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("leer") << QByteArray();
        // The length is given explicitly because the text contains zero bytes and would otherwise
        // end after RIFX.
        QTest::newRow("kein RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12);
        // 36 bytes are the RIFF header (12) and the fmt chunk (8 + 16), so the data chunk is
        // missing entirely.
        QTest::newRow("ohne Daten") << wav({1, 1, 8000, 1, 8}, {}).left(36);
        // Two channels of 16 bits need 4 bytes per frame, but the header says 3.
        QTest::newRow("Blockgröße falsch") << wav({1, 2, 8000, 3, 16}, "abcdef");
        QTest::newRow("Rate 0") << wav({1, 1, 0, 1, 8}, "abcd");
        QTest::newRow("ADPCM") << wav({2, 1, 8000, 1, 8}, "abcd");
        // Funde des Fuzzers: 4 Bit mono hat Block 0, durch den geteilt wurde (SIGFPE) ...
        QTest::newRow("Block 0") << fixture("wav_block_null.wav");
        // ... und eine Rate über INT_MAX wurde als int negativ, das Format ungültig.
        QTest::newRow("Rate riesig") << fixture("wav_rate_riesig.wav");
    }
    void kaputt() {
        QFETCH(QByteArray, datei);
        QVERIFY(!wav_zerlegen(datei));
    }
};

QTEST_GUILESS_MAIN(tst_wav)
#include "tst_wav.moc"
