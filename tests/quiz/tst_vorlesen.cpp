// Das Spielfenster sagt einem Bildschirmleser von sich aus, was ein sehender Spieler sieht:
// jede neue Frage mit Antworten und Zähler, das Urteil mit Punkten, die Zeit, die Tafel, das
// Ende. W wiederholt, Z verlängert die Antwortzeit und merkt sich das je Benutzer.
#include "platform/ansager.h"
#include "spielfenstertest.h"
#include "vorlesen.h"

namespace {
// Section, key and user under which the chosen answer time is looked up in the settings. They have
// to match what the game writes, or the test reads past the stored value.
const QString bedienung = QStringLiteral("Bedienung");
const QString faktor_schlüssel = QStringLiteral("Antwortzeit");
const QString holunderhof = QStringLiteral("Holunderhof");
} // namespace

// Plays the game through keys, clicks and a clock the test moves itself, and compares what was
// spoken with what the window shows. starten_und_hören() opens the window and diverts its
// announcements into gesagt, which the tests then search. Window, environment and folder come from
// the base class and are set up and torn down around each test. Since announcements can be queued,
// events must be processed before gesagt is read.
class tst_vorlesen : public Spielfenstertest {
    Q_OBJECT

    QStringList gesagt; // alle Ansagen, die hinausgingen

    // Empties the list first, so a second game in the same test starts with a clean record.
    // Listening begins after starten() has returned; anything spoken before that is not in gesagt.
    // The result is a bool because QVERIFY can only leave a function without a return value, so
    // callers wrap this call in QVERIFY.
    bool starten_und_hören(const QByteArray& ini, const QList<Testfrage>& katalogfragen) {
        gesagt.clear();
        if (!starten(ini, katalogfragen))
            return false;
        auto* ansager = fenster->findChild<Ansager*>();
        if (!ansager)
            return false;
        ansager->beim_sagen = [this](const QString& text) { gesagt.append(text); };
        return true;
    }
    QPushButton* überknopf() const { return element<QPushButton>(QStringLiteral("überknopf")); }
    // Die Frage auf dem Schirm, wie ein sehender Spieler sie liest: Zeile für Zeile.
    QString frage_auf_dem_schirm(int nummer, int anzahl) const {
        // Builds, for example, "Text. 1: a, 2: b, 3: c, 4: d. Frage 1 von 5." The answers go by
        // row on screen, not by field number, because k1 to k4 change rows between questions.
        QString gelesen = text(QStringLiteral("frage")) + QStringLiteral(".");
        for (int zeile = 1; zeile <= 4; ++zeile)
            gelesen += (zeile == 1 ? QStringLiteral(" ") : QStringLiteral(", ")) +
                       QStringLiteral("%1: ").arg(zeile) +
                       text(QStringLiteral("k%1").arg(feld_in_zeile(zeile)));
        // arg() applies only to the closing literal, so a percent sign in a question or answer is
        // not taken for a placeholder.
        return gelesen + QStringLiteral(". Frage %1 von %2.").arg(nummer).arg(anzahl);
    }
    // Moves the clock of the environment instead of waiting, then runs pending events so that
    // whatever became due has been spoken before the next check.
    void vorstellen(double sekunden) {
        umgebung->uhr.vorstellen(sekunden);
        QCoreApplication::processEvents();
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quiz")); }
    // Qt Test calls this before, and cleanup() after, each test function and each data row, even
    // when one fails, so a row does not inherit a window or settings.
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    // The widget that carries the message must not get in the way of playing: it takes no keyboard
    // focus and lets mouse clicks through.
    void announcerIsASilentNotificationInAStatusBar() {
        QVERIFY(starten_und_hören(standard_ini, einfache_fragen(2)));
        auto* ansager = fenster->findChild<Ansager*>();
        auto* meldung = ansager->findChild<QWidget*>(QStringLiteral("ansage"));
        QVERIFY(meldung);
        QCOMPARE(vorgelesene_rolle(ansager), QAccessible::StatusBar);
        QCOMPARE(vorgelesene_rolle(meldung), QAccessible::Notification);
        QCOMPARE(meldung->focusPolicy(), Qt::NoFocus);
        QVERIFY(meldung->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void everyQuestionIsAnnouncedInScreenOrder() {
        const int n = 5;
        QVERIFY(starten_und_hören(standard_ini, einfache_fragen(n)));
        klicken(QStringLiteral("pauseknopf"));
        for (int i = 1; i <= n; ++i) {
            QCoreApplication::processEvents();
            const QString erwartet = frage_auf_dem_schirm(i, n);
            // Only the end is compared, because a judgement may precede the question in the same
            // announcement. In the failure text, value() returns an empty string for an empty
            // list, where last() would not be allowed.
            QVERIFY2(!gesagt.isEmpty() && gesagt.last().endsWith(erwartet),
                     qPrintable(gesagt.value(gesagt.size() - 1) + " / " + erwartet));
            // Wo bin ich? Der Über-Knopf mit dem Fokus sagt die Frage, nicht seine Hilfe.
            QVERIFY(vorgelesene_beschreibung(überknopf()).startsWith(erwartet));
            // The last question stays unanswered, as its answer would end the game.
            if (i < n) {
                antworten(richtige_nummer());
                vorstellen(3); // die Frage wartet, bis das Urteil gesprochen ist
            }
        }
    }

    // A %1 in the expected text stands for the right answer and is filled in while the test runs,
    // once the question is known.
    void judgementSaysRightAnswerAndPoints_data() {
        QTest::addColumn<QByteArray>("hilfe");
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("richtig") << QByteArray("Hilfe=1\r\n") << true << "Richtig. 1 Punkt.";
        QTest::newRow("falsch mit Hilfe")
            << QByteArray("Hilfe=1\r\n") << false << "Falsch, richtig ist: %1. 0 Punkte.";
        QTest::newRow("falsch ohne Hilfe")
            << QByteArray("Hilfe=0\r\n") << false << "Falsch. 0 Punkte.";
    }
    void judgementSaysRightAnswerAndPoints() {
        QFETCH(QByteArray, hilfe);
        QFETCH(bool, richtig);
        QFETCH(QString, erwartet);
        QVERIFY(starten_und_hören(standard_ini + hilfe, einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // Has to be read before answering; afterwards the field already holds an answer to the
        // next question.
        const QString richtige = text(QStringLiteral("k%1").arg(richtige_nummer()));
        // Only one row has the placeholder; arg() on a text without one prints a warning.
        if (erwartet.contains(QStringLiteral("%1")))
            erwartet = erwartet.arg(richtige);
        vorstellen(1); // der Spieler hört die Frage
        antworten(richtig ? richtige_nummer() : falsche_nummer());
        vorstellen(3);
        // Erst das Urteil, dann die nächste Frage; ohne Hilfe und Pause kommen beide in einer
        // Ansage, keins verschluckt das andere.
        const QString alles = gesagt.join(QStringLiteral(" | "));
        // This check must come first: for a missing text indexOf() returns -1, which would pass
        // the order check below as "earlier".
        QVERIFY2(alles.contains(erwartet), qPrintable(alles));
        QVERIFY2(alles.indexOf(erwartet) < alles.indexOf(QStringLiteral("Frage 2 von 3.")),
                 qPrintable(alles));
        QVERIFY(gesagt.last().endsWith(QStringLiteral("Frage 2 von 3.")));
    }

    // Timer=3000 means six steps of 3 s, 18 s per question. Half is reached after 9 s, the last
    // step begins after 15 s with 3 s left, and after 18 s the time is up.
    void timeIsAnnouncedAtHalfAndAtTheLastStepAndWhenItRunsOut() {
        QVERIFY(starten_und_hören(standard_ini + "Timer=3000\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // Just short of half, to show that the warning does not come early.
        vorstellen(8.9);
        QVERIFY(!gesagt.contains(QStringLiteral("Noch 9 Sekunden.")));
        vorstellen(0.1);
        QCOMPARE(gesagt.last(), QStringLiteral("Noch 9 Sekunden."));
        vorstellen(6);
        QCOMPARE(gesagt.last(), QStringLiteral("Noch 3 Sekunden."));
        vorstellen(3);
        // Searched in the whole list, not just the last entry, since the next question may already
        // have been spoken after it.
        QVERIFY(gesagt.contains(QStringLiteral("Zeit abgelaufen.")));
        // Nicht jeder Schritt: zwei Warnungen je Frage.
        QCOMPARE(gesagt.filter(QStringLiteral("Noch ")).size(), 2);
    }

    void repeatKeySaysQuestionAndTimeLeft() {
        QVERIFY(starten_und_hören(standard_ini + "Timer=2000\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // Time left is counted in whole steps: of six steps at 2 s two are over after 4.5 s, so
        // four remain and 8 s are announced, not 7.5.
        vorstellen(4.5); // zwei von sechs Schritten und ein halber
        QTest::keyClick(überknopf(), Qt::Key_W);
        QCoreApplication::processEvents();
        QCOMPARE(gesagt.last(), frage_auf_dem_schirm(1, 3) + QStringLiteral(" Noch 8 Sekunden."));
        // W must neither count as an answer nor press the focused button: the counter stays at 1
        // and the info panel stays closed.
        QCOMPARE(fenster->stand().fragenzähler, 1);
        QVERIFY(!element(QStringLiteral("übertext"))->isVisible());
    }

    void timeFactorIsChosenByThePlayerAndRemembered() {
        QVERIFY(starten_und_hören(standard_ini + "Timer=1000\r\nScore=1\r\n", einfache_fragen(2)));
        // Schon am Start-Knopf: Z schaltet weiter und sagt, was gilt.
        QTest::keyClick(element(QStringLiteral("pauseknopf")), Qt::Key_Z);
        QCoreApplication::processEvents();
        QCOMPARE(gesagt.last(), QStringLiteral("Antwortzeit 1,5-fach."));
        // Stored with a point, "1.5", although the announcement uses the German comma.
        QCOMPARE(umgebung->einstellungen.lesen(holunderhof, bedienung, faktor_schlüssel, {}),
                 QStringLiteral("1.5"));
        QVERIFY(!fenster->stand().spiel_gestartet);

        // Ein neues Spiel desselben Benutzers weiß es noch: 6 Schritte zu 1,5 s.
        fenster.reset();
        // Only the window was replaced; the environment with its settings lives on. The ini is the
        // same as before and names no factor, so the 1.5 can only come from the stored value.
        QVERIFY(starten_und_hören(standard_ini + "Timer=1000\r\nScore=1\r\n", einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        // With factor 1 the question would have run out after 6 s; still being at question 1 after
        // 8.9 s proves the longer limit of 9 s.
        vorstellen(8.9);
        QCOMPARE(fenster->stand().fragenzähler, 1);
        vorstellen(0.1);
        QVERIFY(gesagt.contains(QStringLiteral("Zeit abgelaufen.")));

        // Die Highscore vermerkt die längere Zeit beim Katalog.
        umgebung->dialoge.eingabetexte = {QStringLiteral("Eva")};
        // The first question was lost to the clock, so one answer ends this game of two. The 5 s
        // before it stay below the 9 s the second question has.
        QVERIFY(endet([&] {
            vorstellen(5);
            antworten(richtige_nummer());
        }));
        QCOMPARE(umgebung->einstellungen.lesen(holunderhof, QStringLiteral("Quiz"),
                                               QStringLiteral("Fragen"), {}),
                 QStringLiteral("fragen.dat (Antwortzeit 1,5-fach)"));
    }

    void aboutPanelIsReadWithTheKeysOnlyAScreenReaderNeeds() {
        // Info2 is left out on purpose: the reading goes from the first line to the third without
        // an empty sentence between them.
        QVERIFY(starten_und_hören(standard_ini + "Info1=Ein Quiz\r\nInfo3=von Eva\r\n",
                                  einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        klicken(überknopf());
        QCoreApplication::processEvents();
        QCOMPARE(gesagt.last(),
                 QStringLiteral("Infotafel: Ein Quiz. von Eva. Taste W wiederholt Frage, "
                                "Antworten und Restzeit. Taste Z ändert die Antwortzeit, jetzt "
                                "1-fach. Leertaste schließt die Tafel."));
        // The same hints must also be in the description of the panel, for a player who moves to
        // it after the announcement has passed.
        QVERIFY(vorgelesene_beschreibung(element(QStringLiteral("übertext")))
                    .contains(QStringLiteral("Taste W wiederholt")));
    }

    void endingSaysClosingTextResultAndHowToLeave() {
        QVERIFY(starten_und_hören(standard_ini, einfache_fragen(2)));
        Testfrage schluss;
        schluss.text = "Geschafft!";
        schluss.a1 = "Gut gemacht.";
        // Written after the start but before the last answer; the closing text is thus read only
        // when the game ends. Both entries are the same, so the expected text does not depend on
        // which one is used.
        ordner->schreiben(QStringLiteral("daten/ende.dat"), katalog({schluss, schluss}));
        klicken(QStringLiteral("pauseknopf"));
        antworten(richtige_nummer());
        // One right and one wrong answer make the "1 von 2" expected below.
        QVERIFY(endet([&] { antworten(falsche_nummer()); }));
        const QString ende = gesagt.join(QStringLiteral(" | "));
        QVERIFY2(ende.contains(QStringLiteral("Geschafft! Gut gemacht. Ergebnis: 1 von 2 "
                                              "Fragen richtig. Das Spiel endet in 5 Minuten. "
                                              "Esc oder der Knopf Ende beenden es sofort.")),
                 qPrintable(gesagt.join(" | ")));
    }
};

QTEST_MAIN(tst_vorlesen)
#include "tst_vorlesen.moc"
