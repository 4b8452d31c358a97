// Mehrere Spieler am Spielfenster: die Aufstellung vor dem Spiel, die Spielerleiste, Zug und
// Punkte über echte Tasten am Über-Knopf, und der Beste am Ende in der Highscore.
#include "platform/ansager.h"
#include "quiz/fenster/mehrspielerform.h"
#include "spielfenstertest.h"

#include <QLineEdit>

namespace {
// Plays multiplayer games through the real widgets: the setup form for player count and names,
// then the game window with its strip, turns, points, announcements and highscore entry. Multi=1
// brings up the setup form first; when it ends the game window appears, and pauseknopf starts
// play. The tests advance the test clock themselves and prepare the answers to dialogs, so lock
// time and timeouts are repeatable. In a multiplayer game a player key has to claim the turn
// before an answer counts, and scharf lets the lock time pass before that claim.
const QByteArray mehr_ini = standard_ini + "Multi=1\r\n";
const QString hs_anwendung = QStringLiteral("Holunderhof");
const QString hs_abschnitt = QStringLiteral("Quiz");
// Adding 7 before the integer division by 15 rounds to the nearest whole number. Both differences
// divide evenly, giving 345 and 410, so the window with the strip is 65 higher.
constexpr int einzelhöhe = (5610 - 435 + 7) / 15;
constexpr int mehrhöhe = (6585 - 435 + 7) / 15;
} // namespace

// The helpers look their widgets up again by object name instead of storing pointers, so none is
// carried from one test to the next. A QVERIFY inside a helper leaves only that helper; the
// calling test goes on.
class tst_mehrspielerspiel : public Spielfenstertest {
    Q_OBJECT

    QWidget* aufstellung() const {
        // The setup form is searched by name among the top-level windows. The tests still find it
        // after it has closed and ask isVisible then; null means that no such form exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mehrspielerform"))
                return w;
        return nullptr;
    }
    QLineEdit* namensfeld() const {
        return aufstellung()->findChild<QLineEdit*>(QStringLiteral("Text2"));
    }
    QString aufforderung() const {
        return aufstellung()->findChild<QLabel*>(QStringLiteral("Text1"))->text();
    }
    void eintippen(const QString& text) const {
        // Return commits the name and moves on to the next player; text typed without it is not
        // taken over.
        QTest::keyClicks(namensfeld(), text);
        QTest::keyClick(namensfeld(), Qt::Key_Return);
    }
    // Startet mit Multi=1 und stellt zwei Spieler auf.
    void zwei_spieler(const QByteArray& ini, int fragenzahl = 6) {
        QVERIFY(starten(mehr_ini + ini, einfache_fragen(fragenzahl)));
        // The digit fixes two players, and after that each Return takes one name. The second name
        // ends the setup, so the order has to be count, names, start button.
        QTest::keyClick(namensfeld(), Qt::Key_2);
        eintippen(QStringLiteral("Anna"));
        eintippen(QStringLiteral("Bert"));
        QVERIFY(fenster->isVisible());
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(fenster->stand().mehrspielermodus);
    }
    void taste(Qt::Key k) const { QTest::keyClick(element(QStringLiteral("überknopf")), k); }
    // 0.25 seconds is the lock time itself, the earliest moment at which a locked question accepts
    // a player key. Without this step a claim on the first question, or right after a claimed one,
    // is refused.
    void scharf() const { umgebung->uhr.vorstellen(0.25); }
    QStringList sichtbare_namen() const {
        QStringList namen;
        // The visible labels reveal whose turn it is: one label while somebody holds the turn,
        // otherwise four, even in a game of two.
        for (int i = 1; i <= 4; ++i)
            if (element(QStringLiteral("spieler%1text").arg(i))->isVisible())
                namen.append(QString::number(i));
        return namen;
    }
    QString punkte(int spieler) const { return text(QStringLiteral("p%1").arg(spieler)); }
    QString gespeichert(const QString& schlüssel) const {
        return umgebung->einstellungen.lesen(hs_anwendung, hs_abschnitt, schlüssel, {});
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quiz")); }
    // Qt Test calls init and cleanup around each data row, not just around each function, so every
    // row prepares and clears away its own environment.
    void init() { vorbereiten(); }
    void cleanup() { aufräumen(); }

    // --- Aufstellung ----------------------------------------------------------------------

    void setupComesFirstThenTheGameWindowWithTheStrip() {
        QVERIFY(starten(mehr_ini, einfache_fragen(3)));
        QVERIFY(aufstellung() && aufstellung()->isVisible());
        QVERIFY(!fenster->isVisible());
        QCOMPARE(aufstellung()->windowTitle(), QStringLiteral("QUIZ-Multiplayer"));
        QVERIFY(aufstellung()->windowFlags() & Qt::Tool);
        QCOMPARE(aufforderung(), QStringLiteral("Wieviele Mitspieler ?!\n"));
        // focusWidget only reports a widget of the active window, so the form has to be active
        // before its focus is checked.
        aufstellung()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(aufstellung()));
        QCOMPARE(QApplication::focusWidget(), namensfeld());

        QTest::keyClick(namensfeld(), Qt::Key_2);
        QCOMPARE(aufforderung(), QStringLiteral("Name Spieler 1"));
        QCOMPARE(namensfeld()->text(), QString());
        // The form clears a stray digit from the name field on a quarter-second tick. The field
        // has to be empty before and after that tick, so the choosing digit does not show up even
        // briefly.
        umgebung->uhr.vorstellen(0.25);
        QCOMPARE(namensfeld()->text(), QString());
        for (int i = 11; i <= 14; ++i)
            QCOMPARE(
                aufstellung()->findChild<QWidget*>(QStringLiteral("Image%1").arg(i))->isVisible(),
                i == 12);
        eintippen(QStringLiteral("Anna Schmidt-Luedenscheid"));
        QCOMPARE(aufforderung(), QStringLiteral("Name Spieler 2"));
        QVERIFY(!fenster->isVisible());
        eintippen(QStringLiteral("Bert"));

        QVERIFY(!aufstellung()->isVisible());
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->height(), mehrhöhe);
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("Multi"));
        QCOMPARE(text(QStringLiteral("spieler1text")), QStringLiteral("Anna Schmid")); // 11 Zeichen
        QCOMPARE(text(QStringLiteral("spieler2text")), QStringLiteral("Bert"));
        QCOMPARE(text(QStringLiteral("spieler3text")), QString());
        QCOMPARE(text(QStringLiteral("Label5")), QStringLiteral("Antworttaste= C"));
        // Die Leiste liegt im sichtbaren Teil, Spieler 1 links, dann 3, 4 und 2.
        QList<int> spalten;
        for (int s : {1, 3, 4, 2}) {
            QWidget* name = element(QStringLiteral("spieler%1text").arg(s));
            QVERIFY(name->isVisible());
            QVERIFY(name->geometry().bottom() < fenster->height());
            QVERIFY(element(QStringLiteral("p%1").arg(s))->geometry().bottom() < fenster->height());
            spalten.append(name->x());
        }
        QVERIFY(std::is_sorted(spalten.begin(), spalten.end()));
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QCOMPARE(QApplication::focusWidget(), element(QStringLiteral("pauseknopf")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(fenster->stand().mehrspielermodus);
        QCOMPARE(fenster->runde().teilnehmer(), 2);
    }

    // Mit vier Spielern steht die ganze Leiste im Fenster, ihre Namen, Punkte und Tasten ganz
    // lesbar, vor dem Start und wenn einer am Zug ist.
    void theStripOfFourPlayersFitsTheWindow_data() {
        QTest::addColumn<bool>("am_zug");
        QTest::newRow("vor dem Start") << false;
        QTest::newRow("Spieler 3 am Zug") << true;
    }
    void theStripOfFourPlayersFitsTheWindow() {
        QFETCH(bool, am_zug);
        QVERIFY(starten(mehr_ini, einfache_fragen(3)));
        QTest::keyClick(namensfeld(), Qt::Key_4);
        for (const char* name : {"Anna Schmidt", "Bert", "Clara", "Dieter"})
            eintippen(QLatin1String(name));
        QVERIFY(fenster->isVisible());
        // A claim changes which names the strip shows, so the layout is measured in this state as
        // well as before the start. C belongs to player 3.
        if (am_zug) {
            klicken(QStringLiteral("pauseknopf"));
            scharf();
            taste(Qt::Key_C);
            QCOMPARE(fenster->runde().am_zug(), 3);
        }
        const QStringList fehler = lagefehler(*fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(" | "))));
    }

    void oneOrTheCloseBoxGivesASinglePlayerGame_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Ziffer 1") << QStringLiteral("1");
        QTest::newRow("Ziffernblock 1") << QStringLiteral("block1");
        QTest::newRow("Klick auf die 1") << QStringLiteral("klick");
        QTest::newRow("Schließfeld") << QStringLiteral("schließen");
        QTest::newRow("Schließfeld nach der Wahl") << QStringLiteral("3schließen");
    }
    void oneOrTheCloseBoxGivesASinglePlayerGame() {
        QFETCH(QString, weg);
        QVERIFY(starten(mehr_ini, einfache_fragen(3)));
        if (weg == QLatin1String("1"))
            QTest::keyClick(namensfeld(), Qt::Key_1);
        else if (weg == QLatin1String("block1"))
            QTest::keyClick(namensfeld(), Qt::Key_1, Qt::KeypadModifier);
        else if (weg == QLatin1String("klick"))
            klicken(aufstellung()->findChild<QWidget*>(QStringLiteral("Image11")));
        else {
            // Closing the form after choosing 3 discards the choice: the result is a game for one
            // player, just as if the form had been closed at once.
            if (weg.startsWith(QLatin1Char('3')))
                QTest::keyClick(namensfeld(), Qt::Key_3);
            aufstellung()->close();
        }
        QVERIFY(!aufstellung()->isVisible());
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->height(), einzelhöhe);
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("0\n"));
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(!fenster->stand().mehrspielermodus);
        // With one player the answer key works without a claim and without waiting for the lock
        // time, so the counter moves straight to 2 of 3.
        taste(Qt::Key_1);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
    }

    void choosingDigitLeavesNoDigitInTheNameBox_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("block");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("2") << int(Qt::Key_2) << false << 2;
        QTest::newRow("3") << int(Qt::Key_3) << false << 3;
        QTest::newRow("Ziffernblock 4") << int(Qt::Key_4) << true << 4;
    }
    void choosingDigitLeavesNoDigitInTheNameBox() {
        QFETCH(int, k);
        QFETCH(bool, block);
        QFETCH(int, anzahl);
        QVERIFY(starten(mehr_ini, einfache_fragen(3)));
        QTest::keyClick(namensfeld(), Qt::Key(k), block ? Qt::KeypadModifier : Qt::NoModifier);
        umgebung->uhr.vorstellen(0.25);
        QCOMPARE(namensfeld()->text(), QString());
        QCOMPARE(aufforderung(), QStringLiteral("Name Spieler 1"));
        // Vor der Wahl tippt niemand einen Namen; danach schon.
        QTest::keyClicks(namensfeld(), QStringLiteral("Eva"));
        QCOMPARE(namensfeld()->text(), QStringLiteral("Eva"));
        // Two more ticks pass over a real name. The clearing is meant for a lone digit, so these
        // letters have to stay.
        umgebung->uhr.vorstellen(0.5);
        QCOMPARE(namensfeld()->text(), QStringLiteral("Eva"));
        // Eine einzelne Ziffer 2 bis 4 im Feld räumt der Viertelsekunden-Takt weg.
        namensfeld()->clear();
        QTest::keyClicks(namensfeld(), QString::number(anzahl));
        umgebung->uhr.vorstellen(0.25);
        QCOMPARE(namensfeld()->text(), QString());
        // Escape ends the setup and keeps the chosen count, but it does not commit what is in the
        // field.
        QTest::keyClick(namensfeld(), Qt::Key_Escape);
        QCOMPARE(fenster->runde().teilnehmer(), anzahl);
        QVERIFY(fenster->isVisible());
        QCOMPARE(text(QStringLiteral("spieler1text")),
                 QString()); // ohne Eingabetaste nicht übernommen
    }

    void escapeBeforeChoosingGivesFourPlayersWithoutNames() {
        QVERIFY(starten(mehr_ini, einfache_fragen(3)));
        QTest::keyClicks(namensfeld(), QStringLiteral("xy")); // vor der Wahl gesperrt
        QCOMPARE(namensfeld()->text(), QString());
        // Without a choice Escape gives four players, in contrast to the close box, which gives a
        // game for one.
        QTest::keyClick(namensfeld(), Qt::Key_Escape);
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->height(), mehrhöhe);
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("Multi"));
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(text(QStringLiteral("spieler%1text").arg(s)), QString());
        QCOMPARE(fenster->runde().teilnehmer(), 4);
        klicken(QStringLiteral("pauseknopf"));
        scharf();
        taste(Qt::Key_M);
        QCOMPARE(sichtbare_namen(), QStringList{QStringLiteral("4")});
        taste(Qt::Key_1);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 3"));
    }

    // --- Zug und Punkte -------------------------------------------------------------------

    void answerBeforeAnyClaimDoesNothing() {
        zwei_spieler("Timer=1000\r\n");
        scharf();
        taste(Qt::Key_1);
        taste(Qt::Key_F2);
        antworten(1); // auch ein Klick zählt nicht und hält die Zeit nicht an
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("1 / 6"));
        QVERIFY(umgebung->klang.gespielt.isEmpty());
        // Together with the 0.25 from scharf this makes one second, enough for the first question
        // mark at Timer=1000. It would stay dark if the click had stopped the time.
        umgebung->uhr.vorstellen(0.75);
        QCOMPARE(leuchtende_fragezeichen(), 1);
        // F12 und Esc ebenso nur mit Zug.
        taste(Qt::Key_F12);
        taste(Qt::Key_Escape);
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        QCOMPARE(sichtbare_namen(), (QStringList{"1", "2", "3", "4"}));
        // Once Q holds the turn, the same Escape raises the end question, and the prepared no
        // answers it. One message in total shows that the earlier Escape asked nothing.
        taste(Qt::Key_Q);
        umgebung->dialoge.antworten = {Antwort::nein};
        taste(Qt::Key_Escape);
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
    }

    void mThenTwoAnswersWithRowTwoForPlayerFour() {
        QVERIFY(starten(mehr_ini, einfache_fragen(8)));
        QTest::keyClick(namensfeld(), Qt::Key_Escape);
        klicken(QStringLiteral("pauseknopf"));
        int erwartet = 0;
        QSet<int> felder;
        for (int i = 1; i <= 5; ++i) {
            scharf();
            taste(Qt::Key_M);
            QCOMPARE(sichtbare_namen(), QStringList{QStringLiteral("4")});
            // feld_in_zeile maps the row chosen on the keyboard to the answer field shown there.
            // It has to be read before the key is pressed, because answering moves on to the next
            // question with its own arrangement.
            const int feld = feld_in_zeile(2);
            felder.insert(feld);
            erwartet += feld == richtige_nummer() ? 1 : -1;
            taste(Qt::Key_2);
            QCOMPARE(fenster->stand().gewählte_antwort, feld);
            QCOMPARE(punkte(4), QString::number(erwartet));
            QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("%1 / 8").arg(i + 1));
            QCOMPARE(sichtbare_namen(), (QStringList{"1", "2", "3", "4"}));
        }
        // Over five questions row 2 must have shown at least two different fields; otherwise the
        // rows would not be mixed and the mapping above would go untested.
        QVERIFY(felder.size() >= 2);
        QCOMPARE(punkte(1), QStringLiteral("0"));
        QCOMPARE(text(QStringLiteral("Score")), QStringLiteral("Multi"));
    }

    void pAfterQDoesNotTakeTheTurn() {
        zwei_spieler("");
        scharf();
        taste(Qt::Key_Q);
        taste(Qt::Key_P);
        QCOMPARE(sichtbare_namen(), QStringList{QStringLiteral("1")});
        antworten(richtige_nummer());
        QCOMPARE(punkte(1), QStringLiteral("1"));
        QCOMPARE(punkte(2), QStringLiteral("0"));
    }

    void wrongCostsOneAndTimeOutThreeForTheLastHolder() {
        zwei_spieler("Timer=100\r\n");
        scharf();
        taste(Qt::Key_P);
        antworten(falsche_nummer());
        QCOMPARE(punkte(2), QStringLiteral("-1"));
        // Niemand greift zu, die Zeit läuft ab: es trifft den, der zuletzt den Zug hatte.
        umgebung->uhr.vorstellen(0.6);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("3 / 6"));
        QCOMPARE(punkte(2), QStringLiteral("-4"));
        // Eine andere Taste löscht die Marke: dann verliert niemand.
        scharf();
        // A belongs to no player. Pressed after the lock time it clears the last holder, so the
        // timeout that follows costs nobody anything and the points stay at -4 and 0.
        taste(Qt::Key_A);
        umgebung->uhr.vorstellen(0.6);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("4 / 6"));
        QCOMPARE(punkte(2), QStringLiteral("-4"));
        QCOMPARE(punkte(1), QStringLiteral("0"));
    }

    // Für Bildschirmleser: wer am Zug ist und wessen Punkte sich geändert haben. W (Frage
    // wiederholen) ist keine Spieltaste und nimmt niemandem den Zug.
    void turnAndChangedPointsAreAnnouncedAndRepeatKeepsTheTurn() {
        zwei_spieler("Timer=100\r\n");
        QStringList gesagt;
        // The hook collects the announcements in order. Events are processed before each look at
        // the list, so that announcements still waiting in the event loop have arrived.
        fenster->findChild<Ansager*>()->beim_sagen = [&](const QString& t) { gesagt.append(t); };
        scharf();
        taste(Qt::Key_P);
        QCoreApplication::processEvents();
        QCOMPARE(gesagt.last(), QStringLiteral("Bert ist am Zug."));
        taste(Qt::Key_W);
        QCoreApplication::processEvents();
        QVERIFY(gesagt.last().contains(QStringLiteral("Frage 1 von 6.")));
        QCOMPARE(sichtbare_namen(), QStringList{QStringLiteral("2")});
        umgebung->uhr.vorstellen(0.06); // Bert hört zu
        antworten(falsche_nummer());
        QCoreApplication::processEvents();
        // Ohne Hilfe keine Pause: Urteil, Punkte und die nächste Frage in einer Ansage.
        QVERIFY2(gesagt.last().startsWith(QStringLiteral("Falsch. Bert hat -1 Punkt. ")),
                 qPrintable(gesagt.last()));
        QVERIFY(gesagt.last().endsWith(QStringLiteral("Frage 2 von 6.")));
        QVERIFY(!gesagt.last().contains(QStringLiteral("Anna")));
        // Die Zeit läuft ab: es trifft den, der zuletzt den Zug hatte.
        umgebung->uhr.vorstellen(0.6);
        QCoreApplication::processEvents();
        // The whole history is searched, since the next question may already have been announced
        // after the timeout. Bert's -1 and the further -3 add up to the -4 points expected here.
        QVERIFY2(gesagt.join(QStringLiteral(" | "))
                     .contains(QStringLiteral("Zeit abgelaufen. Bert hat -4 Punkte.")),
                 qPrintable(gesagt.join(QStringLiteral(" | "))));
    }

    void keysAreRefusedRightAfterAClaimedQuestion() {
        zwei_spieler("");
        scharf();
        taste(Qt::Key_Q);
        antworten(richtige_nummer());
        umgebung->uhr.vorstellen(0.2);
        taste(Qt::Key_P);
        QVERIFY(!fenster->runde().spieler_am_zug());
        umgebung->uhr.vorstellen(0.05);
        taste(Qt::Key_P);
        QCOMPARE(fenster->runde().am_zug(), 2);
    }

    void fourPlayersAtOnceGiveOneJudgement() {
        // Hilfe=1 together with Pause=1 makes the game wait after the judgement, and this wait is
        // the moment in which further input can arrive.
        QVERIFY(starten(mehr_ini + "Pause=1\r\nTimer=1000\r\nHilfe=1\r\n", einfache_fragen(4)));
        QTest::keyClick(namensfeld(), Qt::Key_Escape);
        klicken(QStringLiteral("pauseknopf"));
        scharf();
        int pausen = 0;
        // The hook runs inside the wait and sends claims, answer keys and clicks while the first
        // answer is still being dealt with. If one of them were accepted and judged, the game
        // would wait again and pausen would exceed 1.
        umgebung->uhr.beim_warten = [&](double) {
            ++pausen;
            for (Qt::Key k : {Qt::Key_P, Qt::Key_1, Qt::Key_C, Qt::Key_2, Qt::Key_M, Qt::Key_3,
                              Qt::Key_Q, Qt::Key_F4})
                taste(k);
            for (int n = 1; n <= 4; ++n)
                antworten(n);
        };
        taste(Qt::Key_Q);
        const bool richtig = feld_in_zeile(1) == richtige_nummer();
        taste(Qt::Key_1);
        // The hook refers to the local variable pausen, so it is removed before that variable goes
        // out of scope; a later wait would otherwise write to it.
        umgebung->uhr.beim_warten = nullptr;
        QCOMPARE(pausen, 1);
        QCOMPARE(text(QStringLiteral("Text1")), QStringLiteral("2 / 4"));
        QCOMPARE(punkte(1), richtig ? QStringLiteral("1") : QStringLiteral("-1"));
        for (int s = 2; s <= 4; ++s)
            QCOMPARE(punkte(s), QStringLiteral("0"));
        // The window's own count ends at 1 or 0, whereas the points of player 1 end at 1 or -1.
        QCOMPARE(fenster->stand().punkte, richtig ? 1 : 0);
        // Die nächste Frage hat ihre Antwortzeit.
        umgebung->uhr.vorstellen(1);
        QCOMPARE(leuchtende_fragezeichen(), 1);
    }

    // --- Der Beste am Ende ----------------------------------------------------------------

    void theLeaderEntersTheHighscore_data() {
        QTest::addColumn<QByteArray>("score");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("züge"); // je Frage: Spielertaste und + (richtig) oder -
        QTest::addColumn<bool>("abbruch"); // danach Esc und Ja statt bis zum Ende
        QTest::addColumn<QString>("name"); // leer: nichts gespeichert, keine Meldung
        QTest::addColumn<int>("stand");
        const QByteArray an = "Score=1\r\n";
        QTest::newRow("Gleichstand: die höhere Nummer")
            << an << QString() << "Q+ P+" << false << "Bert" << 1;
        // Anna has 1 - 1 - 1 = -1 and Bert has -1. A best score below zero is neither saved nor
        // announced.
        QTest::newRow("beide unter null: kein Anführer")
            << an << QString() << "Q+ Q- Q- P-" << false << "" << 0;
        QTest::newRow("gespeicherte 3 bleibt gegen 2")
            << an << QStringLiteral("3") << "Q+ Q+ P-" << false << "" << 3;
        // A saved score gives way to an equal one: Anna's 2 against 2 is entered, whereas her 2
        // against 3 in the row above is not.
        QTest::newRow("gleich dem gespeicherten ersetzt")
            << an << QStringLiteral("2") << "Q+ Q+ P-" << false << "Anna" << 2;
        QTest::newRow("Score=0: nichts")
            << QByteArray("Score=0\r\n") << QString() << "Q+ Q+" << false << "" << 0;
        QTest::newRow("Ende-Frage mit Punkten")
            << an << QString() << "P+ P+ Q+" << true << "Bert" << 2;
        QTest::newRow("Ende-Frage, gespeicherte 3 bleibt")
            << an << QStringLiteral("3") << "P+ P+" << true << "" << 3;
        QTest::newRow("Ende-Frage unter null") << an << QString() << "P-" << true << "" << 0;
    }
    void theLeaderEntersTheHighscore() {
        QFETCH(QByteArray, score);
        QFETCH(QString, vorher);
        QFETCH(QString, züge);
        QFETCH(bool, abbruch);
        QFETCH(QString, name);
        QFETCH(int, stand);
        if (!vorher.isNull())
            umgebung->einstellungen.speichern(hs_anwendung, hs_abschnitt, QStringLiteral("Punkte"),
                                              vorher);
        const QStringList liste = züge.split(QLatin1Char(' '));
        // One question per move lets the last answer end the game. With abbruch two more are
        // added, so the game is still running when Escape is pressed.
        zwei_spieler(score, int(liste.size()) + (abbruch ? 2 : 0));
        umgebung->dialoge.antworten = {Antwort::ja};
        QVERIFY(endet([&] {
            for (const QString& zug : liste) {
                // Every move waits out the lock left by the claim before it; otherwise the next
                // claim would be ignored and the points would not match the row.
                scharf();
                taste(zug.at(0) == QLatin1Char('Q') ? Qt::Key_Q : Qt::Key_P);
                antworten(zug.at(1) == QLatin1Char('+') ? richtige_nummer() : falsche_nummer());
            }
            if (abbruch) {
                // Escape counts only while someone has the turn, so Q claims first. No answer
                // follows, so the points stay as they are.
                scharf();
                taste(Qt::Key_Q);
                taste(Qt::Key_Escape);
            }
        }));
        QVERIFY(umgebung->dialoge.eingaben.isEmpty()); // mit mehreren Spielern wird nicht gefragt
        QList<Meldung> prima;
        for (const Meldung& m : umgebung->dialoge.meldungen)
            if (m.titel == QLatin1String("Prima..."))
                prima.append(m);
        if (name.isEmpty()) {
            QVERIFY(prima.isEmpty());
            // A stand other than 0 is the old score, which must be unchanged. With 0 the settings
            // must hold no entry at all, not even a saved zero.
            if (stand)
                QCOMPARE(gespeichert(QStringLiteral("Punkte")), QString::number(stand));
            else
                QVERIFY(umgebung->einstellungen.werte.isEmpty());
            return;
        }
        QCOMPARE(prima.size(), 1);
        QCOMPARE(prima[0].text, name + QStringLiteral(" führt nun die Highscore an !"));
        QCOMPARE(prima[0].symbol, Symbol::information);
        QCOMPARE(gespeichert(QStringLiteral("Name")), name);
        QCOMPARE(gespeichert(QStringLiteral("Punkte")), QString::number(stand));
        QCOMPARE(gespeichert(QStringLiteral("Fragen")), QStringLiteral("fragen.dat"));
    }
};

QTEST_MAIN(tst_mehrspielerspiel)
#include "tst_mehrspielerspiel.moc"
