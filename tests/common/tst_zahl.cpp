/*
 * Checks how a number is read from the start of a text: leading blanks are skipped, reading stops
 * at the first character that no longer belongs to the number, and a text without a number gives
 * 0.
 */
#include "common/zahl.h"

#include <QTest>
#include <cmath>

class tst_zahl : public QObject {
    Q_OBJECT
  private slots:
    void zahlAmAnfang_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("eine Ziffer: 0") << QByteArray("0") << 0.0;
        QTest::newRow("eine Ziffer: 3") << QByteArray("3") << 3.0;
        QTest::newRow("eine Ziffer: 9") << QByteArray("9") << 9.0;
        // The slash is the character directly before '0', so a digit check that is off by one at
        // the lower end would show here.
        QTest::newRow("ein Zeichen, keine Ziffer") << QByteArray("/") << 0.0;
        QTest::newRow("1.0") << QByteArray("1.0") << 1.0;
        QTest::newRow("1x") << QByteArray("1x") << 1.0;
        QTest::newRow("x") << QByteArray("x") << 0.0;
        QTest::newRow("leer") << QByteArray("") << 0.0;
        QTest::newRow("  3500") << QByteArray("  3500") << 3500.0;
        QTest::newRow("-2") << QByteArray("-2") << -2.0;
        QTest::newRow("0.5") << QByteArray("0.5") << 0.5;
        QTest::newRow(".5") << QByteArray(".5") << 0.5;
        QTest::newRow("Komma ist kein Dezimalpunkt") << QByteArray("2,5") << 2.0;
        QTest::newRow("nur Vorzeichen") << QByteArray("-") << 0.0;
        QTest::newRow("nur Punkt") << QByteArray(".") << 0.0;
        QTest::newRow("Exponent") << QByteArray("1e3") << 1000.0;
        // An e without digits after it is not an exponent; the 2 before it still counts.
        QTest::newRow("e ohne Ziffern") << QByteArray("2e") << 2.0;
        QTest::newRow("Leerzeichen nach Zahl") << QByteArray("7 8") << 7.0;
        QTest::newRow("Leerzeichen vor Zahl und Text") << QByteArray(" 3 Sekunden") << 3.0;
        QTest::newRow("Plus") << QByteArray("+4") << 4.0;
    }
    void zahlAmAnfang() {
        QFETCH(QByteArray, text);
        QFETCH(double, wert);
        QCOMPARE(zahl_lesen(text), wert);
    }

    void riesigeZahlWirdNichtZuNull() {
        // Too large for a double must give infinity, while a value too close to zero may become 0.
        QVERIFY(std::isinf(zahl_lesen("1e999")));
        QCOMPARE(zahl_lesen("1e-999"), 0.0);
    }
};

QTEST_APPLESS_MAIN(tst_zahl)
#include "tst_zahl.moc"
