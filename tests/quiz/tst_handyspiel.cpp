// Das Spielfenster mit Mitspielern am Handy, über echte Verbindungen auf 127.0.0.1: Tafel zum
// Beitreten, belegter Port, Buzzer und Antworten gehen in dieselben Regeln wie die Tastatur.
#include "../handy/handyclient.h"
#include "handy/handyserver.h"
#include "quiz/fenster/bestentafel.h"
#include "quiz/fenster/handytafel.h"
#include "spielfenstertest.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>

namespace {
// Listening on port 0 lets the system pick an unused port. The probe closes when the function
// returns, so the game can listen on that number itself. The number is not reserved afterwards, so
// callers ask for it right before starten().
quint16 freier_port() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
// Ohne Handy=: die Aufstellung bietet die Handys an, Port und Adresse kommen aus der Datei.
QByteArray aufstellung_ini(quint16 port) {
    return standard_ini + "Multi=1\r\nHandyport=" + QByteArray::number(port) +
           "\r\nHandyadresse=127.0.0.1\r\nPause=1\r\n";
}
// Mode 1 is the buzzer game, mode 2 lets all phones answer. The text ends with a line break, so a
// test can append further keys directly, such as "Multi=0\r\n" or "Score=1\r\n".
QByteArray handy_ini(int modus, quint16 port) {
    return standard_ini + "Handy=" + QByteArray::number(modus) +
           "\r\nHandyport=" + QByteArray::number(port) +
           "\r\nHandyadresse=127.0.0.1\r\nPause=1\r\n";
}
} // namespace

// Each test starts the game window with an ini text and a small set of questions, lets phones join
// over real connections and then compares three views: the window's widgets, the rules behind it
// (stand() and runde()) and the messages each phone has received. What depends on a message in
// transit is polled with the QTRY_ macros, because they keep the event loop running while they
// wait. Players are numbered in the order they join, so in these tests Anna is 1 and Bert is 2.
class tst_handyspiel : public Spielfenstertest {
    Q_OBJECT
    std::vector<std::unique_ptr<Handyclient>> handys;

    // Needs a running phone server, since handyserver() is dereferenced unchecked: call it after a
    // start with phones. The client is kept in handys, so the returned pointer is for use within
    // the current test. Tests check it for null before using it.
    Handyclient* beitreten(const QString& name) {
        return handy_beitreten(handys, fenster->handyserver()->port(),
                               fenster->handyserver()->spielcode(), name);
    }
    // Returns the row texts as displayed, top to bottom. The mark in front belongs to the text, so
    // a comparison must expect "● Anna" and not "Anna".
    QStringList namensliste() const {
        QStringList namen;
        auto* liste = element<QListWidget>(QStringLiteral("handyspieler"));
        for (int i = 0; i < liste->count(); ++i)
            namen << liste->item(i)->text();
        return namen;
    }

    // The form is a window of its own, so it is searched for among the top-level widgets and not
    // below fenster. A hidden form does not count, which lets the tests use a null result as proof
    // that it has closed.
    QWidget* aufstellung() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("mehrspielerform") && w->isVisible())
                return w;
        return nullptr;
    }

  private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("quiz")); }
    void init() { vorbereiten(); }
    // Runs after a failed test too, because a failing QVERIFY merely leaves the test function. The
    // phones go first, then the fixture they were connected to; pointers from beitreten() are
    // invalid from here on.
    void cleanup() {
        handys.clear();
        aufräumen();
    }

    void belegterPortSpieltMitDerTastatur() {
        // Holds the port for the whole test. It must stay in scope until the end, otherwise the
        // number would become free again.
        QTcpServer besetzt;
        QVERIFY(besetzt.listen(QHostAddress::LocalHost, 0));
        // The appended Multi=0 leaves a game for one person once the phones have dropped out, so
        // no set-up form has to be answered first.
        QVERIFY(starten(handy_ini(1, besetzt.serverPort()) + "Multi=0\r\n", einfache_fragen(3)));
        // Exactly one message is expected; the count is checked first because front() needs a
        // non-empty list.
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        const QString meldung = umgebung->dialoge.meldungen.front().text;
        QVERIFY2(meldung.contains(QString::number(besetzt.serverPort())), qPrintable(meldung));
        QVERIFY(meldung.contains(QStringLiteral("Tastatur")));
        QVERIFY(!fenster->handyserver());
        QVERIFY(!fenster->findChild<QWidget*>(QStringLiteral("handytafel")));
        // Gespielt wird wie ohne Handys.
        klicken(QStringLiteral("pauseknopf"));
        // Neither the buzzer mode from the ini nor the failed server may leave the multiplayer
        // mode switched on. The point is then counted in stand().punkte and not in a player's
        // account.
        QVERIFY(!fenster->stand().mehrspielermodus);
        antworten(richtige_nummer());
        QCOMPARE(fenster->stand().punkte, 1);
    }

    // Die Aufstellung bietet neben der Tastatur beide Arten mit Handys an; die Wahl startet das
    // Spiel mit Handys wie Handy=1 oder Handy=2 in der quiz.ini.
    void aufstellungStartetDieHandys_data() {
        // The column weg tells how the choice is made: a value beginning with "Handy" means a
        // click, anything else is a key. The button is looked up through modus, so both columns of
        // a row must name the same mode.
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("modus");
        QTest::newRow("Klick Buzzer") << "Handy1" << 1;
        QTest::newRow("Klick alle antworten") << "Handy2" << 2;
        QTest::newRow("Taste B") << "B" << 1;
        QTest::newRow("Taste A") << "A" << 2;
    }
    void aufstellungStartetDieHandys() {
        QFETCH(QString, weg);
        QFETCH(int, modus);
        const quint16 port = freier_port();
        QVERIFY(starten(aufstellung_ini(port), einfache_fragen(3)));
        QVERIFY(!fenster->handyserver()); // vor der Wahl lauscht nichts
        QWidget* aufst = aufstellung();
        QVERIFY(aufst);
        // The object name is built from the mode, so mode 2 looks for "Handy2".
        auto* knopf = aufst->findChild<QPushButton*>(QStringLiteral("Handy%1").arg(modus));
        QVERIFY(knopf && knopf->isVisible() && knopf->isEnabled());
        // Ganz lesbar und im Fenster.
        QVERIFY(knopf->sizeHint().width() <= knopf->width());
        QVERIFY(knopf->sizeHint().height() <= knopf->height());
        // geometry() is given in the coordinates of the button's parent, so this comparison fits a
        // button that lies directly on the form.
        QVERIFY(aufst->rect().contains(knopf->geometry()));
        QCOMPARE(knopf->text(), modus == 1 ? QStringLiteral("Handys: Buzzer (B)")
                                           : QStringLiteral("Handys: alle antworten (A)"));
        // The keys are sent to the name field, the place where a typed letter could also end up as
        // text.
        auto* namensfeld = aufst->findChild<QLineEdit*>(QStringLiteral("Text2"));
        if (weg.startsWith(QLatin1String("Handy")))
            klicken(knopf);
        else
            QTest::keyClick(namensfeld, weg == QLatin1String("B") ? Qt::Key_B : Qt::Key_A);
        // The shortcut must be consumed: with B or A left in the field, a letter would have been
        // both a choice and part of a name.
        QCOMPARE(namensfeld->text(), QString());
        QVERIFY(!aufstellung());
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        QVERIFY(fenster->isVisible());
        const Handyserver* server = fenster->handyserver();
        QVERIFY(server);
        // From here on the game must look as if Handy=1 or Handy=2 had been in the ini: same mode,
        // same port and the link built from Handyadresse.
        QCOMPARE(int(server->modus()), modus);
        QCOMPARE(server->port(), port);
        QCOMPARE(text(QStringLiteral("handylink")),
                 QStringLiteral("http://127.0.0.1:%1/").arg(port));
        // Gespielt wird wie mit der Datei: erst mit einem Handy, dann geht die Frage hinaus.
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna);
        // The panel learns of the new player through the event loop, hence the polling.
        QTRY_COMPARE(namensliste(), QStringList{QStringLiteral("● Anna")});
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(fenster->stand().spiel_gestartet);
        // The window knows at once that the game has started, but the question still has to travel
        // to the phone.
        QTRY_VERIFY(anna->hat("frage"));
        // Buzzer mode has a second step after the question: a phone may buzz once it has received
        // "offen".
        if (modus == 1)
            QTRY_VERIFY(anna->hat("offen"));
    }

    // Nach der Wahl der Spielerzahl gelten die Handy-Knöpfe und -Tasten nicht mehr.
    void nachDerSpielerzahlKeineHandys() {
        QVERIFY(starten(aufstellung_ini(freier_port()), einfache_fragen(3)));
        QWidget* aufst = aufstellung();
        auto* namensfeld = aufst->findChild<QLineEdit*>(QStringLiteral("Text2"));
        // Choosing two players turns the field from a place for shortcuts into one for names.
        QTest::keyClick(namensfeld, Qt::Key_2);
        QVERIFY(!aufst->findChild<QPushButton*>(QStringLiteral("Handy1"))->isEnabled());
        // The name consists of exactly the two shortcut letters. If one of them still worked, it
        // would start a phone game or be missing from the text.
        QTest::keyClicks(namensfeld, QStringLiteral("BA"));
        QCOMPARE(namensfeld->text(), QStringLiteral("BA"));
        // Return accepts the first name and the same field then takes the second one. After the
        // second Return the form closes.
        QTest::keyClick(namensfeld, Qt::Key_Return);
        QTest::keyClicks(namensfeld, QStringLiteral("Bert"));
        QTest::keyClick(namensfeld, Qt::Key_Return);
        QVERIFY(!aufstellung());
        QVERIFY(!fenster->handyserver());
        // A keyboard player is shown by the bare name, without the mark that phone players carry
        // in front.
        QCOMPARE(text(QStringLiteral("spieler1text")), QStringLiteral("BA"));
    }

    // Ist der Port belegt, sagt die Meldung es, und die Aufstellung kommt wieder: gespielt wird
    // mit der Tastatur.
    void belegterPortAusDerAufstellungFuehrtZurueck() {
        QTcpServer besetzt;
        QVERIFY(besetzt.listen(QHostAddress::LocalHost, 0));
        QVERIFY(starten(aufstellung_ini(besetzt.serverPort()), einfache_fragen(3)));
        // The port is tried when the button is clicked, not when the form opens, so the message
        // can appear only now.
        klicken(aufstellung()->findChild<QPushButton*>(QStringLiteral("Handy1")));
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        const QString meldung = umgebung->dialoge.meldungen.front().text;
        QVERIFY2(meldung.contains(QString::number(besetzt.serverPort())), qPrintable(meldung));
        QVERIFY(!fenster->handyserver());
        // The game window stays hidden while the choice is open again; it appears once the names
        // are complete.
        QVERIFY(!fenster->isVisible());
        // The form may return only after the event loop has run. It is looked up anew below,
        // because a pointer taken before the click need not belong to the form now shown.
        QTRY_VERIFY(aufstellung());
        auto* namensfeld = aufstellung()->findChild<QLineEdit*>(QStringLiteral("Text2"));
        QTest::keyClick(namensfeld, Qt::Key_2);
        QTest::keyClicks(namensfeld, QStringLiteral("Anna"));
        QTest::keyClick(namensfeld, Qt::Key_Return);
        QTest::keyClicks(namensfeld, QStringLiteral("Bert"));
        QTest::keyClick(namensfeld, Qt::Key_Return);
        QVERIFY(fenster->isVisible());
        QVERIFY(!fenster->findChild<QWidget*>(QStringLiteral("handytafel")));
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(fenster->stand().mehrspielermodus);
        // The second attempt with the keyboard must leave a normal round of two, with nothing
        // remaining from the failed phone start.
        QCOMPARE(fenster->runde().teilnehmer(), 2);
    }

    void tafelZeigtLinkCodeUndNamenAlsText() {
        QVERIFY(starten(handy_ini(1, freier_port()), einfache_fragen(3)));
        QVERIFY(umgebung->dialoge.meldungen.isEmpty());
        const Handyserver* server = fenster->handyserver();
        QVERIFY(server);
        QCOMPARE(text(QStringLiteral("handylink")),
                 QStringLiteral("http://127.0.0.1:%1/").arg(server->port()));
        QCOMPARE(text(QStringLiteral("spielcode")), QStringLiteral("Code: ") + server->spielcode());
        // An empty module list would mean that no QR pattern was produced for the link.
        QVERIFY(!element<QrBild>(QStringLiteral("qrcode"))->module().empty());
        // Höchstens 16 Zeichen: so viel Markup, wie ein Name tragen kann.
        QVERIFY(beitreten(QStringLiteral("<img src=x>")));
        QTRY_COMPARE(namensliste(), QStringList{QStringLiteral("● <img src=x>")});
        // Auch in der Spielerleiste als Text.
        auto* feld = element<QLabel>(QStringLiteral("spieler1text"));
        // A QLabel guesses its format by default and would treat a name with tags as rich text.
        // With PlainText the name appears letter by letter.
        QCOMPARE(feld->textFormat(), Qt::PlainText);
        QCOMPARE(feld->text(), QStringLiteral("● <img src=x>"));
    }

    void startErstMitEinemHandy() {
        QVERIFY(starten(handy_ini(2, freier_port()), einfache_fragen(3)));
        // The first click comes before anyone has joined: it must start nothing and explain why.
        // The same click after Anna has joined starts the game, so the refusal must not leave the
        // button blocked.
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(!fenster->stand().spiel_gestartet);
        QCOMPARE(umgebung->dialoge.meldungen.size(), 1);
        QVERIFY(umgebung->dialoge.meldungen.front().text.contains(QStringLiteral("kein Handy")));
        QVERIFY(beitreten(QStringLiteral("Anna")));
        klicken(QStringLiteral("pauseknopf"));
        QVERIFY(fenster->stand().spiel_gestartet);
    }

    // Removal goes through the panel: pick a row, click the button. Anna must be told on her phone
    // and vanish from the list, while Bert keeps his place.
    void entfernenWiderruftDenPlatz() {
        QVERIFY(starten(handy_ini(1, freier_port()), einfache_fragen(3)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna && beitreten(QStringLiteral("Bert")));
        QTRY_COMPARE(namensliste().size(), 2);
        auto* liste = element<QListWidget>(QStringLiteral("handyspieler"));
        // Row 0 is Anna, since the list follows the order of joining.
        liste->setCurrentRow(0);
        klicken(QStringLiteral("entfernenknopf"));
        QTRY_VERIFY(anna->hat("entfernt"));
        QTRY_COMPARE(namensliste(), QStringList{QStringLiteral("● Bert")});
        klicken(QStringLiteral("sperrknopf"));
        QVERIFY(fenster->handyserver()->gesperrt());
    }

    void buzzerGibtDenZugUndDieAntwortZaehlt() {
        QVERIFY(starten(handy_ini(1, freier_port()), einfache_fragen(3)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        Handyclient* bert = beitreten(QStringLiteral("Bert"));
        QVERIFY(anna && bert);
        klicken(QStringLiteral("pauseknopf"));
        QTRY_VERIFY(anna->hat("frage") && anna->hat("offen"));
        // Die Antworten in der Reihenfolge der Zeilen auf dem Schirm, die richtige nicht dabei.
        const QJsonObject frage = anna->letzte("frage");
        QCOMPARE(frage.value("text").toString(), text(QStringLiteral("frage")));
        // zeile_von() turns a field number into the row on the screen, counted from 1, while the
        // JSON array counts from 0. A field shown in row 3 must therefore match entry 2.
        for (int feld = 1; feld <= 4; ++feld)
            QCOMPARE(frage.value("antworten").toArray().at(zeile_von(feld) - 1).toString(),
                     text(QStringLiteral("k%1").arg(feld)));
        // The question message must not give away the solution; the correct row arrives later with
        // "urteil".
        QVERIFY(!frage.contains("richtig"));
        // Two clocks have to move on. The rules use the fixture's clock, where a turn can be taken
        // 0.25 s after the question is shown; the buzzers open in real time, hence the real wait
        // below. Advancing just one of them is not enough for the buzz to count.
        umgebung->uhr.vorstellen(0.25); // die Spielertasten wären jetzt scharf
        QTest::qWait(300);              // und die Buzzer offen
        bert->senden({{"typ", "buzz"}, {"h", bert->uhr()}});
        QTRY_VERIFY(bert->hat("zug"));
        // Both phones are told about the turn, but differently used here: Bert's message marks him
        // through "du", Anna reads the name of the other player.
        QCOMPARE(bert->letzte("zug").value("du").toBool(), true);
        QTRY_COMPARE(anna->letzte("zug").value("name").toString(), QStringLiteral("Bert"));
        QCOMPARE(fenster->runde().am_zug(), 2);
        QVERIFY(text(QStringLiteral("handystatus")).contains(QStringLiteral("Am Zug: Bert")));
        // Anna kann nicht für Bert antworten.
        anna->senden({{"typ", "antwort"}, {"frage", frage.value("frage")}, {"wahl", 1}});
        // Phones choose by row and not by field number, so the number of the right answer has to
        // be converted before sending.
        const int richtige_zeile = zeile_von(richtige_nummer());
        bert->senden(
            {{"typ", "antwort"}, {"frage", frage.value("frage")}, {"wahl", richtige_zeile}});
        QTRY_VERIFY(bert->hat("urteil"));
        QCOMPARE(bert->letzte("urteil").value("ergebnis").toString(), QStringLiteral("richtig"));
        QCOMPARE(bert->letzte("urteil").value("richtig").toInt(), richtige_zeile);
        // Bert's point proves that his answer decided the question, and the 0 for player 1 that
        // Anna's attempt out of turn had no effect on her score.
        QTRY_COMPARE(fenster->runde().punkte(2), 1);
        QCOMPARE(fenster->runde().punkte(1), 0);
        QTRY_COMPARE(bert->letzte("punkte").value("punkte").toInt(), 1);
        // The verdict also moves the game on by itself: with Pause=1 in the ini, question 2
        // follows without another click.
        QTRY_COMPARE(fenster->stand().fragenzähler, 2);
    }

    void alleAntwortenUndJedeRichtigeZaehlt() {
        QVERIFY(starten(handy_ini(2, freier_port()), einfache_fragen(3)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        Handyclient* bert = beitreten(QStringLiteral("Bert"));
        QVERIFY(anna && bert);
        klicken(QStringLiteral("pauseknopf"));
        QTRY_VERIFY(anna->hat("frage") && bert->hat("frage"));
        // Every answer carries the number of the question it belongs to, taken from the message
        // the phone received.
        const int frage = anna->letzte("frage").value("frage").toInt();
        const int richtig = zeile_von(richtige_nummer());
        anna->senden({{"typ", "antwort"}, {"frage", frage}, {"wahl", richtig}});
        // Until all have answered, a phone gets "angenommen" as a receipt and no verdict.
        QTRY_VERIFY(anna->hat("angenommen"));
        QTRY_COMPARE(text(QStringLiteral("handystatus")),
                     QStringLiteral("1 von 2 haben geantwortet"));
        // Die Tastatur des Spielleiters antwortet nicht für die Handys.
        antworten(richtige_nummer());
        // The counter still stands at 1, so the key press did not close the question in Bert's
        // place.
        QCOMPARE(fenster->stand().fragenzähler, 1);
        // richtig % 4 + 1 is the next row, wrapping after 4: row 2 gives 3, row 4 gives 1. The
        // result lies between 1 and 4 and differs from the right row, so it is a valid but wrong
        // answer. As the last one outstanding, it closes the question.
        bert->senden({{"typ", "antwort"}, {"frage", frage}, {"wahl", richtig % 4 + 1}});
        // Jedes Handy hat seine eigene Verbindung: Annas Urteil kann nach Berts ankommen.
        QTRY_VERIFY(anna->hat("urteil") && bert->hat("urteil"));
        QCOMPARE(anna->letzte("urteil").value("ergebnis").toString(), QStringLiteral("richtig"));
        QCOMPARE(bert->letzte("urteil").value("ergebnis").toString(), QStringLiteral("falsch"));
        QCOMPARE(anna->letzte("urteil").value("punkte").toInt(), 1);
        QCOMPARE(fenster->runde().punkte(1), 1);
        QCOMPARE(fenster->runde().punkte(2), 0);
        QTRY_COMPARE(fenster->stand().fragenzähler, 2);
        // Question numbers rise by one, which lets a phone tell the new question from the old.
        QTRY_COMPARE(anna->letzte("frage").value("frage").toInt(), frage + 1);
    }

    // Im Spiel bleiben ein kleiner QR-Code und der Code für Nachzügler, beide ganz zu sehen.
    void imSpielBleibenQrUndCodeGanzZuSehen() {
        QVERIFY(starten(handy_ini(2, freier_port()), einfache_fragen(3)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna);
        klicken(QStringLiteral("pauseknopf"));
        QTRY_VERIFY(anna->hat("frage"));
        auto* code = element<QLabel>(QStringLiteral("spielcode"));
        auto* qr = element<QrBild>(QStringLiteral("qrcode"));
        // The panel changes its layout at the start of the game, so visibility is polled before
        // anything is measured.
        QTRY_VERIFY(code->isVisible() && qr->isVisible());
        QVERIFY(!element<QWidget>(QStringLiteral("handylink"))->isVisible());
        // If the text needs more room than the label has, the code would be cut off. The failure
        // message shows both widths, needed first.
        QVERIFY2(
            code->sizeHint().width() <= code->width(),
            qPrintable(QStringLiteral("%1 > %2").arg(code->sizeHint().width()).arg(code->width())));
        QVERIFY(!code->geometry().intersects(qr->geometry()));
        // 80 pixels per side is the lower limit set here for the small QR code.
        QVERIFY(qr->width() >= 80 && qr->height() >= 80);
    }

    // Tafel, Spielerleiste und Stand stehen ganz im Fenster, ohne einander zu überdecken, und
    // ihre Texte sind ganz zu lesen: vor dem Start und bei einer Frage, in beiden Arten.
    void tafelLeisteUndStandPassenInsFenster_data() {
        // Both modes are tested in both states because the panel and the status text differ
        // between them.
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("gestartet");
        QTest::newRow("Buzzer, vor dem Start") << 1 << false;
        QTest::newRow("Buzzer, am Zug") << 1 << true;
        QTest::newRow("alle antworten, vor dem Start") << 2 << false;
        QTest::newRow("alle antworten, bei einer Frage") << 2 << true;
    }
    void tafelLeisteUndStandPassenInsFenster() {
        QFETCH(int, modus);
        QFETCH(bool, gestartet);
        QVERIFY(starten(handy_ini(modus, freier_port()), einfache_fragen(3)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna && beitreten(QStringLiteral("Bert")));
        QTRY_COMPARE(namensliste().size(), 2);
        if (gestartet) {
            klicken(QStringLiteral("pauseknopf"));
            QTRY_VERIFY(anna->hat("frage"));
            // Buzzer mode shows a player's name in the status once someone has the turn, so a
            // phone must buzz first. In mode 2 the question alone is enough.
            if (modus == 1) {
                umgebung->uhr.vorstellen(0.25); // die Spielertasten wären jetzt scharf
                QTest::qWait(300);              // und die Buzzer offen
                QTRY_VERIFY(anna->hat("offen"));
                anna->senden({{"typ", "buzz"}, {"h", anna->uhr()}});
                QTRY_COMPARE(fenster->runde().am_zug(), 1);
            }
        }
        // Measuring waits until the status has text; an empty label would fit anywhere and prove
        // nothing.
        QTRY_VERIFY(!text(QStringLiteral("handystatus")).isEmpty());
        // lagefehler() returns one text per problem found. An empty list passes, otherwise all
        // problems are joined into one failure message.
        const QStringList fehler = lagefehler(*fenster);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QStringLiteral(" | "))));
    }

    // Ab fünf Handys steht statt der vier Felder der Spielerleiste die Bestenliste da, und
    // sie bleibt es auch, wenn die nächste Frage kommt.
    void bestenlisteErsetztDieLeisteAbFuenfHandys() {
        QVERIFY(starten(handy_ini(2, freier_port()), einfache_fragen(4)));
        // The fifth name carries two traps: tags that a rich text label would interpret, and %4,
        // which a later QString::arg() call would replace if the name had already been inserted
        // into a pattern.
        const QStringList namen{QStringLiteral("Anna"), QStringLiteral("Bert"),
                                QStringLiteral("Cem"), QStringLiteral("Dora"),
                                QStringLiteral("<b>%4</b>")};
        std::vector<Handyclient*> c;
        for (const QString& name : namen.mid(0, 4))
            c.push_back(beitreten(name));
        // The pointers are checked together after the loop, since they are used unguarded further
        // down.
        QVERIFY(std::all_of(c.begin(), c.end(), [](auto* h) { return h != nullptr; }));
        auto* liste = fenster->findChild<Bestentafel*>(QStringLiteral("bestenliste"));
        QVERIFY(liste);
        QTRY_COMPARE(namensliste().size(), 4);
        // Four phones still fit into the four fields of the bar, so this is the last size without
        // the list.
        QVERIFY(liste->isHidden());
        QVERIFY(element<QWidget>(QStringLiteral("spieler1text"))->isVisible());
        c.push_back(beitreten(namen[4]));
        QVERIFY(c.back());
        QTRY_VERIFY(liste->isVisible());
        // Name and points of all four fields must go, otherwise the bar and the list would show
        // the scores twice.
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(!element<QWidget>(QStringLiteral("spieler%1text").arg(i))->isVisible());
            QVERIFY(!element<QWidget>(QStringLiteral("p%1").arg(i))->isVisible());
        }
        // Equal points share a rank: with five players at 0 every row starts with "1.", and the
        // order of joining decides the position. Rows count from 0, so row 5 lies behind the last
        // player and is empty.
        QCOMPARE(liste->zeile(0), QStringLiteral("1. ● Anna  0"));
        QCOMPARE(liste->zeile(4), QStringLiteral("1. ● <b>%4</b>  0"));
        QCOMPARE(liste->zeile(5), QString());
        QCOMPARE(element<QLabel>(QStringLiteral("bestenzeile5"))->textFormat(), Qt::PlainText);

        // Der Letzte antwortet als Einziger richtig und steht vorn.
        klicken(QStringLiteral("pauseknopf"));
        QTRY_VERIFY(std::all_of(c.begin(), c.end(), [](auto* h) { return h->hat("frage"); }));
        const int frage = c[0]->letzte("frage").value("frage").toInt();
        const int richtig = zeile_von(richtige_nummer());
        // Index 4 is the player with the awkward name; the other four send the neighbouring wrong
        // row. The new leader must therefore climb from the bottom to the top.
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i]->senden({{"typ", "antwort"},
                          {"frage", frage},
                          {"wahl", i == 4 ? richtig : richtig % 4 + 1}});
        QTRY_COMPARE(liste->zeile(0), QStringLiteral("1. ● <b>%4</b>  1"));
        // The four players left at 0 now share rank 2, again in the order of joining.
        QCOMPARE(liste->zeile(1), QStringLiteral("2. ● Anna  0"));
        // The list is checked again only after the next question has arrived, because that is the
        // moment when the bar could come back.
        QTRY_VERIFY(c[0]->letzte("frage").value("frage").toInt() == frage + 1);
        QVERIFY(liste->isVisible());
        QVERIFY(!element<QWidget>(QStringLiteral("spieler1text"))->isVisible());
    }

    // Wer mitten im Spiel beitritt, beginnt mit 0 Punkten, bekommt die laufende Frage und
    // zählt von da an mit; die Punkte der anderen bleiben.
    void nachzueglerSpieltMitNullPunkten() {
        QVERIFY(starten(handy_ini(2, freier_port()), einfache_fragen(4)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna);
        klicken(QStringLiteral("pauseknopf"));
        QTRY_VERIFY(anna->hat("frage"));
        const int erste = anna->letzte("frage").value("frage").toInt();
        // Anna is still alone, so her single answer completes the question and brings the verdict.
        anna->senden(
            {{"typ", "antwort"}, {"frage", erste}, {"wahl", zeile_von(richtige_nummer())}});
        QTRY_VERIFY(anna->hat("urteil"));
        QCOMPARE(fenster->runde().punkte(1), 1);
        QTRY_COMPARE(fenster->stand().fragenzähler, 2);
        QTRY_COMPARE(anna->letzte("frage").value("frage").toInt(), erste + 1);

        // Der Code steht auch im Spiel noch auf dem Schirm.
        QCOMPARE(text(QStringLiteral("spielcode")),
                 QStringLiteral("Code: ") + fenster->handyserver()->spielcode());
        Handyclient* bert = beitreten(QStringLiteral("Bert"));
        QVERIFY(bert);
        // The welcome has already arrived when beitreten() returns, so it can be read without
        // polling.
        QCOMPARE(bert->letzte("willkommen").value("punkte").toInt(), 0);
        // Bert gets question 2 although it was sent out before he joined; the server has to
        // deliver it again for him alone.
        QTRY_VERIFY(bert->hat("frage"));
        const QJsonObject frage = bert->letzte("frage");
        QCOMPARE(frage.value("frage").toInt(), erste + 1);
        QCOMPARE(frage.value("text").toString(), text(QStringLiteral("frage")));
        // Joining raises the number of expected answers at once: the question now waits for two
        // and not for one.
        QTRY_COMPARE(text(QStringLiteral("handystatus")),
                     QStringLiteral("0 von 2 haben geantwortet"));
        QCOMPARE(fenster->runde().punkte(2), 0);
        QCOMPARE(fenster->runde().punkte(1), 1);

        const int richtig = zeile_von(richtige_nummer());
        bert->senden({{"typ", "antwort"}, {"frage", erste + 1}, {"wahl", richtig}});
        // Waiting for the receipt fixes the order: Bert's answer is in before Anna's closes the
        // question.
        QTRY_VERIFY(bert->hat("angenommen"));
        anna->senden({{"typ", "antwort"}, {"frage", erste + 1}, {"wahl", richtig % 4 + 1}});
        QTRY_VERIFY(bert->hat("urteil"));
        QCOMPARE(bert->letzte("urteil").value("ergebnis").toString(), QStringLiteral("richtig"));
        QCOMPARE(bert->letzte("urteil").value("punkte").toInt(), 1);
        // Anna already holds a verdict from question 1, so hat("urteil") would be true straight
        // away. Polling for "falsch" waits for the new one.
        QTRY_VERIFY(anna->letzte("urteil").value("ergebnis").toString() ==
                    QStringLiteral("falsch"));
        // A wrong answer costs nothing in this mode: Anna keeps her 1 point.
        QCOMPARE(anna->letzte("urteil").value("punkte").toInt(), 1);
        QCOMPARE(fenster->runde().punkte(1), 1);
        QCOMPARE(fenster->runde().punkte(2), 1);
        QTRY_COMPARE(fenster->stand().fragenzähler, 3);
    }

    void besterHandyspielerInDieHighscore() {
        // Score=1 switches the highscore on, and a single question makes the first round also the
        // last.
        QVERIFY(starten(handy_ini(2, freier_port()) + "Score=1\r\n", einfache_fragen(1)));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        Handyclient* bert = beitreten(QStringLiteral("Bert"));
        QVERIFY(anna && bert);
        klicken(QStringLiteral("pauseknopf"));
        QTRY_VERIFY(anna->hat("frage") && bert->hat("frage"));
        const int frage = anna->letzte("frage").value("frage").toInt();
        const int richtig = zeile_von(richtige_nummer());
        anna->senden({{"typ", "antwort"}, {"frage", frage}, {"wahl", richtig % 4 + 1}});
        // Anna's answer must be in first, so that Bert's is the one that ends the game.
        QTRY_VERIFY(anna->hat("angenommen"));
        // Die letzte Antwort beendet das Spiel: Schlussbild, Highscore, Ende des Programms.
        bert->senden({{"typ", "antwort"}, {"frage", frage}, {"wahl", richtig}});
        // The condition is false on purpose: qWaitFor() then does nothing but run the event loop,
        // for up to 5 seconds, while the game finishes.
        QVERIFY(endet([&] { (void)QTest::qWaitFor([] { return false; }, 5000); }));
        const auto& m = umgebung->dialoge.meldungen;
        // Other messages may appear at the end as well, so the text is searched for in the whole
        // list and no position is assumed.
        QVERIFY(std::any_of(m.begin(), m.end(), [](const Meldung& x) {
            return x.text == QStringLiteral("Bert führt nun die Highscore an !");
        }));
        // The announcement alone is not enough: the phone player's name must also have reached the
        // settings.
        QCOMPARE(umgebung->einstellungen.lesen(QStringLiteral("Holunderhof"),
                                               QStringLiteral("Quiz"), QStringLiteral("Name"), {}),
                 QStringLiteral("Bert"));
        QTRY_VERIFY(bert->hat("ende"));
    }
};

// The tests need real widgets, so the main function has to create a full QApplication.
QTEST_MAIN(tst_handyspiel)
#include "tst_handyspiel.moc"
