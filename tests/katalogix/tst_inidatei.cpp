// Was der Konfigurationseditor aus einer quiz.ini übernimmt, was er schreibt und welchen
// Zeithinweis er gibt, ohne Fenster.
#include "katalogix/inidatei.h"

#include <QFile>
#include <QTest>

class tst_inidatei : public QObject {
    Q_OBJECT

    static std::array<QString, ini_schlüsselanzahl> vorgaben() {
        std::array<QString, ini_schlüsselanzahl> werte;
        for (size_t i = 0; i < werte.size(); ++i)
            werte[i] = QString::fromUtf8(ini_felder[i].vorgabe);
        return werte;
    }

  private slots:
    // Sechs Schritte der eingestellten Länge, wie sie der Spieler abwartet, abgerundet.
    void hintTellsTheRealTimeLimit_data() {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("sekunden");
        QTest::newRow("3500") << "3500"
                              << "21";
        QTest::newRow("7000") << "7000"
                              << "42";
        QTest::newRow("999") << "999"
                             << "5";
        QTest::newRow("abc") << "abc"
                             << "0";
        QTest::newRow("leer") << ""
                              << "0";
        QTest::newRow("Leerzeichen davor") << "  2000"
                                           << "12";
        QTest::newRow("Text dahinter") << "1500 ms"
                                       << "9";
        QTest::newRow("Bruchteil") << "1234.5"
                                   << "7";
        QTest::newRow("negativ rundet nach unten") << "-100"
                                                   << "-1";
    }
    void hintTellsTheRealTimeLimit() {
        QFETCH(QString, timer);
        QFETCH(QString, sekunden);
        QCOMPARE(zeitlimit_hinweis(timer),
                 QStringLiteral("Zeitlimit=6*Millisekunden Entspricht ca. ") + sekunden +
                     QStringLiteral(" Sekunden"));
    }

    void characterOutsideWindows1252IsRefused() {
        auto werte = vorgaben();
        werte[2] = QStringLiteral("Quiz \u263A"); // Titel mit Smiley
        const IniDateiInhalt inhalt = ini_datei_bauen(werte);
        QVERIFY(inhalt.bytes.isEmpty());
        QVERIFY2(inhalt.fehler.contains(QStringLiteral("\u263A")), qPrintable(inhalt.fehler));
        QVERIFY2(inhalt.fehler.contains(QStringLiteral("Titel=")), qPrintable(inhalt.fehler));
    }

    void umlautsAreWrittenInWindows1252() {
        auto werte = vorgaben();
        werte[2] = QStringLiteral("Größtes Rätsel – €");
        const QByteArray bytes = ini_datei_bauen(werte).bytes;
        QVERIFY(bytes.contains("Titel=Gr\xF6\xDFtes R\xE4tsel \x96 \x80\r\n"));
    }

    // Mehr als 101 Zeilen: alle gelten, wie beim Spieler; der letzte Wert eines Schlüssels
    // gewinnt.
    void longFileAppliesEveryLine() {
        QByteArray datei;
        for (int i = 0; i < 150; ++i)
            datei += "Titel=Zeile " + QByteArray::number(i) + "\r\n\r\n";
        datei += "Multi=0";
        const QList<IniTreffer> zuweisungen = ini_datei_lesen(datei);
        QCOMPARE(zuweisungen.size(), 151);
        QCOMPARE(zuweisungen.at(149).wert, QStringLiteral("Zeile 149"));
        QCOMPARE(int(zuweisungen.last().schlüssel), int(IniSchlüssel::multi));
    }

    // Die Beschriftungen verweisen auf Quiz.txt neben quiz.ini: sie beschreibt jeden Schlüssel
    // und ist geschrieben wie die anderen Dateien des Spiels.
    void helpFileDescribesEveryKey() {
        QFile datei(QStringLiteral(DEMO_ORDNER "/Quiz.txt"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        for (int i = 0; i < ini_schlüsselanzahl; ++i) {
            const QByteArray schlüssel = ini_schlüsseltext(IniSchlüssel(i)).toLatin1();
            QVERIFY2(inhalt.contains("\r\n" + schlüssel) || inhalt.contains(" " + schlüssel),
                     schlüssel.constData());
        }
        QCOMPARE(inhalt.count('\n'), inhalt.count("\r\n"));
        QCOMPARE(inhalt.count('\r'), inhalt.count("\r\n"));
        QVERIFY(inhalt.contains("\xDC"
                                "ber")); // Windows-1252, nicht UTF-8
        QVERIFY(!inhalt.contains("\xC3"));
    }
};

QTEST_GUILESS_MAIN(tst_inidatei)
#include "tst_inidatei.moc"
