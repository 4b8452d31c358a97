// Die gerechte Reihenfolge am Buzzer und die Antworten, wenn alle antworten.
#include "handy/antwortsammlung.h"
#include "handy/buzzerordnung.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

namespace {
// Eine Uhr, deren Versatz genau bekannt ist: ein Ping ohne Laufzeitunterschied.
Uhrabgleich uhr(double versatz, double umlauf = 20) {
    Uhrabgleich u;
    u.probe(0, umlauf / 2 + versatz, umlauf);
    return u;
}
} // namespace

using Annahme = Buzzerrunde::Annahme;
Q_DECLARE_METATYPE(Annahme)

class tst_buzzerordnung : public QObject {
    Q_OBJECT
  private slots:
    // Je Probe vier Zahlen: gesendet, empfangen (Handy), zurück (Handy), angekommen. Die Uhr
    // des Handys geht 1000 ms vor.
    void uhrabgleichSchneidetDieGrenzenDerProben_data() {
        QTest::addColumn<QList<double>>("proben");
        QTest::addColumn<double>("versatz");
        QTest::addColumn<double>("umlauf");
        QTest::newRow("eine Probe, beide Wege gleich")
            << QList<double>{0, 1010, 1010, 20} << 1000.0 << 20.0;
        // Wie lang Hin- und Rückweg einzeln waren, verrät eine Probe allein nicht.
        QTest::newRow("eine Probe, hin 30, zurück 70")
            << QList<double>{0, 1030, 1030, 100} << 980.0 << 100.0;
        QTest::newRow("die schnellste Probe zählt")
            << QList<double>{0, 1030, 1030, 100, 200, 1210, 1210, 220, 400, 1490, 1490, 600}
            << 1000.0 << 20.0;
        // Beide Umläufe 60 ms: die Probe mit dem kürzesten Umlauf irrte um 20 ms, der Schnitt
        // nimmt den schnellen Hinweg der einen und den schnellen Rückweg der anderen.
        QTest::newRow("schneller Hinweg und schneller Rückweg aus zwei Proben")
            << QList<double>{0, 1010, 1010, 60, 250, 1300, 1300, 310} << 1000.0 << 60.0;
        QTest::newRow("was das Handy selbst braucht, ist kein Weg")
            << QList<double>{0, 1010, 1210, 220} << 1000.0 << 20.0;
        QTest::newRow("Empfang nach dem Abschicken: ein Zeitpunkt")
            << QList<double>{0, 1015, 1010, 20} << 1000.0 << 20.0;
        QTest::newRow("Bedenkzeit länger als der Umlauf: ein Zeitpunkt")
            << QList<double>{0, 500, 1010, 20} << 1000.0 << 20.0;
    }
    void uhrabgleichSchneidetDieGrenzenDerProben() {
        QFETCH(QList<double>, proben);
        QFETCH(double, versatz);
        QFETCH(double, umlauf);
        Uhrabgleich u;
        QVERIFY(!u.bekannt());
        for (qsizetype i = 0; i + 3 < proben.size(); i += 4)
            u.probe(proben[i], proben[i + 1], proben[i + 2], proben[i + 3]);
        // Die Grenzen weiten sich mit dem Alter der Proben um Bruchteile einer Millisekunde.
        QVERIFY2(std::abs(u.versatz_ms() - versatz) < 0.1,
                 qPrintable(QString::number(u.versatz_ms())));
        QCOMPARE(u.umlauf_ms(), umlauf);
        QVERIFY(std::abs(u.zur_serveruhr(5000) - (5000 - versatz)) < 0.1);
        QVERIFY(std::abs(u.zur_handyuhr(4000) - (4000 + versatz)) < 0.1);
    }

    void uhrabgleichFolgtEinerUhrDieZuSchnellGeht() {
        // Die Uhr des Handys gewinnt 80 Millionstel: in einer Minute knapp 5 ms. Wer alte
        // Grenzen nicht weitet, landet in der Mitte zwischen altem und neuem Versatz.
        Uhrabgleich u;
        const auto handyuhr = [](double t) { return 1000 + t * (1 + 80e-6); };
        for (double t = 0; t <= 60'000; t += 2000)
            u.probe(t, handyuhr(t + 10), handyuhr(t + 10), t + 20);
        const double jetzt = 60'020;
        QVERIFY2(std::abs(u.versatz_ms() - (handyuhr(jetzt) - jetzt)) < 1,
                 qPrintable(QString::number(u.versatz_ms() - (handyuhr(jetzt) - jetzt))));
    }

    void unmoeglicheProbenZaehlenNicht() {
        Uhrabgleich u;
        u.probe(500, 0, 400);  // Antwort vor dem Ping
        u.probe(0, 0, 20'000); // über 10 s unterwegs
        QVERIFY(!u.bekannt());
    }

    void alteProbenFallenHeraus() {
        Uhrabgleich u;
        u.probe(0, 1005, 10); // beste Probe, Versatz 1000
        for (int i = 1; i <= Uhrabgleich::proben; ++i)
            u.probe(i * 1000, i * 1000 + 2040, i * 1000 + 80); // Uhr gesprungen: Versatz 2000
        QCOMPARE(u.versatz_ms(), 2000.0);
        QCOMPARE(u.umlauf_ms(), 80.0);
    }

    void druckzeitIstDurchDieAnkunftBegrenzt_data() {
        QTest::addColumn<bool>("abgeglichen");
        QTest::addColumn<bool>("langsam_gesehen");
        QTest::addColumn<double>("handy");
        QTest::addColumn<double>("ankunft");
        QTest::addColumn<double>("druck");
        // Versatz 500, Umlauf 20: frühestens 20 + 30 ms vor der Ankunft.
        QTest::newRow("ohne Abgleich gilt die Ankunft")
            << false << false << 9999.0 << 1000.0 << 1000.0;
        QTest::newRow("übertragen") << true << false << 1480.0 << 1000.0 << 980.0;
        QTest::newRow("nach der Ankunft gedrückt geht nicht")
            << true << false << 1600.0 << 1000.0 << 1000.0;
        QTest::newRow("angeblich viel früher") << true << false << 0.0 << 1000.0 << 950.0;
        QTest::newRow("genau an der Grenze") << true << false << 1450.0 << 1000.0 << 950.0;
        // Hat eine Probe 200 ms gebraucht, darf auch der Buzz 150 ms unterwegs gewesen sein,
        // aber nicht länger als 200 + 30 ms.
        QTest::newRow("langsamer Weg gesehen: 150 ms unterwegs")
            << true << true << 1350.0 << 1000.0 << 850.0;
        QTest::newRow("langsamer Weg gesehen: angeblich viel früher")
            << true << true << 0.0 << 1000.0 << 770.0;
    }
    void druckzeitIstDurchDieAnkunftBegrenzt() {
        QFETCH(bool, abgeglichen);
        QFETCH(bool, langsam_gesehen);
        QFETCH(double, handy);
        QFETCH(double, ankunft);
        QFETCH(double, druck);
        Uhrabgleich u = abgeglichen ? uhr(500) : Uhrabgleich();
        if (langsam_gesehen)
            u.probe(100, 500 + 200, 300); // hin 100, zurück 100
        // Die ältere Probe weitet ihre Grenzen um Bruchteile einer Millisekunde.
        QVERIFY2(std::abs(druckzeit(handy, u, ankunft) - druck) < 0.1,
                 qPrintable(QString::number(druckzeit(handy, u, ankunft))));
    }

    void sammelfenster_data() {
        QTest::addColumn<QList<double>>("umläufe");
        QTest::addColumn<double>("fenster");
        QTest::newRow("niemand") << QList<double>{} << 60.0;
        QTest::newRow("alle gleich schnell") << QList<double>{20, 20, 20} << 60.0;
        QTest::newRow("100 ms Unterschied hin") << QList<double>{20, 220} << 160.0;
        QTest::newRow("höchstens 300 ms") << QList<double>{10, 2000} << 300.0;
    }
    void sammelfenster() {
        QFETCH(QList<double>, umläufe);
        QFETCH(double, fenster);
        QCOMPARE(Buzzerrunde::sammelfenster({umläufe.begin(), umläufe.end()}), fenster);
    }

    void frueherGedruecktGewinntAuchWennSpaeterAngekommen() {
        QRandomGenerator zufall(1);
        Buzzerrunde runde(zufall);
        runde.ankündigen(1000, 200);
        // Spieler 1 hat ein schnelles Netz und drückt 30 ms später; Spieler 0 kommt 150 ms
        // nach seinem Druck an. Beide Uhren gehen anders.
        QCOMPARE(runde.drücken(1, 1030 + 70, uhr(70), 1040), Annahme::gezählt);
        QCOMPARE(runde.entscheidung_um(), std::optional<double>(1240));
        QCOMPARE(runde.drücken(0, 1000 - 300, uhr(-300, 300), 1150), Annahme::gezählt);
        QVERIFY(!runde.entscheiden(1239));
        QVERIFY(runde.entscheiden(1240));
        QCOMPARE(runde.reihenfolge().size(), 2u);
        QCOMPARE(runde.reihenfolge()[0].spieler, 0);
        QCOMPARE(runde.reihenfolge()[1].spieler, 1);
        QCOMPARE(runde.reihenfolge()[1].druck_ms - runde.reihenfolge()[0].druck_ms, 30.0);
        QVERIFY(!runde.entscheiden(2000));
        // Nach der Entscheidung sortiert sich ein langsam angekommener Druck nach seiner
        // Druckzeit ein, aber nie vor den, der den Zug schon hat.
        QCOMPARE(runde.drücken(2, 1001, uhr(0, 400), 1300), Annahme::gezählt);
        QCOMPARE(runde.drücken(3, 1000.5, uhr(0, 400), 1310), Annahme::gezählt);
        QCOMPARE(runde.reihenfolge().size(), 4u);
        QCOMPARE(runde.reihenfolge()[0].spieler, 0);
        QCOMPARE(runde.reihenfolge()[1].spieler, 3);
        QCOMPARE(runde.reihenfolge()[2].spieler, 2);
        QCOMPARE(runde.reihenfolge()[3].spieler, 1);
        QCOMPARE(runde.drücken(0, 1100, uhr(0), 1300), Annahme::schon_gedrückt);
    }

    void gleichstandEntscheidetDasLos_data() {
        QTest::addColumn<double>("abstand");
        QTest::addColumn<bool>("gleichauf");
        QTest::newRow("gleichzeitig") << 0.0 << true;
        QTest::newRow("4,9 ms") << 4.9 << true;
        QTest::newRow("5 ms") << 5.0 << false;
        QTest::newRow("10 ms") << 10.0 << false;
    }
    void gleichstandEntscheidetDasLos() {
        QFETCH(double, abstand);
        QFETCH(bool, gleichauf);
        int zweiter_vorn = 0;
        for (int los = 0; los < 200; ++los) {
            QRandomGenerator zufall{quint32(los)};
            Buzzerrunde runde(zufall);
            runde.ankündigen(0, 100);
            QCOMPARE(runde.drücken(0, 1000, uhr(0), 1010), Annahme::gezählt);
            QCOMPARE(runde.drücken(1, 1000 + abstand, uhr(0), 1010 + abstand), Annahme::gezählt);
            QVERIFY(runde.entscheiden(2000));
            zweiter_vorn += runde.reihenfolge()[0].spieler == 1;
        }
        if (gleichauf)
            QVERIFY2(zweiter_vorn > 60 && zweiter_vorn < 140,
                     qPrintable(QString::number(zweiter_vorn)));
        else
            QCOMPARE(zweiter_vorn, 0);
    }

    void zuFruehGedruecktSperrtEineSekunde_data() {
        QTest::addColumn<double>("zweiter_druck_ankunft");
        QTest::addColumn<Annahme>("annahme");
        QTest::newRow("gleich nach dem Öffnen") << 1000.0 << Annahme::gesperrt;
        QTest::newRow("knapp vor Ablauf") << 1799.0 << Annahme::gesperrt;
        QTest::newRow("nach Ablauf") << 1800.0 << Annahme::gezählt;
    }
    void zuFruehGedruecktSperrtEineSekunde() {
        QFETCH(double, zweiter_druck_ankunft);
        QFETCH(Annahme, annahme);
        QRandomGenerator zufall(1);
        Buzzerrunde runde(zufall);
        runde.ankündigen(1000, 100);
        QCOMPARE(runde.drücken(0, 790, uhr(0), 800), Annahme::zu_früh);
        QCOMPARE(runde.drücken(1, 1000, uhr(0), 1005), Annahme::gezählt);
        QCOMPARE(runde.drücken(0, zweiter_druck_ankunft - 10, uhr(0), zweiter_druck_ankunft),
                 annahme);
    }

    void behaupteteDruckzeitVorDemOeffnenIstZuFrueh() {
        // Angekommen nach dem Öffnen, aber nach der eigenen Uhr vorher gedrückt: das Handy hat
        // nicht auf das Licht gewartet (oder schummelt).
        QRandomGenerator zufall(1);
        Buzzerrunde runde(zufall);
        runde.ankündigen(1000, 100);
        QCOMPARE(runde.drücken(0, 990, uhr(0), 1010), Annahme::zu_früh);
        QVERIFY(runde.gesperrt(0, 2009));
        QVERIFY(!runde.gesperrt(0, 2010));
    }

    void geschlossenZaehltNichtUndSperrtNicht() {
        QRandomGenerator zufall(1);
        Buzzerrunde runde(zufall);
        QCOMPARE(runde.drücken(0, 0, uhr(0), 10), Annahme::geschlossen);
        runde.ankündigen(100, 50);
        QCOMPARE(runde.drücken(0, 100, uhr(0), 110), Annahme::gezählt);
        runde.schließen();
        QCOMPARE(runde.drücken(1, 500, uhr(0), 510), Annahme::geschlossen);
        QVERIFY(!runde.gesperrt(1, 511));
    }

    void antwortenZaehlenEinmalJeSpieler() {
        Antwortsammlung a;
        QVERIFY(!a.annehmen(0, 1, 2)); // noch keine Frage
        a.neue_frage(1);
        QVERIFY(a.annehmen(0, 1, 2));
        QVERIFY(!a.annehmen(0, 1, 3)); // umentscheiden zählt nicht
        QVERIFY(!a.annehmen(1, 0, 3)); // alte Frage
        QVERIFY(!a.annehmen(1, 1, 5));
        QVERIFY(a.annehmen(1, 1, 2));
        QVERIFY(a.annehmen(2, 1, 4));
        QCOMPARE(a.anzahl(), 3);
        QCOMPARE(a.wahl(0), 2);
        QCOMPARE(a.wahl(7), 0);
        QCOMPARE(a.verteilung(), (std::array<int, 4>{0, 2, 0, 1}));
        a.schließen();
        QVERIFY(!a.annehmen(3, 1, 1));
        a.neue_frage(2);
        QCOMPARE(a.anzahl(), 0);
        QVERIFY(a.annehmen(0, 2, 1));
    }
};

QTEST_APPLESS_MAIN(tst_buzzerordnung)
#include "tst_buzzerordnung.moc"
