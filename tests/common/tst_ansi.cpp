/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions. aus_ansi turns
 * bytes into text, nach_ansi turns text back or yields an empty optional, and
 * erstes_fremdes_zeichen gives the position of the first character without a byte, or -1. The
 * tests run all 256 bytes through the round trip, pin single code points and then try text that
 * does not fit.
 */
#include "common/ansi.h"

#include <QTest>

class tst_ansi : public QObject {
    Q_OBJECT
  private slots:
    // Jedes Byte kommt unverändert zurück, auch die in Windows-1252 unbelegten
    // (0x81, 0x8D, 0x8F, 0x90, 0x9D): Kataloge dürfen dadurch nie verändert werden.
    void alleBytesKommenZurueck() {
        QByteArray alle;
        // The counter is an int because an 8-bit one could never reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            alle += char(b);
        const QString text = aus_ansi(alle);
        QCOMPARE(text.size(), 256);
        QCOMPARE(erstes_fremdes_zeichen(text), qsizetype(-1));
        const std::optional<QByteArray> zurück = nach_ansi(text);
        // QVERIFY leaves the test function on failure, so the optional is not dereferenced below
        // when it is empty.
        QVERIFY(zurück);
        QCOMPARE(*zurück, alle);
        // Jedes Byte für sich, damit kein Zeichen von seinem Nachbarn abhängt.
        for (int b = 0; b < 256; ++b)
            QCOMPARE(nach_ansi(aus_ansi(QByteArray(1, char(b)))), QByteArray(1, char(b)));
    }

    void zeichen_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        // In the range 0x80 to 0x9F byte and code point differ, as with 0x80 and U+20AC, while the
        // unassigned bytes map to the code point of the same number.
        QTest::newRow("Euro") << 0x80 << 0x20AC;
        QTest::newRow("ä") << 0xE4 << 0xE4;
        QTest::newRow("ö") << 0xF6 << 0xF6;
        QTest::newRow("ü") << 0xFC << 0xFC;
        QTest::newRow("ß") << 0xDF << 0xDF;
        QTest::newRow("Ä") << 0xC4 << 0xC4;
        QTest::newRow("Anführung unten") << 0x84 << 0x201E;
        QTest::newRow("Š") << 0x8A << 0x0160;
        QTest::newRow("Ÿ, letztes im Sonderbereich") << 0x9F << 0x0178;
        QTest::newRow("Gedankenstrich") << 0x96 << 0x2013;
        QTest::newRow("unbelegt 0x81") << 0x81 << 0x81;
        QTest::newRow("unbelegt 0x9D") << 0x9D << 0x9D;
        QTest::newRow("geschütztes Leerzeichen") << 0xA0 << 0xA0;
        QTest::newRow("ÿ") << 0xFF << 0xFF;
        QTest::newRow("A") << 0x41 << 0x41;
        QTest::newRow("Nullbyte") << 0x00 << 0x00;
    }
    void zeichen() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        // The length is given explicitly so that the row with 0x00 yields one byte rather than an
        // empty array.
        const QByteArray bytes(1, char(byte));
        const QString text{QChar(char16_t(unicode))};
        QCOMPARE(aus_ansi(bytes), text);
        QCOMPARE(nach_ansi(text), bytes);
    }

    void fremdeZeichen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("stelle");
        QTest::newRow("leer") << "" << qsizetype(-1);
        QTest::newRow("Umlaute und Euro") << "Grüße, 5 €" << qsizetype(-1);
        // Positions count QChars, not UTF-8 bytes: in "ÄÖÜ€ł" four characters precede the ł, so
        // the result is 4.
        QTest::newRow("ł") << "Złoty" << qsizetype(1);
        QTest::newRow("Pfeil") << "a → b" << qsizetype(2);
        QTest::newRow("erst am Ende") << "ÄÖÜ€ł" << qsizetype(4);
        QTest::newRow("griechisch am Anfang") << "αβ" << qsizetype(0);
        // The emoji takes two QChars, a surrogate pair; the position reported is that of the first
        // half.
        QTest::newRow("außerhalb der Grundebene") << "x😀" << qsizetype(1);
        // 0x80 ist in Windows-1252 das Euro; das Steuerzeichen U+0080 hat deshalb keinen Platz.
        QTest::newRow("U+0080") << QString(QChar(0x80)) << qsizetype(0);
    }
    void fremdeZeichen() {
        QFETCH(QString, text);
        QFETCH(qsizetype, stelle);
        QCOMPARE(erstes_fremdes_zeichen(text), stelle);
        // Nie still ersetzen: ein fremdes Zeichen macht die ganze Umwandlung leer.
        QCOMPARE(nach_ansi(text).has_value(), stelle < 0);
        // Only text without a foreign character has a value to dereference, and only that can make
        // the trip back.
        if (stelle < 0)
            QCOMPARE(aus_ansi(*nach_ansi(text)), text);
    }
};

QTEST_APPLESS_MAIN(tst_ansi)
#include "tst_ansi.moc"
