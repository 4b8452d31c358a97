// Bedienung neben dem Antworten mit der Maus: Tasten am Über-Knopf, die Über-Tafel, die
// Diagnose, das Highscore-Fenster und der Highscore am Spielende. Die Antwortzeit läuft nur
// in einem laufenden Spiel.
#include "quiz/fenster/highscoreform.h"
#include "spielfenstertest.h"

#include <QPlainTextEdit>
#include <QWindow>

namespace {
// Application and section under which the tests seed and read back the high score. They have to
// match what the quiz uses itself: otherwise a seeded entry would not reach the game and
// gespeichert would not find what the game stored.
const QString hs_anwendung = QStringLiteral("Holunderhof");
const QString hs_abschnitt = QStringLiteral("Quiz");
} // namespace

// Each test seeds settings if it needs them, starts the quiz through starten with ini text and a
// question list, and then drives it with simulated clicks and keys. Time moves by hand through
// umgebung->uhr, so a minute passes without waiting. Dialogue answers and name entries are queued
// in umgebung->dialoge before the action that needs them, because that action returns after the
// dialogue is done. Checks read the widgets, the recorded messages and sounds, and the stored
// settings.
class tst_bedienung : public Spielfenstertest {
    Q_OBJECT

    QPushButton* überknopf() const { return element<QPushButton>(QStringLiteral("überknopf")); }
    // The key goes straight to the about button, whichever widget has the focus. The focus tests
    // therefore have to check focusWidget() separately; a working key proves nothing about the
    // focus.
    void taste(Qt::Key k, Qt::KeyboardModifiers mod = {}) const {
        QTest::keyClick(überknopf(), k, mod);
    }
    // Searches the top-level windows by type, so a hidden window is found as well. The result is
    // null if none exists; whether it is on screen is for highscorefenster_offen to tell.
    Highscoreform* highscorefenster() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = dynamic_cast<Highscoreform*>(w))
                return h;
        return nullptr;
    }
    // The null test comes first, because before the first click on the score box there may be no
    // such window at all.
    bool highscorefenster_offen() const {
        return highscorefenster() && highscorefenster()->isVisible();
    }
    // The last argument is an empty default. QCOMPARE treats a null and an empty QString as equal,
    // so an absent name and a name stored as empty both match QString().
    QString gespeichert(const QString& schlüssel) const {
        return umgebung->einstellungen.lesen(hs_anwendung, hs_abschnitt, schlüssel, {});
    }
    // Seeds points and name only. The tests call it before starten, so that the entry already
    // exists when the game starts.
    void highscore_vorher(const QString& punkte, const QString& name) {
        umgebung->einstellungen.speichern(hs_anwendung, hs_abschnitt, QStringLiteral("Punkte"),
                                          punkte);
        umgebung->einstellungen.speichern(hs_anwendung, hs_abschnitt, QStringLiteral("Name"), name);
    }
    // The panel counts as open when its text widget is visible; no separate flag is consulted.
    bool tafel_offen() const { return element(QStringLiteral("übertext"))->isVisible(); }
    // The recorded sounds are full paths, so the short name is first resolved against the test
    // folder.
    bool ton_gespielt(const QString& name) const {
        return umgebung->klang.gespielt.contains(ordner->pfad(name));
    }
    // QApplication::focusWidget() reports a widget only while one of the application's windows is
    // active, so the focus tests call this first. If the wait fails, QVERIFY records the failure
    // and leaves just this helper.
    void aktivieren() const {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quiz")); }
    // Qt Test runs init and cleanup around each data row, not just around each test function. No
    // row sees the settings, sounds or messages of the row before.
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    // --- Tasten ---------------------------------------------------------------------------

    void answerKeysChooseTheFieldInTheirRow_data() {
        // Keys and modifiers travel as plain int and are cast back in the test, so the columns
        // need no enum types; 0 stands for no modifier.
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("zeile");
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 1;
        QTest::newRow("Ziffer 1") << int(Qt::Key_1) << 0 << 1;
        // Qt reports a keypad digit as the ordinary digit key plus KeypadModifier, so the handler
        // has to accept that modifier.
        QTest::newRow("Ziffernblock 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Umschalt+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("Umschalt+1") << int(Qt::Key_1) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 2;
        QTest::newRow("Ziffer 3") << int(Qt::Key_3) << 0 << 3;
        QTest::newRow("Ziffernblock 4") << int(Qt::Key_4) << int(Qt::KeypadModifier) << 4;
        // With Num Lock off, the keypad 2 arrives as the down arrow plus KeypadModifier. It still
        // has to choose row 2.
        QTest::newRow("Ziffernblock 2 ohne Num")
            << int(Qt::Key_Down) << int(Qt::KeypadModifier) << 2;
        QTest::newRow("Strg+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << 4;
    }
    // Presses the same key for 11 of 12 questions and checks that it picks whichever field
    // currently sits in that row. The twelfth question stays unanswered, so the game does not
    // reach its end inside the loop.
    void answerKeysChooseTheFieldInTheirRow() {
        QFETCH(int, k);
        QFETCH(int, mod);
        QFETCH(int, zeile);
        const int n = 12;
        QVERIFY(starten(standard_ini + "Pause=0.5\r\n", einfache_fragen(n)));
        klicken(QStringLiteral("pauseknopf"));
        QSet<int> felder;
        int punkte = 0;
        for (int i = 1; i < n; ++i) {
            // The field has to be read before the key is pressed. By the time taste returns, the
            // pause is over and the next question is up, possibly in another arrangement.
            const int feld = feld_in_zeile(zeile);
            felder.insert(feld);
            // The key is pressed whether or not the field is right, so the expected score is
            // counted along: a point is added only when the row happens to hold the right answer.
            if (feld == richtige_nummer())
                ++punkte;
            taste(Qt::Key(k), Qt::KeyboardModifiers(mod));
            QCOMPARE(fenster->stand().gewählte_antwort, feld);
            // After answer i the counter shows question i + 1: the first pass expects "2 / 12",
            // the last, with i = 11, "12 / 12".
            QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("%1 / %2").arg(i + 1).arg(n));
            QCOMPARE(text(QStringLiteral("Score")).trimmed(), QString::number(punkte));
        }
        // Without different arrangements, a key tied to a fixed field would pass as well. Three
        // different fields in the same row show that the key follows the row on the screen.
        QVERIFY2(felder.size() >= 3, "zu wenige Anordnungen gesehen");
    }

    // Digit 0, digit 5 and F5 lie just outside the accepted range of 1 to 4; the letters stand for
    // keys with no meaning in the game.
    void otherKeysDoNothing_data() {
        QTest::addColumn<int>("k");
        QTest::newRow("A") << int(Qt::Key_A);
        QTest::newRow("Q") << int(Qt::Key_Q);
        QTest::newRow("Ziffer 5") << int(Qt::Key_5);
        QTest::newRow("F5") << int(Qt::Key_F5);
        QTest::newRow("Ziffer 0") << int(Qt::Key_0);
    }
    void otherKeysDoNothing() {
        QFETCH(int, k);
        QVERIFY(starten(standard_ini, einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        const QString frage = text(QStringLiteral("frage"));
        taste(Qt::Key(k));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 3"));
        QCOMPARE(text(QStringLiteral("frage")), frage);
        // Nothing clears the list after the start, so this also holds that clicking the start
        // button plays no sound.
        QVERIFY(umgebung->klang.gespielt.isEmpty());
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        QVERIFY(!tafel_offen());
    }

    void keysBeforeStartDoNothing() {
        QVERIFY(starten(standard_ini, einfache_fragen(3)));
        // The keys go to the window itself here, not through taste, and the start button has not
        // been clicked yet.
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_1, Qt::Key_F12, Qt::Key_Escape})
            QTest::keyClick(fenster.get(), k);
        // "0/0" without spaces is the counter before the start; in a running game it reads like "1
        // / 3". An unwanted start by F1 or 1 would show here.
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("0/0"));
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
    }

    void escapeAsksTheEndQuestion() {
        QVERIFY(starten(standard_ini, einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // The answer is queued first, because the key press returns only after the question has
        // been answered.
        umgebung->dialoge.antworten = {Antwort::nein};
        taste(Qt::Key_Escape);
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        QCOMPARE(umgebung->dialoge.meldungen[0].text, QStringLiteral("Ende ?"));
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 3"));
        umgebung->dialoge.antworten = {Antwort::ja};
        // With Ja the same key ends the program, so the press runs inside endet, which reports
        // whether the end was reached.
        QVERIFY(endet([&] { taste(Qt::Key_Escape); }));
    }

    void keysDuringThePauseAreIgnored() {
        QVERIFY(starten(standard_ini + "Pause=1\r\n", einfache_fragen(4)));
        klicken(QStringLiteral("pauseknopf"));
        int pausen = 0;
        // The hook runs while the quiz waits after an answer, so the four keys arrive in the
        // middle of the pause. An accepted key would push the counter past "2 / 4" or start
        // another pause.
        umgebung->uhr.beim_warten = [&](double) {
            ++pausen;
            for (Qt::Key k : {Qt::Key_F1, Qt::Key_2, Qt::Key_3, Qt::Key_F4})
                taste(k);
        };
        antworten(richtige_nummer());
        // Exactly one pause shows two things: the hook did run, so the keys were really sent, and
        // none of them was taken as an answer that led to a second pause.
        QCOMPARE(pausen, 1);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 4"));
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("1"));
    }

    // --- Fokus ----------------------------------------------------------------------------

    void focusStaysOnTheAboutButton() {
        QVERIFY(starten(standard_ini + "Pause=0.5\r\n", einfache_fragen(4)));
        // Must come before the first focusWidget() check, which would see null in an inactive
        // window.
        aktivieren();
        klicken(QStringLiteral("pauseknopf"));
        QCOMPARE(QApplication::focusWidget(), überknopf());
        antworten(falsche_nummer());
        QCOMPARE(QApplication::focusWidget(), überknopf());
        // Verloren (etwa mit der Tabulatortaste): eine Sekunde später zurück.
        element(QStringLiteral("endeknopf"))->setFocus();
        // The two steps add up to one second: after 0.9 the focus is still on the end button,
        // after the remaining 0.1 it is back.
        umgebung->uhr.vorstellen(0.9);
        QCOMPARE(QApplication::focusWidget(), element(QStringLiteral("endeknopf")));
        umgebung->uhr.vorstellen(0.1);
        QCOMPARE(QApplication::focusWidget(), überknopf());
        taste(Qt::Key_1);
        // Question 1 was answered with the mouse and question 2 with the key, hence "3 / 4".
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("3 / 4"));
    }

    void focusIsNotTakenBackWhileTheWindowIsHidden() {
        QVERIFY(starten(standard_ini + "Score=1\r\n", einfache_fragen(4)));
        aktivieren();
        klicken(QStringLiteral("pauseknopf"));
        klicken(QStringLiteral("Score"));
        QVERIFY(!fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(highscorefenster()));
        // Two seconds are longer than the one second after which a lost focus is fetched back.
        // With the main window hidden, that must neither show it again nor take the focus from the
        // OK button.
        umgebung->uhr.vorstellen(2);
        QVERIFY(!fenster->isVisible());
        QVERIFY(QApplication::focusWidget() != überknopf());
        QCOMPARE(QApplication::focusWidget(),
                 highscorefenster()->findChild<QWidget*>(QStringLiteral("hiOKknopf")));
        klicken(highscorefenster()->findChild<QWidget*>(QStringLiteral("hiOKknopf")));
        QVERIFY(fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        // The focus returns with the activation of the window, which passes through the event
        // loop, so the check is repeated until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), überknopf());

        // Verloren, während das Fenster verkleinert ist: zurück, sobald es wieder da ist.
        element(QStringLiteral("endeknopf"))->setFocus();
        // Three seconds pass while the window is minimised and the focus stays where it is; after
        // showNormal one second is enough to bring it back.
        fenster->showMinimized();
        umgebung->uhr.vorstellen(3);
        QVERIFY(!überknopf()->hasFocus());
        fenster->showNormal();
        umgebung->uhr.vorstellen(1);
        QVERIFY(überknopf()->hasFocus());
    }

    // --- Über-Tafel -----------------------------------------------------------------------

    void aboutPanelStopsAndResumesTheAnswerTime_data() {
        // A 0 in both columns means the mouse: a click on the button opens the panel, a click on
        // the panel closes it.
        QTest::addColumn<int>("öffnen");
        QTest::addColumn<int>("schließen");
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::Key_Space);
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << int(Qt::Key_Return);
        QTest::newRow("Maus, Klick auf die Tafel") << 0 << 0;
    }
    void aboutPanelStopsAndResumesTheAnswerTime() {
        QFETCH(int, öffnen);
        QFETCH(int, schließen);
        QVERIFY(starten(standard_ini + "Timer=1000\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // With Timer=1000 one question mark lights up per second, so 3.5 seconds give three marks
        // and leave half a second begun.
        umgebung->uhr.vorstellen(3.5);
        QCOMPARE(leuchtende_fragezeichen(), 3);
        if (öffnen)
            taste(Qt::Key(öffnen));
        else
            klicken(überknopf());
        QVERIFY(tafel_offen());
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!element(QStringLiteral("k%1").arg(n))->isVisible());
        QVERIFY(!element(QStringLiteral("frage"))->isVisible());
        // A minute is far more than a question lasts. If the time ran on behind the panel, the
        // question would expire and the counter would leave "1 / 3".
        umgebung->uhr.vorstellen(60);
        QCOMPARE(leuchtende_fragezeichen(), 3);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 3"));
        if (schließen)
            taste(Qt::Key(schließen));
        else
            klicken(QStringLiteral("übertext"));
        QVERIFY(!tafel_offen());
        QVERIFY(element(QStringLiteral("k1"))->isVisible());
        QVERIFY(element(QStringLiteral("frage"))->isVisible());
        // The half second begun before opening does not count: the fourth mark needs a full second
        // after closing. With 0.999 there are still three, with the last 0.001 four. Had the rest
        // been kept, the mark would have come after 0.5.
        umgebung->uhr.vorstellen(0.999);
        QCOMPARE(leuchtende_fragezeichen(), 3);
        umgebung->uhr.vorstellen(0.001);
        QCOMPARE(leuchtende_fragezeichen(), 4);
    }

    void aboutPanelTextFromTheInfoLines() {
        QVERIFY(
            starten(standard_ini + "Info1=Erste Zeile\r\nInfo6=Sechste\r\n", einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        taste(Qt::Key_Space);
        QCOMPARE(fenster->stand().info_text,
                 QStringLiteral("Erste Zeile\r\n\r\n\r\n\r\n\r\nSechste\r\n\r\n"));
        // The widget returns the same seven lines with plain \n, so the two expected strings
        // differ only in their line ends.
        QCOMPARE(text(QStringLiteral("übertext")),
                 QStringLiteral("Erste Zeile\n\n\n\n\nSechste\n\n"));
    }

    void answerKeyWorksWhileThePanelIsOpen() {
        QVERIFY(starten(standard_ini + "Timer=1000\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        taste(Qt::Key_Space);
        // Read before the key press, as the next question may be arranged differently. The row can
        // be asked for although the panel hides the fields.
        const int feld = feld_in_zeile(2);
        taste(Qt::Key_F2);
        QCOMPARE(fenster->stand().gewählte_antwort, feld);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        // Die Tafel bleibt vorn, und solange sie offen ist, läuft keine Zeit.
        QVERIFY(tafel_offen());
        // Moving on to the next question must not bring the answer fields back while the panel is
        // open.
        QVERIFY(!element(QStringLiteral("k1"))->isVisible());
        umgebung->uhr.vorstellen(30);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        // The time of question 2 starts when the panel closes: one second later one mark is lit,
        // and the 30 seconds before have left no trace.
        taste(Qt::Key_Space);
        umgebung->uhr.vorstellen(1);
        QCOMPARE(leuchtende_fragezeichen(), 1);
    }

    // --- Diagnose -------------------------------------------------------------------------

    void f12ShowsTheRecognisedLinesWithTheWindowHidden() {
        // The line without an equals sign is there to be skipped; the diagnosis must list the
        // other lines and leave this one out.
        QVERIFY(starten(standard_ini + "Unsinn\r\nTimer=1000\r\nSound=1\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        umgebung->uhr.vorstellen(1.5);
        bool verborgen = false;
        // Runs while the message is open. It notes whether the main window is hidden and lets 30
        // seconds pass, which must not count as answer time.
        umgebung->dialoge.während_meldung = [&](const Meldung&) {
            verborgen = !fenster->isVisible();
            umgebung->uhr.vorstellen(30);
        };
        taste(Qt::Key_F12);
        QVERIFY(verborgen);
        QVERIFY(fenster->isVisible());
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        const Meldung& m = umgebung->dialoge.meldungen[0];
        // The text ends with a line break after the last entry, and the unrecognised line leaves
        // no gap between Ende and Timer.
        QCOMPARE(m.text, QStringLiteral("Titel=Testquiz\nDatei=fragen.dat\nEnde=ende.dat\n"
                                        "Timer=1000\nSound=1\n"));
        QVERIFY(m.titel.contains(QLatin1String("Holunderhof")));
        QCOMPARE(m.symbol, Symbol::warnung);
        QCOMPARE(m.knöpfe, Knöpfe::ok);
        QVERIFY(m.systemmodal);
        // Die Zeit stand, solange die Diagnose offen war, und läuft danach weiter.
        QCOMPARE(leuchtende_fragezeichen(), 1);
        umgebung->uhr.vorstellen(1);
        QCOMPARE(leuchtende_fragezeichen(), 2);
    }

    // --- Die Antwortzeit außerhalb eines laufenden Spiels ----------------------------------

    void highscoreWindowBeforeStartLeavesTheTimeOff_data() {
        // Names the way out of the high score window. The test below has to turn each value into
        // an action, so a new row needs a branch there.
        QTest::addColumn<QString>("weg");
        QTest::newRow("OK") << QStringLiteral("ok");
        QTest::newRow("Löschen, Ja") << QStringLiteral("ja");
        QTest::newRow("Löschen, Nein") << QStringLiteral("nein");
        QTest::newRow("Schließfeld") << QStringLiteral("schließen");
    }
    // The window is opened before the game has begun. Closing it brings the main window back, but
    // must not start an answer time for a question that does not exist yet.
    void highscoreWindowBeforeStartLeavesTheTimeOff() {
        QFETCH(QString, weg);
        QVERIFY(starten(standard_ini + "Score=1\r\nTimer=1000\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("Score"));
        QVERIFY(highscorefenster_offen());
        QVERIFY(!fenster->isVisible());
        Highscoreform* h = highscorefenster();
        if (weg == QLatin1String("ok")) {
            klicken(h->findChild<QWidget*>(QStringLiteral("hiOKknopf")));
        } else if (weg == QStringLiteral("schließen")) {
            h->close();
        } else {
            // Both answers to the delete question close the high score window, so the checks below
            // are the same for Ja and Nein.
            umgebung->dialoge.antworten = {weg == QLatin1String("ja") ? Antwort::ja
                                                                      : Antwort::nein};
            klicken(h->findChild<QWidget*>(QStringLiteral("Hideleteknopf")));
        }
        QVERIFY(!highscorefenster_offen());
        QVERIFY(fenster->isVisible());
        // Had closing the window started the time, a minute would be enough for a question to
        // expire, with a sound or a change of the counter.
        umgebung->uhr.vorstellen(60);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("0/0"));
        QVERIFY(element(QStringLiteral("pauseknopf"))->isVisible());
        QVERIFY(umgebung->klang.gespielt.isEmpty());
        // Before the start all five marks are lit. That is the resting state, not a sign of
        // elapsed time: one second after the start just one is lit.
        QCOMPARE(leuchtende_fragezeichen(), 5);
        // Start bekommt die Antwortzeit wie immer.
        klicken(QStringLiteral("pauseknopf"));
        umgebung->uhr.vorstellen(1);
        QCOMPARE(leuchtende_fragezeichen(), 1);
    }

    void onTheClosingScreenNothingRestartsTheTime() {
        // The closing texts have to be in the folder before starten. With one of two answers right
        // the first entry, "Gut", is shown.
        ordner->schreiben(
            QStringLiteral("daten/ende.dat"),
            katalog({{"Gut", "a", "b", "c", "d", ""}, {"Sehr gut", "a", "b", "c", "d", ""}}));
        QVERIFY(starten(standard_ini + "Score=1\r\nTimer=1000\r\n", einfache_fragen(2)));
        klicken(QStringLiteral("pauseknopf"));
        umgebung->dialoge.eingabetexte = {QStringLiteral("Eva")};
        int schritte = 0;
        // Called for each wait of the quiz, both during the game and on the closing screen. This
        // lets the test act while the closing screen is still waiting.
        umgebung->uhr.beim_warten = [&](double) {
            ++schritte;
            // The counter also includes waits during the game, because it is raised before this
            // check. The case numbers below therefore count from the start of the game, not from
            // its end; additional waits before the end would shift them.
            if (!fenster->stand().spiel_aus)
                return;
            switch (schritte) {
            case 5: // Über-Tafel auf und zu
                taste(Qt::Key_Space);
                taste(Qt::Key_Space);
                break;
            case 6:
                taste(Qt::Key_F12);
                break;
            case 7:
                // The window is opened and closed within one wait, so both the hiding and the
                // return of the main window happen on the closing screen.
                klicken(QStringLiteral("Score"));
                klicken(highscorefenster()->findChild<QWidget*>(QStringLiteral("hiOKknopf")));
                break;
            case 8:
                umgebung->dialoge.antworten = {Antwort::nein};
                klicken(QStringLiteral("Score"));
                klicken(highscorefenster()->findChild<QWidget*>(QStringLiteral("Hideleteknopf")));
                break;
            case 9: // eine Antwort nach dem Ende wird nicht bewertet
                // Tries the key and the mouse, since both ways of answering must be dead after the
                // end.
                taste(Qt::Key_F1);
                antworten(1);
                break;
            case 10:
                klicken(QStringLiteral("Score"));
                highscorefenster()->windowHandle()->close();
                break;
            }
        };
        QVERIFY(endet([&] {
            antworten(richtige_nummer());
            antworten(falsche_nummer());
        }));
        // Shows that the closing screen kept waiting through all the interruptions, and that the
        // counter went well past the cases 5 to 10.
        QVERIFY(schritte > 300);
        QCOMPARE(umgebung->ende.anzahl, 1);
        // The name is asked for once, at the end of the game. Neither closing the high score
        // window nor refusing to clear it may ask again.
        QCOMPARE(umgebung->dialoge.eingaben.size(), 1);
        // This is the sound of an expired question. If one of the interruptions had restarted the
        // answer time, it would have been played during the long wait.
        QVERIFY(!ton_gespielt(QStringLiteral("sound/3.wav")));
        // One right and one wrong answer give two sounds together; a third would mean that an
        // answer from step 9 was judged.
        QCOMPARE(umgebung->klang.gespielt.count(ordner->pfad(QStringLiteral("sound/1.wav"))) +
                     umgebung->klang.gespielt.count(ordner->pfad(QStringLiteral("sound/2.wav"))),
                 2);
        QCOMPARE(text(QStringLiteral("frage")), QStringLiteral("Gut"));
        QCOMPARE(gespeichert(QStringLiteral("Punkte")), QStringLiteral("1"));
    }

    void aboutPanelDuringATimeOutPauseKeepsTheNextQuestionsTime() {
        QVERIFY(starten(standard_ini + "Timer=100\r\nPause=1\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        // The hook opens and closes the panel during the pause after the expired question. Closing
        // it normally resumes the answer time, which must not happen for a question that is
        // already over.
        umgebung->uhr.beim_warten = [&](double) {
            taste(Qt::Key_Space);
            taste(Qt::Key_Space);
        };
        // With Timer=100 the six steps of 0.1 seconds use up the first question, and the pause
        // runs within this call. A second 0.6 uses up question 2 just the same, so it had its full
        // time.
        umgebung->uhr.vorstellen(0.6);
        umgebung->uhr.beim_warten = nullptr;
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        umgebung->uhr.vorstellen(0.6);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("3 / 3"));
    }

    // --- Highscore ------------------------------------------------------------------------

    void resultIsOfferedAndStored_data() {
        // A null QString in "vorher" means that no entry exists beforehand; "name" is the stored
        // name expected at the end, whether new or old.
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("richtig");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<bool>("angeboten");
        QTest::addColumn<QString>("name");
        const QByteArray an = "Score=1\r\n";
        QTest::newRow("erstes Ergebnis")
            << an << QString() << 2 << QStringList{"Anna"} << true << QStringLiteral("Anna");
        // Equal points are enough: 2 against 2 asks for a name, and Anna replaces Bert.
        QTest::newRow("gleich ersetzt") << an << QStringLiteral("2") << 2 << QStringList{"Anna"}
                                        << true << QStringLiteral("Anna");
        QTest::newRow("schlechter nicht") << an << QStringLiteral("3") << 2 << QStringList{"Anna"}
                                          << false << QStringLiteral("Bert");
        // An empty list of inputs stands for a cancelled dialogue. The result is stored all the
        // same, with its points and an empty name.
        QTest::newRow("Abbrechen speichert leeren Namen")
            << an << QString() << 1 << QStringList{} << true << QString();
        // Points that are not a number set no mark to beat, so a single point is enough.
        QTest::newRow("von Hand zu Text") << an << QStringLiteral("alle") << 1
                                          << QStringList{"Cora"} << true << QStringLiteral("Cora");
        QTest::newRow("Score=0") << QByteArray("Score=0\r\n") << QString() << 3
                                 << QStringList{"Anna"} << false << QString();
        // Without the line the high score is off, just as with Score=0: even three right answers
        // ask for no name.
        QTest::newRow("ohne Score")
            << QByteArray() << QString() << 3 << QStringList{"Anna"} << false << QString();
    }
    void resultIsOfferedAndStored() {
        QFETCH(QByteArray, score);
        QFETCH(QString, vorher);
        QFETCH(int, richtig);
        QFETCH(QStringList, eingabe);
        QFETCH(bool, angeboten);
        QFETCH(QString, name);
        if (!vorher.isNull())
            highscore_vorher(vorher, QStringLiteral("Bert"));
        QVERIFY(starten(standard_ini + score, einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        umgebung->dialoge.eingabetexte = {eingabe.begin(), eingabe.end()};
        QVERIFY(endet([&] {
            // The right answers come first: with richtig = 2 the sequence is right, right, wrong.
            for (int i = 0; i < 3; ++i)
                antworten(i < richtig ? richtige_nummer() : falsche_nummer());
        }));
        QCOMPARE(umgebung->dialoge.eingaben.size(), angeboten ? 1 : 0);
        if (angeboten) {
            const Eingabe& e = umgebung->dialoge.eingaben[0];
            QCOMPARE(e.titel, QStringLiteral("Highscore"));
            QCOMPARE(e.aufforderung,
                     QStringLiteral("Gratuliere !\nBitte geben Sie Ihren Namen für die "
                                    "Highscore ein."));
            // The input field starts empty, even when an earlier entry holds a name.
            QCOMPARE(e.vorgabe, QString());
            QCOMPARE(gespeichert(QStringLiteral("Punkte")), QString::number(richtig));
            QCOMPARE(gespeichert(QStringLiteral("Fragen")), QStringLiteral("fragen.dat"));
            QCOMPARE(gespeichert(QStringLiteral("Fragenanzahl")), QStringLiteral("3"));
            QCOMPARE(gespeichert(QStringLiteral("Datum")),
                     QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
            // Checked for content only, as the time of day at the end of the game is not known
            // beforehand.
            QVERIFY(!gespeichert(QStringLiteral("Zeit")).isEmpty());
        } else if (!vorher.isNull()) {
            QCOMPARE(gespeichert(QStringLiteral("Punkte")), vorher);
        } else {
            // With the high score off and nothing seeded, the whole store must stay empty, not
            // just the points.
            QVERIFY(umgebung->einstellungen.werte.isEmpty());
        }
        QCOMPARE(gespeichert(QStringLiteral("Name")), name);
        // Erst der Name, dann das Urteil.
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
    }

    void endQuestionYesStoresOnlyWithPoints_data() {
        QTest::addColumn<int>("richtig");
        QTest::addColumn<bool>("angeboten");
        QTest::newRow("ein Punkt") << 1 << true;
        QTest::newRow("kein Punkt") << 0 << false;
    }
    // Ends the game with Escape after one of four questions. A point reached so far counts like a
    // final result; with none, no name is asked for, although there is no earlier entry to beat.
    void endQuestionYesStoresOnlyWithPoints() {
        QFETCH(int, richtig);
        QFETCH(bool, angeboten);
        QVERIFY(starten(standard_ini + "Score=1\r\n", einfache_fragen(4)));
        klicken(QStringLiteral("pauseknopf"));
        antworten(richtig ? richtige_nummer() : falsche_nummer());
        // Both the answer and the name have to be queued before Escape, as the end question and
        // the name entry follow within the same key press.
        umgebung->dialoge.antworten = {Antwort::ja};
        umgebung->dialoge.eingabetexte = {QStringLiteral("Dora")};
        QVERIFY(endet([&] { taste(Qt::Key_Escape); }));
        QCOMPARE(umgebung->dialoge.eingaben.size(), angeboten ? 1 : 0);
        QCOMPARE(gespeichert(QStringLiteral("Name")),
                 angeboten ? QStringLiteral("Dora") : QString());
    }

    void scoreBoxShowsTheEntryInWritingOrder() {
        highscore_vorher(QStringLiteral("5"), QStringLiteral("Eva"));
        // Zeit is stored before Fragen here, while the window below lists Fragen first. The
        // display must therefore follow its own order and not that of storing.
        umgebung->einstellungen.speichern(hs_anwendung, hs_abschnitt, QStringLiteral("Zeit"),
                                          QStringLiteral("12:00"));
        umgebung->einstellungen.speichern(hs_anwendung, hs_abschnitt, QStringLiteral("Fragen"),
                                          QStringLiteral("x.dat"));
        QVERIFY(starten(standard_ini + "Score=1\r\nTimer=1000\r\n", einfache_fragen(3)));
        // The entry is already known after the start, without the high score window having been
        // opened.
        QCOMPARE(int(fenster->highscore().punkte()), 5);
        klicken(QStringLiteral("pauseknopf"));
        umgebung->uhr.vorstellen(1.5);
        klicken(QStringLiteral("Score"));
        Highscoreform* h = highscorefenster();
        QVERIFY(h && h->isVisible());
        QVERIFY(!fenster->isVisible());
        QCOMPARE(h->windowTitle(), QStringLiteral("Highscore"));
        QVERIFY(h->windowFlags() & Qt::Tool);
        // Keys without a value, here Datum and Fragenanzahl, are left out entirely, and there is
        // no line break after the last line.
        QCOMPARE(h->text(), QStringLiteral("Punkte = 5\nName = Eva\nFragen = x.dat\nZeit = 12:00"));
        auto* ok = h->findChild<QPushButton*>(QStringLiteral("hiOKknopf"));
        QVERIFY(ok->isDefault());
        QCOMPARE(h->findChild<QPushButton*>(QStringLiteral("Hideleteknopf"))->text(),
                 QStringLiteral("Highscore löschen"));
        // The window opens centred over the hidden main window. The distance is the sum of both
        // axes, and up to 2 pixels are allowed, because halving odd sizes rounds.
        const QPoint mitte = h->frameGeometry().center() - fenster->frameGeometry().center();
        QVERIFY(mitte.manhattanLength() <= 2);
        // Opened after 1.5 seconds with one mark lit; the 30 seconds in between add none, and one
        // second after closing the second mark appears.
        umgebung->uhr.vorstellen(30);
        QCOMPARE(leuchtende_fragezeichen(), 1);
        QTest::keyClick(h, Qt::Key_Return); // die Eingabetaste drückt OK
        QVERIFY(!h->isVisible());
        QVERIFY(fenster->isVisible());
        umgebung->uhr.vorstellen(1);
        QCOMPARE(leuchtende_fragezeichen(), 2);
    }

    // Jeder Weg aus dem Highscore-Fenster führt ins laufende Spiel zurück: die Zeit stand,
    // solange es offen war, und läuft danach weiter bis zum Ablauf der Frage.
    void highscoreWindowDuringTheGameResumesTheTime_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("OK") << QStringLiteral("ok");
        QTest::newRow("Löschen, Nein") << QStringLiteral("nein");
        QTest::newRow("Löschen, Ja") << QStringLiteral("ja");
        QTest::newRow("Schließfeld") << QStringLiteral("schließfeld");
        QTest::newRow("Esc") << QStringLiteral("esc");
    }
    // Each way out has to restore the same state: main window visible, time running again, focus
    // on the about button. The checks after the branches are therefore shared, and only the stored
    // name depends on the way.
    void highscoreWindowDuringTheGameResumesTheTime() {
        QFETCH(QString, weg);
        highscore_vorher(QStringLiteral("5"), QStringLiteral("Eva"));
        QVERIFY(starten(standard_ini + "Score=1\r\nTimer=1000\r\nPause=1\r\n", einfache_fragen(3)));
        aktivieren();
        klicken(QStringLiteral("pauseknopf"));
        umgebung->uhr.vorstellen(2.5);
        QCOMPARE(leuchtende_fragezeichen(), 2);
        klicken(QStringLiteral("Score"));
        Highscoreform* h = highscorefenster();
        QVERIFY(h && h->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(h));
        umgebung->uhr.vorstellen(60);
        QCOMPARE(leuchtende_fragezeichen(), 2);
        if (weg == QLatin1String("ok")) {
            klicken(h->findChild<QWidget*>(QStringLiteral("hiOKknopf")));
        } else if (weg == QStringLiteral("schließfeld")) {
            // Derselbe Weg wie die Bitte des Fenstermanagers, das Fenster zu schließen.
            h->windowHandle()->close();
        } else if (weg == QLatin1String("esc")) {
            QTest::keyClick(h, Qt::Key_Escape);
        } else {
            // Covers both answers to the delete question; the entry is emptied with Ja and kept
            // with Nein.
            umgebung->dialoge.antworten = {weg == QLatin1String("ja") ? Antwort::ja
                                                                      : Antwort::nein};
            klicken(h->findChild<QWidget*>(QStringLiteral("Hideleteknopf")));
        }
        QVERIFY(!highscorefenster_offen());
        QVERIFY(fenster->isVisible());
        QCOMPARE(gespeichert(QStringLiteral("Name")),
                 weg == QLatin1String("ja") ? QString() : QStringLiteral("Eva"));
        // The window was opened at 2.5 seconds. The half second begun is dropped as with the about
        // panel, so the third mark needs a full second after closing.
        umgebung->uhr.vorstellen(0.999);
        QCOMPARE(leuchtende_fragezeichen(), 2);
        umgebung->uhr.vorstellen(0.001);
        QCOMPARE(leuchtende_fragezeichen(), 3);
        // Die Frage läuft ab wie jede andere, und die nächste kommt.
        QVERIFY(!ton_gespielt(QStringLiteral("sound/3.wav")));
        // Three marks are lit, and three more seconds are enough for the question to expire, which
        // the sound shows.
        umgebung->uhr.vorstellen(3);
        QVERIFY(ton_gespielt(QStringLiteral("sound/3.wav")));
        umgebung->uhr.vorstellen(1);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
        QTRY_COMPARE(QApplication::focusWidget(), überknopf());
    }

    void clearingAsksAndEmptiesTheEntry_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    // The window is opened before the start, so the clearing has to take effect on the game that
    // follows without a restart.
    void clearingAsksAndEmptiesTheEntry() {
        QFETCH(bool, ja);
        highscore_vorher(QStringLiteral("5"), QStringLiteral("Eva"));
        QVERIFY(starten(standard_ini + "Score=1\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("Score"));
        umgebung->dialoge.antworten = {ja ? Antwort::ja : Antwort::nein};
        klicken(highscorefenster()->findChild<QWidget*>(QStringLiteral("Hideleteknopf")));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        // A reference into the list of messages: use it before the game goes on, because the
        // verdict at the end appends another message and may move the elements.
        const Meldung& m = umgebung->dialoge.meldungen[0];
        QCOMPARE(m.text, QStringLiteral("Soll die Highscore gelöscht werden ?"));
        QCOMPARE(m.titel, QStringLiteral("Highscore löschen ?!"));
        QCOMPARE(m.symbol, Symbol::frage);
        QCOMPARE(m.knöpfe, Knöpfe::ja_nein);
        QVERIFY(!highscorefenster_offen());
        QVERIFY(fenster->isVisible());
        // Nach dem Löschen (ohne das Fenster wieder zu öffnen) reicht ein Punkt für den Eintrag;
        // sonst bleibt die 5 die Messlatte.
        klicken(QStringLiteral("pauseknopf"));
        // Queued for both rows. With Nein it stays unused, because one point does not reach the 5
        // still stored.
        umgebung->dialoge.eingabetexte = {QStringLiteral("Udo")};
        QVERIFY(endet([&] {
            antworten(richtige_nummer());
            antworten(falsche_nummer());
            antworten(falsche_nummer());
        }));
        QCOMPARE(umgebung->dialoge.eingaben.size(), ja ? 1 : 0);
        QCOMPARE(gespeichert(QStringLiteral("Name")),
                 ja ? QStringLiteral("Udo") : QStringLiteral("Eva"));
    }

    // Opens the window a second time within the same run. It must read the emptied entry and not
    // show the text from the first opening.
    void reopenedWindowIsEmptyAfterClearing() {
        highscore_vorher(QStringLiteral("5"), QStringLiteral("Eva"));
        QVERIFY(starten(standard_ini + "Score=1\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("Score"));
        QVERIFY(highscorefenster()->text().startsWith(QStringLiteral("Punkte = 5\nName = Eva")));
        umgebung->dialoge.antworten = {Antwort::ja};
        klicken(highscorefenster()->findChild<QWidget*>(QStringLiteral("Hideleteknopf")));
        klicken(QStringLiteral("Score"));
        QCOMPARE(highscorefenster()->text(), QString());
        highscorefenster()->close();
        QVERIFY(fenster->isVisible());
    }

    // An entry exists, but Score=0 makes the box inert. The click must not even stop the time: one
    // second after it the first mark is lit.
    void scoreOffMakesTheScoreBoxDoNothing() {
        highscore_vorher(QStringLiteral("5"), QStringLiteral("Eva"));
        QVERIFY(starten(standard_ini + "Score=0\r\nTimer=1000\r\n", einfache_fragen(3)));
        klicken(QStringLiteral("pauseknopf"));
        klicken(QStringLiteral("Score"));
        QVERIFY(!highscorefenster_offen());
        QVERIFY(fenster->isVisible());
        umgebung->uhr.vorstellen(1);
        QCOMPARE(leuchtende_fragezeichen(), 1);
    }
};

// Supplies a QApplication, which the widgets need. The test class is declared in this .cpp, so its
// moc output has to be included below.
QTEST_MAIN(tst_bedienung)
#include "tst_bedienung.moc"
