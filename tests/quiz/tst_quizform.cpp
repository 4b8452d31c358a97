// Das Spielfenster als Ganzes: eine Partie vom Start bis zum Ende, mit vorgegebenen
// Meldungsantworten und einer Uhr, die der Test vorstellt.
#include "platform/bild.h"
#include "spielfenstertest.h"

namespace {
// Builds the two-record closing catalogue. Order matters: endings expects the first record after a
// partly right game and the second after a perfect one. The records differ in text, answer prefix
// (Z or P), picture and sound, so each check can tell which one was shown. Only the first names a
// sound, and both leave the play column at its default.
QByteArray ende_katalog() {
    Testfrage teilweise{"Gut gemacht", "Z1", "Z2", "Z3", "Z4", "", "ende1.png", "ende1.wav"};
    Testfrage perfekt{"Perfekt gespielt", "P1", "P2", "P3", "P4", "", "ende2.png", ""};
    return katalog({teilweise, perfekt});
}
} // namespace

// Plays whole games through the window. A test puts ini lines and questions into a fresh folder,
// starts the window, clicks pauseknopf to begin, and then moves the game on with answers or by
// advancing the clock. Results are read from widgets by object name and from what umgebung
// recorded: sounds, waits, messages, saves and the end of the program. Answering the last question
// ends the game, so tests that only look at play leave it unanswered, while tests of the ending
// wrap the final step in endet.
class tst_quizform : public Spielfenstertest {
    Q_OBJECT

  private slots:
    // Runs once, before the first test. The name matches the title "quiz" that endings and
    // missingConfigurationAndCatalogue expect on their messages.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quiz")); }

    // Qt Test calls this before every test function and again for every data row, so no game sees
    // files or recordings of another. Two tests also call it themselves to get a second fresh
    // environment, so it has to cope with being run on top of an earlier preparation.
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    void startShowsConfiguredTextsAndWaits() {
        QVERIFY(starten(standard_ini + "Starttext=Los geht's\r\nFrage1=A\r\nFrage4=D\r\n"
                                       "Button2=Anfang\r\nText1=Treffer\r\n",
                        einfache_fragen(3)));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Testquiz"));
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Los geht's"));
        QCOMPARE(text(QStringLiteral("k1")), QStringLiteral("A"));
        QCOMPARE(text(QStringLiteral("k4")), QStringLiteral("D"));
        QCOMPARE(element<QPushButton>(QStringLiteral("pauseknopf"))->text(),
                 QStringLiteral("Anfang"));
        // The names cross over here: the ini key Text1 fills the widget Label1, while the widget
        // Text1 holds the question counter. Before the start that counter reads "0/0" without
        // spaces; during play it has the form "1 / 3".
        QCOMPARE(text(QStringLiteral("Label1")), QStringLiteral("Treffer"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("0/0"));
        // All five question marks are lit while the window waits. They go dark with the start and
        // then serve as the time display.
        QCOMPARE(leuchtende_fragezeichen(), 5);
        QVERIFY(fenster->isVisible());
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
    }

    // Auch auf Englisch, wo die Texte oft länger sind: alles im Fenster, nichts überdeckt,
    // kein Text abgeschnitten.
    void controlsStayInsideDoNotOverlapAndShowTheirWholeText_data() {
        QTest::addColumn<QString>("zustand");
        QTest::newRow("vor dem Start") << "start";
        QTest::newRow("bei einer Frage mit Ton-Knopf") << "frage";
        QTest::newRow("Über-Tafel") << "über";
    }
    void controlsStayInsideDoNotOverlapAndShowTheirWholeText() {
        QFETCH(QString, zustand);
        QList<Testfrage> fragen = einfache_fragen(3);
        // Every question gets the play button, because the order is random and any of them may
        // come first.
        for (Testfrage& f : fragen)
            f.play = "OK";
        QVERIFY(starten(standard_ini + "Info1=1\r\n", fragen));
        if (zustand != QLatin1String("start")) {
            klicken(QStringLiteral("pauseknopf"));
            QVERIFY(element(QStringLiteral("playknopf"))->isVisible());
        }
        if (zustand == QLatin1String("über")) {
            klicken(QStringLiteral("überknopf"));
            QVERIFY(element(QStringLiteral("übertext"))->isVisible());
        }
        // lagefehler returns one text per layout problem. Joining them puts all problems of a
        // state into a single failure message instead of stopping at the first.
        const QStringList fehler = lagefehler(*fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(" | "))));
    }

    // The score field shows the question-mark pointer when the highscore is switched on. "1.0"
    // counts as on just like "1", unlike Hilfe, where only the exact text "1" works. The shapes
    // travel as int so that the data column needs no enum type of its own.
    void scorePointerFollowsTheHighscoreSwitch_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("zeiger");
        QTest::newRow("Score=1") << QByteArray("Score=1\r\n") << int(Qt::WhatsThisCursor);
        QTest::newRow("Score=1.0") << QByteArray("Score=1.0\r\n") << int(Qt::WhatsThisCursor);
        QTest::newRow("Score=0") << QByteArray("Score=0\r\n") << int(Qt::ArrowCursor);
        QTest::newRow("ohne Score") << QByteArray() << int(Qt::ArrowCursor);
    }
    void scorePointerFollowsTheHighscoreSwitch() {
        QFETCH(QByteArray, zeile);
        QFETCH(int, zeiger);
        QVERIFY(starten(standard_ini + zeile, einfache_fragen(1)));
        QCOMPARE(int(element(QStringLiteral("Score"))->cursor().shape()), zeiger);
    }

    void startButtonHasTheFocusAndTakesKeys_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return);
    }
    void startButtonHasTheFocusAndTakesKeys() {
        QFETCH(int, taste);
        QVERIFY(starten(standard_ini, einfache_fragen(2)));
        // Qt reports a focus widget only for an active window, so without activating and waiting,
        // focusWidget() could be null and the comparisons below would fail for the wrong reason.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QCOMPARE(QApplication::focusWidget(), element(QStringLiteral("pauseknopf")));
        // Ein Klick in die Frage lässt den Fokus beim Start-Knopf.
        klicken(QStringLiteral("frage"));
        QCOMPARE(QApplication::focusWidget(), element(QStringLiteral("pauseknopf")));
        // The key goes to whatever holds the focus, not to pauseknopf by name, so the test also
        // fails if the focus has wandered. Once the game runs, the start button is hidden and the
        // focus has to land on überknopf.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 2"));
        QCOMPARE(QApplication::focusWidget(), element(QStringLiteral("überknopf")));
    }

    // Tries all four answers before the start. "0\n" is the untouched content of the score field;
    // a counted wrong answer would turn it into "0". The empty sound and wait lists show that no
    // click was even judged.
    void beforeStartClicksDoNothing() {
        QVERIFY(starten(standard_ini + "Frage2=Zwei\r\n", einfache_fragen(3)));
        for (int n = 1; n <= 4; ++n)
            antworten(n);
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("0\n"));
        QCOMPARE(text(QStringLiteral("k2")), QStringLiteral("Zwei"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("0/0"));
        QVERIFY(umgebung->klang.gespielt.isEmpty());
        QVERIFY(umgebung->uhr.wartezeiten.isEmpty());
        QVERIFY(element(QStringLiteral("pauseknopf"))->isVisible());
    }

    void everyQuestionComesOnceAndTheCounterRuns() {
        const int n = 6;
        QVERIFY(starten(standard_ini + "Pause=0.5\r\n", einfache_fragen(n)));
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(!element(QStringLiteral("pauseknopf"))->isVisible());
        QVERIFY(element(QStringLiteral("überknopf"))->isVisible());
        // Collects the questions in the order shown. Sorting this list and the catalogue makes
        // them comparable despite the shuffle; a question shown twice would push out another, and
        // the lists would differ.
        QStringList gesehen;
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("%1 / %2").arg(i).arg(n));
            gesehen.append(text(QStringLiteral("frage")));
            // The sixth question is read but not answered, since that answer would end the game
            // before the comparison.
            if (i < n)
                antworten(richtige_nummer());
        }
        gesehen.sort();
        QStringList alle;
        for (const Testfrage& t : fragen)
            alle.append(QString::fromLatin1(t.text));
        alle.sort();
        QCOMPARE(gesehen, alle);
    }

    void twoSeedsGiveDifferentOrders() {
        QStringList reihenfolgen;
        for (quint64 samen : {1, 2}) {
            // The framework has already called init for this test, and it will call cleanup once
            // more after the loop. Each pass still needs its own folder and window, so that the
            // seed is the only difference between the two games.
            init();
            QVERIFY(starten(standard_ini, einfache_fragen(8), {}, samen));
            klicken(QStringLiteral("pauseknopf"));
            QString folge;
            // Seven of the eight questions are answered; the eighth would end the game. Seven
            // positions are enough, since they already fix which question is left over.
            for (int i = 1; i < 8; ++i) {
                folge += text(QStringLiteral("frage")) + QLatin1Char(';');
                antworten(falsche_nummer());
            }
            reihenfolgen.append(folge);
            cleanup();
        }
        QVERIFY(reihenfolgen[0] != reihenfolgen[1]);
    }

    void rightAnswerRaisesTheScoreAfterThePause() {
        QVERIFY(starten(standard_ini + "Pause=2\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        const QString erste = text(QStringLiteral("frage"));
        // Shows that the callback really ran. A failing QCOMPARE inside a lambda leaves only the
        // lambda, so the flag then stays false and the check after antworten fails as well.
        bool geprüft = false;
        // Called from inside antworten while the game is waiting. At that moment the old score and
        // the old question must still be showing; both change only once the two seconds are over.
        umgebung->uhr.beim_warten = [&](double sekunden) {
            QCOMPARE(sekunden, 2.0);
            QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("0\n"));
            QCOMPARE(text(QStringLiteral("frage")), erste);
            geprüft = true;
        };
        antworten(richtige_nummer());
        QVERIFY(geprüft);
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        QVERIFY(text(QStringLiteral("frage")) != erste);
        QCOMPARE(umgebung->klang.gespielt.last(), ordner->pfad(QStringLiteral("sound/1.wav")));
    }

    // Only the exact value "1" switches the help on. "ja", "2" and " 1" with a leading blank
    // behave as if the line were missing, so the value is neither trimmed nor read as "anything
    // but zero".
    void wrongAnswerWithAndWithoutHelp_data() {
        QTest::addColumn<QByteArray>("hilfezeile");
        QTest::addColumn<bool>("markiert");
        QTest::newRow("Hilfe=1") << QByteArray("Hilfe=1\r\n") << true;
        QTest::newRow("ohne Hilfe") << QByteArray() << false;
        QTest::newRow("Hilfe=ja") << QByteArray("Hilfe=ja\r\n") << false;
        QTest::newRow("Hilfe=2") << QByteArray("Hilfe=2\r\n") << false;
        QTest::newRow("Hilfe= 1") << QByteArray("Hilfe= 1\r\n") << false;
    }
    void wrongAnswerWithAndWithoutHelp() {
        QFETCH(QByteArray, hilfezeile);
        QFETCH(bool, markiert);
        // Jede Anordnung einmal: die richtige Antwort 3 wird rot, wo auch immer k3 steht.
        QList<Testfrage> katalogfragen;
        for (int i = 0; i < 8; ++i)
            katalogfragen.append(
                {"Welche ist drei? " + QByteArray::number(i), "a", "b", "c", "d", "3"});
        QVERIFY(starten(standard_ini + "Pause=1.5\r\n" + hilfezeile, katalogfragen));
        klicken(QStringLiteral("pauseknopf"));
        const QColor grün(0xC0, 0xFF, 0xC0);
        int pausen = 0;
        // Runs only when the game pauses, which after a wrong answer happens only with the help
        // switched on. Without it the callback is never entered, and the count below has to stay
        // at 0.
        umgebung->uhr.beim_warten = [&](double sekunden) {
            ++pausen;
            QCOMPARE(sekunden, 1.5);
            QCOMPARE(schriftfarbe(3), QColor(Qt::red));
            for (int n : {1, 2, 4})
                QCOMPARE(schriftfarbe(n), grün);
        };
        QSet<int> zeilen_von_k3;
        for (int i = 1; i < 8; ++i) {
            zeilen_von_k3.insert(element(QStringLiteral("k3"))->y());
            // The right answer is 3 in every record, so 1 is wrong each time and the score stays
            // at "0" through all seven rounds.
            antworten(1);
            QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("0"));
            QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("%1 / 8").arg(i + 1));
            for (int n = 1; n <= 4; ++n)
                QCOMPARE(schriftfarbe(n), grün);
        }
        // Seven answers give seven pauses with help and none without. The sound for a wrong answer
        // comes seven times either way.
        QCOMPARE(pausen, markiert ? 7 : 0);
        QCOMPARE(umgebung->klang.gespielt.count(ordner->pfad(QStringLiteral("sound/2.wav"))), 7);
        // Guards the test itself: if k3 had stood in the same row throughout, the colour checks
        // would say nothing about shuffled layouts.
        QVERIFY2(zeilen_von_k3.size() > 1, "k3 stand immer in derselben Zeile");
    }

    // The answers change rows by moving the fields, not by swapping texts: k2 keeps showing the
    // second answer wherever it stands. The number is cut from the question text after its first
    // six characters and must match the one in k2.
    void answerLayoutsKeepEachFieldsAnswer() {
        QVERIFY(starten(standard_ini, einfache_fragen(12)));
        klicken(QStringLiteral("pauseknopf"));
        QSet<QList<int>> anordnungen;
        for (int i = 1; i < 12; ++i) {
            const QString nr = text(QStringLiteral("frage")).mid(6);
            QCOMPARE(text(QStringLiteral("k2")), QStringLiteral("Zwei ") + nr);
            // The y positions of k1 to k4 in that order identify a layout. With k1 to k4 at 216,
            // 152, 248 and 184, the sorted copy reads 152, 184, 216, 248 and passes the row check,
            // while the unsorted list goes into the set as one distinct layout.
            QList<int> oben;
            for (int n = 1; n <= 4; ++n)
                oben.append(element(QStringLiteral("k%1").arg(n))->y());
            QList<int> sortiert = oben;
            std::sort(sortiert.begin(), sortiert.end());
            // Die Zeilen liegen auf den Entwurfsplätzen (152, 184, 216, 248 Pixel), höchstens
            // ein Pixel daneben.
            const int entwurf[4] = {152, 184, 216, 248};
            for (int z = 0; z < 4; ++z)
                QVERIFY(qAbs(sortiert[z] - entwurf[z]) <= 1);
            anordnungen.insert(oben);
            antworten(falsche_nummer());
        }
        // Eleven questions are drawn. More than four distinct lists would mean an arrangement
        // outside the known ones; the lower limit of three leaves room for one that chance did not
        // bring up.
        QVERIFY(anordnungen.size() >= 3);
        QVERIFY(anordnungen.size() <= 4);
    }

    // Timer is the length of one step in milliseconds. Five steps light the five marks, and a
    // sixth brings the time-out: with Timer=1000 that is after 6.0 seconds, with Timer=100 after
    // 0.6, the figure other tests use to let a question run out.
    void timeDisplayLightsStepByStepAndTimeOutBringsTheNextQuestion() {
        QVERIFY(starten(standard_ini + "Timer=1000\r\nPause=0.5\r\n", einfache_fragen(3)));
        QCOMPARE(leuchtende_fragezeichen(), 5);
        klicken(QStringLiteral("pauseknopf"));
        QCOMPARE(leuchtende_fragezeichen(), 0);
        const QString erste = text(QStringLiteral("frage"));
        for (int schritt = 1; schritt <= 5; ++schritt) {
            // Stopping a millisecond short of the step and then completing it pins the change to
            // the full second. In step 3, two marks are lit at 2.999 seconds and three at 3.0.
            umgebung->uhr.vorstellen(0.999);
            QCOMPARE(leuchtende_fragezeichen(), schritt - 1);
            umgebung->uhr.vorstellen(0.001);
            QCOMPARE(leuchtende_fragezeichen(), schritt);
            QVERIFY(element(QStringLiteral("Image%1").arg(schritt))->isVisible());
        }
        QVERIFY(umgebung->klang.gespielt.isEmpty());
        umgebung->uhr.vorstellen(1.0);
        QCOMPARE(umgebung->klang.gespielt,
                 QStringList{ordner->pfad(QStringLiteral("sound/3.wav"))});
        // The time-out waits for the length of Pause even without help, whereas a wrong answer
        // without help does not wait at all.
        QCOMPARE(umgebung->uhr.wartezeiten, QList<double>{0.5});
        QCOMPARE(leuchtende_fragezeichen(), 0);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        QVERIFY(text(QStringLiteral("frage")) != erste);
        // A time-out leaves the score field untouched, so the line break from the start is still
        // there. A wrong answer rewrites it as "0".
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("0\n"));
        // Die neue Frage hat ihre volle Zeit.
        umgebung->uhr.vorstellen(0.999);
        QCOMPARE(leuchtende_fragezeichen(), 0);
        umgebung->uhr.vorstellen(0.001);
        QCOMPARE(leuchtende_fragezeichen(), 1);
    }

    // Without a Timer line there is no time limit: even an hour on the clock lights no mark and
    // leaves the first question standing.
    void withoutTimerLineNothingLights() {
        QVERIFY(starten(standard_ini, einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        umgebung->uhr.vorstellen(3600);
        QCOMPARE(leuchtende_fragezeichen(), 0);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 2"));
    }

    // A wrong answer without help moves on without a pause, and the clock has to be set up again
    // on that path too. After 0.6 seconds the second question runs out and the third appears.
    void afterAWrongAnswerTheNextQuestionRunsOut() {
        QVERIFY(starten(standard_ini + "Timer=100\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        antworten(falsche_nummer());
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        umgebung->uhr.vorstellen(0.6);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("3 / 3"));
    }

    void inputDuringThePauseIsIgnored_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("zeitablauf");
        QTest::newRow("nach richtiger Antwort") << QByteArray("Pause=1\r\n") << false;
        QTest::newRow("nach falscher Antwort mit Hilfe")
            << QByteArray("Pause=1\r\nHilfe=1\r\n") << false;
        QTest::newRow("nach Zeitablauf") << QByteArray("Pause=1\r\nTimer=100\r\n") << true;
    }
    void inputDuringThePauseIsIgnored() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, zeitablauf);
        QVERIFY(starten(standard_ini + ini, einfache_fragen(4)));
        klicken(QStringLiteral("pauseknopf"));
        // Remembered before the pause, so the callback and the choice of a wrong answer both refer
        // to the question that was showing at the start.
        const int richtig = richtige_nummer();
        int pausen = 0;
        // Calls antworten again while the outer answer is still waiting. If one of these clicks
        // were accepted, it would start a pause of its own or move the counter, and either would
        // show in the checks for one pause and "2 / 4".
        umgebung->uhr.beim_warten = [&](double) {
            ++pausen;
            // Jede Antwort einmal, die richtige zuletzt: nichts davon darf zählen.
            for (int n = 1; n <= 4; ++n)
                if (n != richtig)
                    antworten(n);
            antworten(richtig);
        };
        // Picks the trigger from the row. The wrong number is the next one round the circle: a
        // right answer of 2 gives 3, and 4 gives 4 % 4 + 1 = 1, so it stays within 1 to 4 and
        // never hits the right one.
        if (zeitablauf)
            umgebung->uhr.vorstellen(0.6);
        else if (ini.contains("Hilfe"))
            antworten(richtig % 4 + 1);
        else
            antworten(richtig);
        QCOMPARE(pausen, 1);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 4"));
        const QString erwartet =
            (zeitablauf || ini.contains("Hilfe")) ? QStringLiteral("0") : QStringLiteral("1");
        // Trimming is needed because the score reads "0\n" after a time-out but "0" after a wrong
        // answer.
        QCOMPARE(text(QStringLiteral("Score")).trimmed(), erwartet);
    }

    // With a closing catalogue the game ends on its closing screen and shows no message; without
    // one a message takes its place. So in each row either meldung or schlusstext is empty.
    void endings_data() {
        QTest::addColumn<int>("richtig");
        QTest::addColumn<bool>("mit_endekatalog");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("schlusstext");
        QTest::newRow("alle richtig, mit Endekatalog")
            << 4 << true << QString() << QStringLiteral("Perfekt gespielt");
        QTest::newRow("teilweise, mit Endekatalog")
            << 3 << true << QString() << QStringLiteral("Gut gemacht");
        QTest::newRow("alle richtig, ohne Endekatalog")
            << 4 << false << QStringLiteral("Alle beantwortet, alle richtig. Perfekt !")
            << QString();
        QTest::newRow("teilweise, ohne Endekatalog")
            << 1 << false << QStringLiteral("Alle beantwortet, aber nicht alle richtig.")
            << QString();
    }
    void endings() {
        QFETCH(int, richtig);
        QFETCH(bool, mit_endekatalog);
        QFETCH(QString, meldung);
        QFETCH(QString, schlusstext);
        // The files are in place before the window starts. Four bytes are enough for the sound,
        // because only the recorded path is compared and nothing is decoded.
        if (mit_endekatalog) {
            ordner->schreiben(QStringLiteral("daten/ende.dat"), ende_katalog());
            ordner->bild(QStringLiteral("daten/ende1.png"), Qt::blue);
            ordner->bild(QStringLiteral("daten/ende2.png"), Qt::green);
            ordner->schreiben(QStringLiteral("daten/ende1.wav"), "RIFF");
        }
        QVERIFY(starten(standard_ini, einfache_fragen(4)));
        klicken(QStringLiteral("pauseknopf"));
        QStringList titel;
        // Notes the title at each wait, so the list holds the pauses after right answers as well
        // as the countdown of the closing screen.
        umgebung->uhr.beim_warten = [&](double) { titel.append(fenster->windowTitle()); };
        const double vorher = umgebung->uhr.sekunden();
        const bool beendet = endet([&] {
            for (int i = 1; i <= 4; ++i)
                antworten(i <= richtig ? richtige_nummer() : falsche_nummer());
        });
        QVERIFY(beendet);
        QCOMPARE(umgebung->ende.anzahl, 1);
        QCOMPARE(umgebung->einstellungen.gesichert, 1);
        // Without a closing catalogue the message is all there is to check; everything below
        // applies to the closing screen.
        if (!mit_endekatalog) {
            QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
            const Meldung& m = umgebung->dialoge.meldungen.constFirst();
            QCOMPARE(m.text, meldung);
            QCOMPARE(m.titel, QStringLiteral("quiz"));
            QCOMPARE(m.symbol, Symbol::keins);
            return;
        }
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        QCOMPARE(text(QStringLiteral("frage")), schlusstext);
        const QString vorsilbe = richtig == 4 ? QStringLiteral("P") : QStringLiteral("Z");
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(text(QStringLiteral("k%1").arg(n)), vorsilbe + QString::number(n));
            // isVisibleTo asks whether the field would show if the window did, so the result does
            // not depend on whether the window is still open after the end.
            QVERIFY(element(QStringLiteral("k%1").arg(n))->isVisibleTo(fenster.get()));
        }
        const QColor farbe = richtig == 4 ? QColor(Qt::green) : QColor(Qt::blue);
        QCOMPARE(element<Bildfeld>(QStringLiteral("Bild"))->bild().pixelColor(5, 5), farbe);
        QCOMPARE(umgebung->klang.gespielt.contains(ordner->pfad(QStringLiteral("daten/ende1.wav"))),
                 richtig != 4);
        QVERIFY(!element(QStringLiteral("playknopf"))->isVisible());
        // Fünf Minuten Schlussbild, die Titelleiste zählt herunter.
        QCOMPARE(umgebung->uhr.sekunden() - vorher, 300.0 + (richtig)*1.0);
        // The last wait takes place under "Ende-1"; "Ende-0" is set only after it, so it appears
        // in the window title but not as the last recorded one.
        QCOMPARE(titel.last(), QStringLiteral("Ende-1"));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Ende-0"));
        QVERIFY(titel.contains(QStringLiteral("Ende-299")));
        QVERIFY(titel.contains(QStringLiteral("Ende-150")));
    }

    // Without a single point the message is built from the ini texts: Text1 supplies the word
    // before "=0" and Button1 the title. Even with Score=1 no input is requested.
    void noPointsEndsWithTheSadMessage() {
        QVERIFY(starten(standard_ini + "Text1=Treffer\r\nButton1=Schluss\r\nScore=1\r\n",
                        einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(endet([&] {
            antworten(falsche_nummer());
            antworten(falsche_nummer());
        }));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        const Meldung& m = umgebung->dialoge.meldungen.constFirst();
        QCOMPARE(m.text, QStringLiteral("Treffer=0     :-("));
        QCOMPARE(m.titel, QStringLiteral("Schluss"));
        QCOMPARE(m.symbol, Symbol::information);
        QVERIFY(umgebung->dialoge.eingaben.isEmpty());
    }

    // An empty catalogue is no error at start-up; the game ends only when the start button is
    // clicked. Zero out of zero counts as no points, not as all right, and the label falls back to
    // "Punkte" because Text1 is missing.
    void emptyCatalogueEndsAtTheFirstStart() {
        QVERIFY(starten(standard_ini, {}));
        QCOMPARE(fenster->stand().fragenanzahl, 0);
        QVERIFY(endet([&] { klicken(QStringLiteral("pauseknopf")); }));
        QCOMPARE(umgebung->dialoge.meldungen.constFirst().text, QStringLiteral("Punkte=0     :-("));
    }

    void oneQuestionCatalogue() {
        QVERIFY(starten(standard_ini, einfache_fragen(1)));
        klicken(QStringLiteral("pauseknopf"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 1"));
        QVERIFY(endet([&] { antworten(richtige_nummer()); }));
        QCOMPARE(umgebung->dialoge.meldungen.constFirst().text,
                 QStringLiteral("Alle beantwortet, alle richtig. Perfekt !"));
    }

    void endButtonDuringClosingScreenEndsAtOnce() {
        ordner->schreiben(QStringLiteral("daten/ende.dat"), ende_katalog());
        QVERIFY(starten(standard_ini, einfache_fragen(1)));
        klicken(QStringLiteral("pauseknopf"));
        int wartezeiten = 0;
        // The first wait is the pause after the right answer and the others belong to the closing
        // screen. The click comes in the tenth wait and no eleventh may follow. Unlike during
        // play, no question is asked.
        umgebung->uhr.beim_warten = [&](double) {
            if (++wartezeiten == 10)
                klicken(QStringLiteral("endeknopf"));
        };
        QVERIFY(endet([&] { antworten(richtige_nummer()); }));
        QCOMPARE(wartezeiten, 10);
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
    }

    void endQuestionNoGoesOnYesEnds() {
        // "\xf6" is ö as a single Latin-1 byte. The hex escape stops there only because the next
        // letter, r, is not a hex digit; a letter from a to f would be swallowed into it.
        QVERIFY(
            starten(standard_ini + "Timer=1000\r\nButton1=Aufh\xf6ren\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // 2.5 seconds light two marks and leave the third step half over. That half is dropped by
        // the question: after "Nein" the step starts again from the beginning.
        umgebung->uhr.vorstellen(2.5);
        QCOMPARE(leuchtende_fragezeichen(), 2);
        bool klein = false;
        umgebung->dialoge.während_meldung = [&](const Meldung&) {
            klein = fenster->isMinimized();
            umgebung->uhr.vorstellen(60); // die Zeit steht, solange gefragt wird
        };
        umgebung->dialoge.antworten = {Antwort::nein};
        QVERIFY(!endet([&] { klicken(QStringLiteral("endeknopf")); }));
        QVERIFY(klein);
        QVERIFY(!fenster->isMinimized());
        const Meldung& m = umgebung->dialoge.meldungen.constFirst();
        QCOMPARE(m.text, QStringLiteral("Aufhören ?"));
        QCOMPARE(m.titel, QStringLiteral("Aufhören"));
        QCOMPARE(m.symbol, Symbol::frage);
        QCOMPARE(m.knöpfe, Knöpfe::ja_nein);
        QVERIFY(m.systemmodal);
        QCOMPARE(leuchtende_fragezeichen(), 2);
        // Nach dem Nein läuft die Zeit weiter: der dritte Schritt eine volle Sekunde später.
        umgebung->uhr.vorstellen(0.999);
        QCOMPARE(leuchtende_fragezeichen(), 2);
        umgebung->uhr.vorstellen(0.001);
        QCOMPARE(leuchtende_fragezeichen(), 3);

        // The callback must go before the second question, or it would advance the clock by
        // another 60 seconds and overwrite klein.
        umgebung->dialoge.während_meldung = nullptr;
        umgebung->dialoge.antworten = {Antwort::ja};
        QVERIFY(endet([&] { klicken(QStringLiteral("endeknopf")); }));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 2);
        // Still a single save after both questions: the "Nein" saved nothing.
        QCOMPARE(umgebung->einstellungen.gesichert, 1);
    }

    // Closing the window ends the game without the question that endeknopf asks, but the settings
    // are saved all the same, exactly once.
    void closeBoxEndsWithoutQuestion() {
        QVERIFY(starten(standard_ini, einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(endet([&] { fenster->close(); }));
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        QCOMPARE(umgebung->ende.anzahl, 1);
        QCOMPARE(umgebung->einstellungen.gesichert, 1);
    }

    // Lists the messages in their expected order. A missing ini file does not stop the start: the
    // catalogue name is then empty, which leads to a second message with "[]". A blank after
    // "Datei=" belongs to the name, so " fragen.dat" is not found although fragen.dat exists. An
    // ini file named as argument is not replaced by quiz.ini when it is missing.
    void missingConfigurationAndCatalogue_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("ini_da");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("ohne quiz.ini")
            << QString() << false << QByteArray()
            << QStringList{QStringLiteral("quiz.ini nicht gefunden."),
                           QStringLiteral("Kann [] aus [quiz.ini] nicht finden !")};
        QTest::newRow("Katalog fehlt")
            << QString() << true << QByteArray("Datei=weg.dat\r\n")
            << QStringList{QStringLiteral("Kann [weg.dat] aus [quiz.ini] nicht finden !")};
        QTest::newRow("Datei mit Leerzeichen")
            << QString() << true << QByteArray("Datei= fragen.dat\r\n")
            << QStringList{QStringLiteral("Kann [ fragen.dat] aus [quiz.ini] nicht finden !")};
        QTest::newRow("ohne Datei-Zeile")
            << QString() << true << QByteArray("Titel=X\r\n")
            << QStringList{QStringLiteral("Kann [] aus [quiz.ini] nicht finden !")};
        QTest::newRow("anderes Argument fehlt")
            << QStringLiteral("spiel2.ini") << true << QByteArray("Datei=fragen.dat\r\n")
            << QStringList{QStringLiteral("spiel2.ini nicht gefunden."),
                           QStringLiteral("Kann [] aus [spiel2.ini] nicht finden !")};
    }
    void missingConfigurationAndCatalogue() {
        QFETCH(QString, argument);
        QFETCH(bool, ini_da);
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, meldungen);
        ordner->schreiben(QStringLiteral("daten/fragen.dat"), katalog(einfache_fragen(2)));
        if (ini_da)
            ordner->schreiben(QStringLiteral("quiz.ini"), ini);
        fenster = std::make_unique<quizform>(umgebung->umgebung, 1);
        QVERIFY(endet([&] { fenster->starten(argument); }));
        QStringList gezeigt;
        for (const Meldung& m : umgebung->dialoge.meldungen)
            gezeigt.append(m.text);
        QCOMPARE(gezeigt, meldungen);
        const Meldung& letzte = umgebung->dialoge.meldungen.constLast();
        QCOMPARE(letzte.titel, QStringLiteral("quiz"));
        QCOMPARE(letzte.symbol, Symbol::keins);
        // Two messages mean the configuration was missing. The first is then an error box titled
        // "Fehler", while the last one keeps the program name and has no symbol.
        if (meldungen.size() == 2) {
            QCOMPARE(umgebung->dialoge.meldungen.constFirst().titel, QStringLiteral("Fehler"));
            QCOMPARE(umgebung->dialoge.meldungen.constFirst().symbol, Symbol::fehler);
        }
        QVERIFY(!fenster->isVisible());
    }

    void argumentNamesTheConfigurationInTheStartFolder() {
        ordner->schreiben(QStringLiteral("spiel2.ini"),
                          "Titel=Zweites Spiel\r\nDatei=fragen.dat\r\n");
        // Both ini files are present with different titles, so the window title shows which one
        // was read.
        QVERIFY(starten(standard_ini, einfache_fragen(2), QStringLiteral("spiel2.ini")));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Zweites Spiel"));
        // Ein absoluter Pfad wird an den Startordner gehängt und findet so nichts.
        init();
        ordner->schreiben(QStringLiteral("daten/fragen.dat"), katalog(einfache_fragen(2)));
        fenster = std::make_unique<quizform>(umgebung->umgebung, 1);
        const QString absolut = ordner->pfad(QStringLiteral("quiz.ini"));
        ordner->schreiben(QStringLiteral("quiz.ini"), standard_ini);
        QVERIFY(endet([&] { fenster->starten(absolut); }));
        QCOMPARE(umgebung->dialoge.meldungen.constFirst().text,
                 absolut + QStringLiteral(" nicht gefunden."));
    }

    void picturesAndPlayButtonFollowTheQuestion() {
        ordner->bild(QStringLiteral("daten/quiz.jpg"), Qt::yellow);
        ordner->bild(QStringLiteral("daten/rot.png"), Qt::red);
        ordner->schreiben(QStringLiteral("daten/ton.wav"), "RIFF");
        // The first record writes its picture name in capitals although the file is rot.png, so
        // the lookup must ignore case. The other two names lead to no picture, and the yellow
        // quiz.jpg stays. The play column is stricter: only exactly "OK" shows the button, not
        // "ok" or "OK " with a blank.
        QList<Testfrage> katalogfragen{
            {"Mit Bild und Ton", "a", "b", "c", "d", "1", "ROT.PNG", "ton.wav", "OK"},
            {"Ohne Bild", "a", "b", "c", "d", "1", "fehlt.png", "", "ok"},
            {"Bild ausserhalb", "a", "b", "c", "d", "1", "../quiz.ini", "", "OK "}};
        QVERIFY(starten(standard_ini, katalogfragen, {}, 3));
        auto* bild = element<Bildfeld>(QStringLiteral("Bild"));
        QCOMPARE(bild->bild().pixelColor(1, 1), QColor(Qt::yellow));
        klicken(QStringLiteral("pauseknopf"));
        for (int i = 0; i < 3; ++i) {
            const QString frage = text(QStringLiteral("frage"));
            const bool mit = frage == QStringLiteral("Mit Bild und Ton");
            QCOMPARE(bild->bild().pixelColor(1, 1), mit ? QColor(Qt::red) : QColor(Qt::yellow));
            QCOMPARE(element(QStringLiteral("playknopf"))->isVisible(), mit);
            if (i < 2)
                antworten(falsche_nummer());
        }
        // One playback without any click: the sound starts by itself when its question appears.
        QCOMPARE(umgebung->klang.gespielt.count(ordner->pfad(QStringLiteral("daten/ton.wav"))), 1);
    }

    void playButtonReplaysTheQuestionsSound() {
        ordner->schreiben(QStringLiteral("daten/ton.wav"), "RIFF");
        // This file does exist, so the silence expected for it below comes from its leading dot
        // and not from a missing file.
        ordner->schreiben(QStringLiteral("daten/.versteckt.wav"), "RIFF");
        QList<Testfrage> katalogfragen{
            {"Mit Ton", "a", "b", "c", "d", "1", "", "ton.wav", "OK"},
            {"Ohne Ton", "a", "b", "c", "d", "1", "", "", "OK"},
            {"Versteckt", "a", "b", "c", "d", "1", "", ".versteckt.wav", "OK"},
            {"Ton ohne Knopf", "a", "b", "c", "d", "1", "", "ton.wav", "NO"}};
        QVERIFY(starten(standard_ini, katalogfragen));
        klicken(QStringLiteral("pauseknopf"));
        const QString ton = ordner->pfad(QStringLiteral("daten/ton.wav"));
        for (int i = 0; i < 4; ++i) {
            const QString frage = text(QStringLiteral("frage"));
            // Drops the sound the question played on appearing and the one for the previous
            // answer, so that the list afterwards holds exactly the two clicks.
            umgebung->klang.gespielt.clear();
            if (frage == QLatin1String("Ton ohne Knopf")) {
                QVERIFY(!element(QStringLiteral("playknopf"))->isVisible());
            } else {
                QVERIFY(element(QStringLiteral("playknopf"))->isVisible());
                klicken(QStringLiteral("playknopf"));
                klicken(QStringLiteral("playknopf"));
                const QStringList erwartet =
                    frage == QLatin1String("Mit Ton") ? QStringList{ton, ton} : QStringList{};
                QCOMPARE(umgebung->klang.gespielt, erwartet);
            }
            if (i < 3)
                antworten(2);
        }
    }

    void soundZeroSilencesEverything() {
        QVERIFY(starten(standard_ini + "Sound=0\r\nTimer=100\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // Goes through all three outcomes that otherwise have a sound: right, wrong and time-out.
        // The time-out falls on the third and last question and therefore ends the game as well.
        antworten(richtige_nummer());
        antworten(falsche_nummer());
        QVERIFY(endet([&] { umgebung->uhr.vorstellen(0.6); }));
        QVERIFY(umgebung->klang.gespielt.isEmpty());
    }

    // The catalogue has 5003 lines but only 5001 are held, while zeilen_im_katalog still counts
    // them all. Counter, game length and the verdict "alle richtig" must all go by the held
    // questions.
    void moreThan5001QuestionsPlaysTheHeldOnes() {
        QByteArray datei;
        const QByteArray zeile = datensatz_schreiben(eintrag({"F", "a", "b", "c", "d", "1"})).zeile;
        for (int i = 0; i < 5003; ++i)
            datei += zeile;
        // Set by hand because the window is started directly here and not through the helper that
        // takes the questions. One entry is enough, as all lines are the same.
        fragen = {{"F", "a", "b", "c", "d", "1"}};
        ordner->schreiben(QStringLiteral("quiz.ini"), standard_ini);
        ordner->schreiben(QStringLiteral("daten/fragen.dat"), datei);
        fenster = std::make_unique<quizform>(umgebung->umgebung, 5);
        QVERIFY(!endet([&] { fenster->starten({}); }));
        QCOMPARE(fenster->stand().fragenanzahl, 5001);
        QCOMPARE(fenster->stand().zeilen_im_katalog, 5003);
        klicken(QStringLiteral("pauseknopf"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 5001"));
        QVERIFY(endet([&] {
            for (int i = 0; i < 5001; ++i)
                antworten(1);
        }));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("5001 / 5001"));
        QCOMPARE(umgebung->dialoge.meldungen.constFirst().text,
                 QStringLiteral("Alle beantwortet, alle richtig. Perfekt !"));
    }

    // Two intact questions are followed by a line with too few fields, one with an unclosed quote
    // and one of blanks. Together these three add two questions, which makes four, and the game
    // must run through all of them to a normal end.
    void damagedCatalogueLinesStillPlay() {
        QByteArray datei = katalog(einfache_fragen(2));
        datei += "\"nur\",\"drei\",\"Felder\"\r\n";
        datei += "\"offen bis zum Ende\r\n";
        datei += "   \r\n";
        ordner->schreiben(QStringLiteral("quiz.ini"), standard_ini);
        ordner->schreiben(QStringLiteral("daten/fragen.dat"), datei);
        fragen = einfache_fragen(2);
        fenster = std::make_unique<quizform>(umgebung->umgebung, 5);
        QVERIFY(!endet([&] { fenster->starten({}); }));
        QCOMPARE(fenster->stand().fragenanzahl, 4);
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(endet([&] {
            for (int i = 0; i < 4; ++i)
                antworten(1);
        }));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("4 / 4"));
    }
};

// Supplies main() with a QApplication and runs the private slots. Because the class with Q_OBJECT
// sits in a .cpp file, its moc output has to be included after it, or the meta-object code would
// be missing when linking.
QTEST_MAIN(tst_quizform)
#include "tst_quizform.moc"
