// Antworttasten am echten Spielfenster über einen echten X-Server (unter
// tests/support/mit_xvfb.sh): xdotool drückt sie unter den Belegungen us, de und fr, wie ein
// Spieler sie drückt, auch mit Umschalt und am Ziffernblock mit und ohne Num.
#include "spielfenstertest.h"
#include "xtastatur.h"

#include <QLineEdit>

class tst_antworttasten_x11 : public Spielfenstertest {
    Q_OBJECT
    XTastatur tastatur;

    void drücken(const char* taste) {
        QVERIFY2(tastatur.drücken(taste), qPrintable(tastatur.fehler));
    }
    void aktiv_mit_fokus_auf_über() {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QTRY_COMPARE(QApplication::focusWidget(), element(QStringLiteral("überknopf")));
    }

  private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("quiz"));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    // zeile 0: die Taste tut nichts; danach antwortet F1 auf dieselbe Frage.
    void keysAnswerTheRowOfTheirDigit_data() {
        QTest::addColumn<QByteArray>("belegung");
        QTest::addColumn<bool>("num");
        QTest::addColumn<QByteArray>("taste");
        QTest::addColumn<int>("zeile");
        QTest::newRow("us 1") << QByteArray("us") << false << QByteArray("10") << 1;
        QTest::newRow("us Umschalt+1 (!)")
            << QByteArray("us") << false << QByteArray("shift+10") << 1;
        QTest::newRow("us Umschalt+3 (#)")
            << QByteArray("us") << false << QByteArray("shift+12") << 3;
        QTest::newRow("us Umschalt+7 (&)")
            << QByteArray("us") << false << QByteArray("shift+16") << 0;
        QTest::newRow("us F2") << QByteArray("us") << false << QByteArray("F2") << 2;
        QTest::newRow("de Umschalt+1 (!)")
            << QByteArray("de") << false << QByteArray("shift+10") << 1;
        QTest::newRow("de Umschalt+3 (§)")
            << QByteArray("de") << false << QByteArray("shift+12") << 3;
        QTest::newRow("de 4") << QByteArray("de") << false << QByteArray("13") << 4;
        QTest::newRow("fr 1 (&)") << QByteArray("fr") << false << QByteArray("10") << 1;
        QTest::newRow("fr 2 (é)") << QByteArray("fr") << false << QByteArray("11") << 2;
        QTest::newRow("fr Umschalt+2") << QByteArray("fr") << false << QByteArray("shift+11") << 2;
        QTest::newRow("fr 3 (\")") << QByteArray("fr") << false << QByteArray("12") << 3;
        QTest::newRow("fr 4 (')") << QByteArray("fr") << false << QByteArray("13") << 4;
        QTest::newRow("fr 5 (()") << QByteArray("fr") << false << QByteArray("14") << 0;
        QTest::newRow("fr Block 2 ohne Num") << QByteArray("fr") << false << QByteArray("88") << 2;
        QTest::newRow("fr Block 3 mit Num") << QByteArray("fr") << true << QByteArray("89") << 3;
        QTest::newRow("us Umschalt+Block 4 mit Num")
            << QByteArray("us") << true << QByteArray("shift+83") << 4;
        QTest::newRow("us Block 4 ohne Num") << QByteArray("us") << false << QByteArray("83") << 4;
    }
    void keysAnswerTheRowOfTheirDigit() {
        QFETCH(QByteArray, belegung);
        QFETCH(bool, num);
        QFETCH(QByteArray, taste);
        QFETCH(int, zeile);
        QVERIFY2(tastatur.belegung(belegung.constData()), qPrintable(tastatur.fehler));
        QVERIFY2(tastatur.num(num), qPrintable(tastatur.fehler));
        QVERIFY(starten(standard_ini + "Pause=0.5\r\n", einfache_fragen(4)));
        fenster->show();
        klicken(QStringLiteral("pauseknopf"));
        aktiv_mit_fokus_auf_über();
        const int feld = feld_in_zeile(zeile > 0 ? zeile : 1);
        drücken(taste.constData());
        if (zeile == 0)
            drücken("F1"); // Tasten kommen der Reihe nach an: hat die erste geantwortet, zählt F1
                           // schon für die zweite Frage
        QTRY_COMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 4"));
        QCOMPARE(fenster->stand().gewählte_antwort, feld);
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
    }

    // Die Spielertasten nach dem Buchstaben, den sie tippen: auf AZERTY liegt Q, wo QWERTY A hat.
    void playerKeysAreTheLettersTheyType() {
        QVERIFY2(tastatur.belegung("fr"), qPrintable(tastatur.fehler));
        QVERIFY2(tastatur.num(false), qPrintable(tastatur.fehler));
        QVERIFY(starten(standard_ini + "Multi=1\r\n", einfache_fragen(4)));
        // In der Aufstellung wählt die Taste 3 (auf AZERTY ungeschaltet ") drei Spieler, ohne
        // dass ein Zeichen im Namensfeld landet; Esc beginnt ohne Namen.
        QWidget* aufstellung = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mehrspielerform"))
                aufstellung = w;
        QVERIFY(aufstellung);
        auto* namensfeld = aufstellung->findChild<QLineEdit*>(QStringLiteral("Text2"));
        aufstellung->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(aufstellung));
        QTRY_COMPARE(QApplication::focusWidget(), namensfeld);
        drücken("12");
        QTRY_VERIFY(!namensfeld->isReadOnly());
        QCOMPARE(namensfeld->text(), QString());
        drücken("Escape");
        QTRY_VERIFY(fenster->isVisible());
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(fenster->stand().mehrspielermodus);
        QCOMPARE(fenster->runde().teilnehmer(), 3);
        aktiv_mit_fokus_auf_über();
        umgebung->uhr.vorstellen(0.25); // die Spielertasten sind scharf
        const int feld = feld_in_zeile(2);
        const QString erwartet =
            feld == richtige_nummer() ? QStringLiteral("1") : QStringLiteral("-1");
        drücken("a");  // keine Spielertaste, auch nicht an der Stelle von QWERTYs Q
        drücken("c");  // Spieler 3
        drücken("q");  // zu spät: Spieler 3 ist am Zug
        drücken("11"); // é: Zeile 2
        QTRY_COMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 4"));
        QCOMPARE(fenster->stand().gewählte_antwort, feld);
        QCOMPARE(text(QStringLiteral("p3")), erwartet);
        for (int s : {1, 2, 4})
            QCOMPARE(text(QStringLiteral("p%1").arg(s)), QStringLiteral("0"));
    }
};

QTEST_MAIN(tst_antworttasten_x11)
#include "tst_antworttasten_x11.moc"
