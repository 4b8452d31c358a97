// Die Regeln des Spiels mit Handys, die nicht im Handy-Server liegen: die Schlüssel in quiz.ini
// und die Runde mit beliebig vielen Spielern, die per Buzzer zugreifen.
#include "quiz/regeln/handyeinstellung.h"
#include "quiz/regeln/mehrspieler.h"

#include <QTest>

class tst_handyregeln : public QObject {
    Q_OBJECT
  private slots:
    void iniSchluessel_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("nichts") << QStringList{"Multi=1"} << 0 << 8470 << "";
        QTest::newRow("Buzzer") << QStringList{"Handy=1"} << 1 << 8470 << "";
        QTest::newRow("alle, klein, mit Leerzeichen")
            << QStringList{"  handy=2 ", "HANDYPORT= 9000"} << 2 << 9000 << "";
        QTest::newRow("unbekannter Modus") << QStringList{"Handy=3"} << 0 << 8470 << "";
        QTest::newRow("Text als Modus") << QStringList{"Handy=ja"} << 0 << 8470 << "";
        QTest::newRow("Port 0") << QStringList{"Handyport=0"} << 0 << 8470 << "";
        QTest::newRow("Port zu groß") << QStringList{"Handyport=70000"} << 0 << 8470 << "";
        QTest::newRow("Adresse") << QStringList{"Handyadresse=127.0.0.1"} << 0 << 8470
                                 << "127.0.0.1";
        QTest::newRow("keine IPv4-Adresse")
            << QStringList{"Handyadresse=quiz.local"} << 0 << 8470 << "";
        QTest::newRow("Port ist nicht Handy=") << QStringList{"Handyport=1"} << 0 << 1 << "";
    }
    void iniSchluessel() {
        QFETCH(QStringList, zeilen);
        QFETCH(int, modus);
        QFETCH(int, port);
        QFETCH(QString, adresse);
        Handyeinstellung e;
        for (const QString& z : zeilen)
            handy_ini_auswerten(z, e);
        QCOMPARE(e.modus, modus);
        QCOMPARE(e.port, port);
        QCOMPARE(e.adresse, adresse);
    }

    void buzzerGibtDenZugWieEineSpielertaste() {
        Mehrspielerrunde r;
        r.setze_handyspieler(6);
        r.frage_gezeigt(10.0);
        QVERIFY(!r.zug_nehmen(6, 10.1)); // noch nicht scharf
        QVERIFY(r.zug_nehmen(6, 10.25));
        QVERIFY(!r.zug_nehmen(2, 10.3)); // der Zug ist vergeben
        QCOMPARE(r.am_zug(), 6);
        r.antwort(false);
        QCOMPARE(r.punkte(6), -1);
        r.frage_gezeigt(20.0);
        r.zeit_abgelaufen(); // niemand hat neu zugegriffen: trifft den letzten am Zug
        QCOMPARE(r.punkte(6), -4);
    }

    void tastaturNimmtHandyspielernDenZugNicht() {
        Mehrspielerrunde r;
        r.setze_handyspieler(2);
        r.frage_gezeigt(0);
        QVERIFY(r.zug_nehmen(1, 1));
        // Q wäre Spieler 1, jede andere Taste löschte die Marken: am Handy wirkt beides nicht.
        QCOMPARE(r.taste(81, 2), Mehrspielerrunde::Wirkung::keine);
        QCOMPARE(r.taste(65, 2), Mehrspielerrunde::Wirkung::keine);
        QCOMPARE(r.am_zug(), 1);
        QVERIFY(r.spieler_am_zug());
    }

    void nachzuegler_und_ausgeschiedene() {
        Mehrspielerrunde r;
        r.setze_handyspieler(2);
        r.richtig_gezählt(1);
        r.richtig_gezählt(2);
        r.richtig_gezählt(2);
        r.setze_handyspieler(3); // kommt später dazu, mit 0 Punkten
        QCOMPARE(r.punkte(3), 0);
        QCOMPARE(r.punkte(2), 2);
        QCOMPARE(r.führender().spieler, 2);
        r.ausscheiden(2);
        QCOMPARE(r.führender().spieler, 1);
        r.frage_gezeigt(0);
        QVERIFY(!r.zug_nehmen(2, 1)); // entfernt: kein Zug mehr
        QVERIFY(!r.zug_nehmen(4, 1)); // gibt es nicht
        r.ausscheiden(1);
        r.ausscheiden(3);
        QCOMPARE(r.führender().spieler, 0);
    }
};

QTEST_APPLESS_MAIN(tst_handyregeln)
#include "tst_handyregeln.moc"
