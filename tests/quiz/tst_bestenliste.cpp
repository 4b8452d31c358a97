// Wer auf der Bestenliste steht und auf welchem Rang, wenn mehr Handys mitspielen, als die
// Spielerleiste Felder hat.
#include "quiz/regeln/bestenliste.h"

#include <QTest>

// Tests the ranking rules without any window. Players and results are written as short strings, so
// that a failed comparison shows the whole list.
class tst_bestenliste : public QObject {
    Q_OBJECT
  private slots:
    void ordnen_data() {
        // Spieler als "Name:Punkte" in der Reihenfolge des Beitritts.
        QTest::addColumn<QStringList>("spieler");
        // The upper limit for the number of lines returned; fewer players give a shorter list.
        QTest::addColumn<int>("höchstens");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("niemand") << QStringList{} << 8 << QStringList{};
        QTest::newRow("alle 0 Punkte: alle Erste, in der Reihenfolge des Beitritts")
            << QStringList{"Anna:0", "Bert:0", "Cem:0"} << 8
            << QStringList{"1. Anna 0", "1. Bert 0", "1. Cem 0"};
        QTest::newRow("mehr Punkte zuerst") << QStringList{"Anna:1", "Bert:3", "Cem:2"} << 8
                                            << QStringList{"1. Bert 3", "2. Cem 2", "3. Anna 1"};
        // Bert leads with 5, Anna and Cem share rank 2, and Dora gets rank 4 because three players
        // are ahead of her.
        QTest::newRow("gleichauf: gleicher Rang, der nächste zählt beide")
            << QStringList{"Anna:2", "Bert:5", "Cem:2", "Dora:1"} << 8
            << QStringList{"1. Bert 5", "2. Anna 2", "2. Cem 2", "4. Dora 1"};
        QTest::newRow("Minuspunkte vom Buzzer hinter 0")
            << QStringList{"Anna:-3", "Bert:0", "Cem:-1"} << 8
            << QStringList{"1. Bert 0", "2. Cem -1", "3. Anna -3"};
        // Ten players for eight places: A and B, with the fewest points, drop out.
        QTest::newRow("nur die Besten")
            << QStringList{"A:0", "B:1", "C:2", "D:3", "E:4", "F:5", "G:6", "H:7", "I:8", "J:9"}
            << 8 << QStringList{"1. J 9", "2. I 8", "3. H 7", "4. G 6",
                                "5. F 5", "6. E 4", "7. D 3", "8. C 2"};
        // All three share rank 1, but only two fit. Cem joined last and is cut off.
        QTest::newRow("Gleichstand an der Grenze: wer früher kam")
            << QStringList{"Anna:1", "Bert:1", "Cem:1"} << 2
            << QStringList{"1. Anna 1", "1. Bert 1"};
    }
    void ordnen() {
        QFETCH(QStringList, spieler);
        QFETCH(int, höchstens);
        QFETCH(QStringList, liste);
        std::vector<Bestenplatz> plätze;
        // The number of entries so far becomes the first field, so players are numbered from 0 in
        // joining order. The text after the colon may be negative, as in "Anna:-3".
        for (const QString& s : spieler)
            plätze.push_back(
                {int(plätze.size()), s.section(u':', 0, 0), s.section(u':', 1).toInt(), true});
        QStringList ergebnis;
        for (const Bestenzeile& z : Bestenliste::ordnen(plätze, höchstens))
            ergebnis << QStringLiteral("%1. %2 %3")
                            .arg(QString::number(z.rang), z.spieler.name,
                                 QString::number(z.spieler.punkte));
        QCOMPARE(ergebnis, liste);
    }

    // The limit lies between 4 and 5: four players still fit the bar, the fifth switches to the
    // list.
    void erstAbFuenfStattDerLeiste_data() {
        QTest::addColumn<int>("mitspieler");
        QTest::addColumn<bool>("liste");
        QTest::newRow("einer") << 1 << false;
        QTest::newRow("vier: so viele, wie die Leiste Felder hat") << 4 << false;
        QTest::newRow("fünf") << 5 << true;
        QTest::newRow("hundert") << 100 << true;
    }
    void erstAbFuenfStattDerLeiste() {
        QFETCH(int, mitspieler);
        QFETCH(bool, liste);
        QCOMPARE(Bestenliste::statt_der_leiste(mitspieler), liste);
    }
};

// No application object is needed, as the rules use neither widgets nor an event loop.
QTEST_APPLESS_MAIN(tst_bestenliste)
#include "tst_bestenliste.moc"
