// Zug und Punkte mehrerer Spieler ohne Fenster: Tastenfolgen gegen die Uhr, Punkte und der
// Beste am Ende.
#include "platform/tasten.h"
#include "quiz/regeln/mehrspieler.h"

#include <QTest>

namespace {
// Checks the turn and scoring rules of Mehrspielerrunde without a window or a real clock. A case
// is a string of steps; spielen walks through it, moves a time variable forward and passes
// questions, keys, answers and timeouts to the round. Afterwards the tests read who has the turn
// and the points, or who leads among the participants. Key names become codes from
// platform/tasten.h, a digit as an offset from the code for 0 and a letter as an offset from the
// code for A.
int tastencode(const QString& name) {
    const QChar z = name.at(0);
    if (z.isDigit())
        return taste::ziffer_0 + z.digitValue();
    return taste::a + (z.toLatin1() - 'A');
}

// Spielt eine Folge: "F" neue Frage, "+0.25" Zeit vergeht, "richtig"/"falsch" die Antwort des
// Spielers am Zug, "ablauf" die Zeit läuft ab, sonst eine Taste (Q, P, C, M, 1, A ...).
void spielen(Mehrspielerrunde& runde, const QString& folge, double& jetzt) {
    for (const QString& schritt : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The named steps are tested before the keys, so "F" is a new question and cannot be
        // played as a letter key. An empty string yields no steps and leaves the round untouched.
        if (schritt == QLatin1String("F"))
            runde.frage_gezeigt(jetzt);
        else if (schritt.startsWith(QLatin1Char('+')))
            jetzt += schritt.mid(1).toDouble();
        else if (schritt == QLatin1String("richtig") || schritt == QLatin1String("falsch"))
            runde.antwort(schritt == QLatin1String("richtig"));
        else if (schritt == QLatin1String("ablauf"))
            runde.zeit_abgelaufen();
        else
            runde.taste(tastencode(schritt), jetzt);
    }
}
} // namespace

class tst_mehrspieler : public QObject {
    Q_OBJECT

  private slots:
    void keySequences_data() {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<int>("am_zug");
        QTest::addColumn<bool>("zug");
        QTest::addColumn<QList<int>>("punkte");
        const QList<int> null{0, 0, 0, 0};
        // Keys count from exactly 0.25 seconds after the question, and 0.25 is exact in binary, so
        // the boundary itself is tested. The row with 0.2 falls short of it.
        QTest::newRow("Q nach der Sperrzeit") << "F +0.25 Q" << 1 << true << null;
        QTest::newRow("M nach der Sperrzeit") << "F +0.3 M" << 4 << true << null;
        QTest::newRow("zu früh bei der ersten Frage") << "F +0.2 Q" << 0 << false << null;
        QTest::newRow("P nach Q nimmt den Zug nicht") << "F +0.25 Q P C M" << 1 << true << null;
        QTest::newRow("andere Taste ohne Zug") << "F +0.25 1" << 0 << false << null;
        QTest::newRow("andere Taste, dann Q") << "F +0.25 A Q" << 1 << true << null;
        QTest::newRow("richtig +1") << "F +0.25 C richtig" << 3 << true << QList<int>{0, 0, 1, 0};
        QTest::newRow("falsch -1") << "F +0.25 P falsch" << 2 << true << QList<int>{0, -1, 0, 0};
        QTest::newRow("Zeitablauf -3")
            << "F +0.25 Q ablauf" << 1 << true << QList<int>{-3, 0, 0, 0};
        QTest::newRow("unter null") << "F +0.25 C falsch F +0.25 C falsch F +0.25 C ablauf" << 3
                                    << true << QList<int>{0, 0, -5, 0};
        // After an answer am_zug still names the last holder while spieler_am_zug is false. The
        // timeout charges that holder: +1 for the right answer, then -3, gives -2.
        QTest::newRow("Zeitablauf trifft den letzten am Zug")
            << "F +0.25 Q richtig F +0.25 ablauf" << 1 << false << QList<int>{-2, 0, 0, 0};
        QTest::newRow("andere Taste löscht die Marke vor dem Ablauf")
            << "F +0.25 Q richtig F +0.25 2 ablauf" << 0 << false << QList<int>{1, 0, 0, 0};
        QTest::newRow("nach einem Zug gesperrt in der nächsten Viertelsekunde")
            << "F +0.25 Q richtig F +0.2 P" << 1 << false << QList<int>{1, 0, 0, 0};
        QTest::newRow("nach der Sperrzeit wieder frei")
            << "F +0.25 Q richtig F +0.25 P" << 2 << true << QList<int>{1, 0, 0, 0};
        // Apart from the very first question, the lock follows only a question on which someone
        // took the turn. Nobody did here, so P counts after 0.1 seconds.
        QTest::newRow("ohne Zug bleiben die Tasten frei")
            << "F +0.25 F +0.1 P" << 2 << true << null;
        QTest::newRow("wer in der Sperrzeit zuerst war, behält den Zug")
            << "F +0.25 F +0.1 P +0.3 Q M" << 2 << true << null;
        QTest::newRow("Taste vor der Sperrzeit zählt nicht, danach schon")
            << "F +0.25 Q richtig F +0.1 M +0.15 M" << 4 << true << QList<int>{1, 0, 0, 0};
    }
    void keySequences() {
        QFETCH(QString, folge);
        QFETCH(int, am_zug);
        QFETCH(bool, zug);
        QFETCH(QList<int>, punkte);
        Mehrspielerrunde runde;
        double jetzt = 100;
        spielen(runde, folge, jetzt);
        QCOMPARE(runde.am_zug(), am_zug);
        QCOMPARE(runde.spieler_am_zug(), zug);
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(runde.punkte(s), punkte[s - 1]);
    }

    void theLeaderIsTheBestParticipant_data() {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<int>("teilnehmer");
        QTest::addColumn<int>("spieler");
        QTest::addColumn<int>("punkte");
        QTest::newRow("Gleichstand: die höhere Nummer")
            << "F +1 Q richtig F +1 P richtig" << 4 << 2 << 1;
        QTest::newRow("Gleichstand von 1 und 4") << "F +1 Q richtig F +1 M richtig" << 4 << 4 << 1;
        QTest::newRow("klarer Bester")
            << "F +1 C richtig F +1 C richtig F +1 M richtig" << 4 << 3 << 2;
        // Player 1 has -1 and player 2 has -3. Players 3 and 4 still stand at 0 and would win if
        // the search went beyond the two participants.
        QTest::newRow("zwei unter null: kein Abwesender führt")
            << "F +1 Q falsch F +1 P ablauf" << 2 << 1 << -1;
        QTest::newRow("drei unter null")
            << "F +1 Q falsch F +1 P falsch F +1 C ablauf" << 3 << 2 << -1;
        QTest::newRow("alle vier bei null") << "" << 4 << 4 << 0;
        QTest::newRow("einer allein") << "F +1 Q falsch" << 1 << 1 << -1;
        // The round still books the point for player 3, but with two participants only -1 and 0
        // are compared, so player 2 leads.
        QTest::newRow("Spieler 3 fehlt, obwohl er Punkte hätte")
            << "F +1 C richtig F +1 Q falsch" << 2 << 2 << 0;
    }
    void theLeaderIsTheBestParticipant() {
        QFETCH(QString, folge);
        QFETCH(int, teilnehmer);
        QFETCH(int, spieler);
        QFETCH(int, punkte);
        Mehrspielerrunde runde;
        runde.setze_teilnehmer(teilnehmer);
        double jetzt = 0;
        spielen(runde, folge, jetzt);
        const auto beste = runde.führender();
        QCOMPARE(beste.spieler, spieler);
        QCOMPARE(beste.punkte, punkte);
    }
};

// No application object is created, since the round needs neither events nor widgets.
QTEST_APPLESS_MAIN(tst_mehrspieler)
#include "tst_mehrspieler.moc"
