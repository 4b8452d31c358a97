// Welche Schlüssel eine Konfigurationszeile trägt und welchen Wert jeder bekommt.
#include "common/inizeile.h"

#include <QTest>

namespace {
// "Schlüssel=Wert|Schlüssel=Wert": kurz und im Fehlerfall lesbar.
QString beschreiben(const IniZeile& z) {
    // The key text already ends in "=", so key and value are simply joined. "Ende=" with an empty
    // value therefore reads "Ende=", and a value that itself begins with "=" shows up as a double
    // sign.
    QStringList teile;
    for (const IniTreffer& t : z.treffer)
        teile.append(ini_schlüsseltext(t.schlüssel) + t.wert);
    return teile.join(QLatin1Char('|'));
}
} // namespace

// The rows pin down how a value is cut: a key counts wherever it occurs in the trimmed line, but
// the value is the line minus as many leading characters as the key has. For "MeinTitel=X" the key
// "Titel=" has six, so "MeinTi" goes and "tel=X" remains.
class tst_inizeile : public QObject {
    Q_OBJECT
  private slots:
    void keysAndValues_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("einfach") << "Titel=Mein Quiz"
                                 << "Titel=Mein Quiz";
        QTest::newRow("klein geschrieben") << "titel=Mein Quiz"
                                           << "Titel=Mein Quiz";
        QTest::newRow("groß geschrieben") << "MULTI=0"
                                          << "Multi=0";
        QTest::newRow("Leerzeichen außen") << "   Timer=3500  "
                                           << "Timer=3500";
        QTest::newRow("Leerzeichen nach =") << "Datei= erdkunde.dat"
                                            << "Datei= erdkunde.dat";
        // Only blanks are trimmed, so the tab stays and shifts everything by one: dropping six
        // characters for "Pause=" leaves "=2".
        QTest::newRow("Tabulator ist kein Rand") << "\tPause=2"
                                                 << "Pause==2";
        QTest::newRow("Schlüssel mitten in der Zeile") << "MeinTitel=X"
                                                       << "Titel=tel=X";
        // One line can yield several hits. "Ende=" has five characters, so its value begins after
        // "Start", not after the place where the key was found.
        QTest::newRow("zweiter Schlüssel im Wert")
            << QStringLiteral("Starttext=Drücke Ende=Schluss")
            << QStringLiteral("Starttext=Drücke Ende=Schluss|Ende=text=Drücke Ende=Schluss");
        // Titel comes first although Multi stands first in the line. Both keys are six characters
        // long, so both values are "1 Titel=2".
        QTest::newRow("Reihenfolge der Schlüssel, nicht der Zeile")
            << "Multi=1 Titel=2"
            << "Titel=1 Titel=2|Multi=1 Titel=2";
        QTest::newRow("leerer Wert") << "Ende="
                                     << "Ende=";
        QTest::newRow("ohne Gleichheitszeichen") << "Titel Quiz"
                                                 << "";
        QTest::newRow("leer") << ""
                              << "";
        QTest::newRow("Info6") << "Info6=www"
                               << "Info6=www";
        // The "=" belongs to the search text, so "Text1=" is not found in "Text10=x".
        QTest::newRow("Text1 ist nicht Text10") << "Text10=x"
                                                << "";
        QTest::newRow("Umlaute im Wert")
            << QStringLiteral("Button3=Über") << QStringLiteral("Button3=Über");
    }
    void keysAndValues() {
        QFETCH(QString, zeile);
        QFETCH(QString, erwartet);
        QCOMPARE(beschreiben(ini_zeile_auswerten(zeile)), erwartet);
    }

    // Blanks go at both ends only; the one inside the value and the lower-case spelling of the key
    // are kept.
    void lineIsTrimmedOfBlanks() {
        QCOMPARE(ini_zeile_auswerten(QStringLiteral("  titel=A B  ")).zeile,
                 QStringLiteral("titel=A B"));
    }

    // Walks the numbers from 0 up to ini_schlüsselanzahl, so the enumerators must run without
    // gaps. The first hit must be the key itself, which fails as soon as a key earlier in the
    // order is contained in a later one.
    void everyKeyIsRecognised() {
        for (int i = 0; i < ini_schlüsselanzahl; ++i) {
            const auto schlüssel = IniSchlüssel(i);
            const IniZeile z =
                ini_zeile_auswerten(ini_schlüsseltext(schlüssel) + QStringLiteral("w"));
            // An empty list has to stop the test here, because constFirst needs at least one
            // element; the message names the key concerned.
            QVERIFY2(!z.treffer.isEmpty(), qPrintable(ini_schlüsseltext(schlüssel)));
            QCOMPARE(int(z.treffer.constFirst().schlüssel), i);
            QCOMPARE(z.treffer.constFirst().wert, QStringLiteral("w"));
        }
    }
};

QTEST_APPLESS_MAIN(tst_inizeile)
#include "tst_inizeile.moc"
