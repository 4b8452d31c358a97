// Der Handy-Server über echte Verbindungen auf 127.0.0.1: Seite, Beitritt, Schutz vor Unfug und
// das Wiederkommen.
#include "handy/handyserver.h"
#include "handyclient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// The server listens on the loopback address only, so a test run cannot be reached from the
// network, and it matches the host that abrufen puts into its URLs.
const QHostAddress lokal(QHostAddress::LocalHost);
}

// Drives a real Handyserver through HTTP requests and client connections and compares what the
// clients receive with what the server reports about itself. Each test and each data row starts
// with a new server in buzzer mode, so seat numbers begin at 0 again and the brake on attempts is
// unused. Replies arrive only while events are processed, so a test has to wait with qWaitFor or a
// QTRY_ macro before it reads a message. The helpers return nullptr on failure, and callers check
// that before going on.
class tst_handyserver : public QObject {
    Q_OBJECT
    std::unique_ptr<Handyserver> server;
    // Holds pointers instead of the clients themselves: verbinden hands out raw pointers, and
    // these stay valid when the vector grows and moves its elements.
    std::vector<std::unique_ptr<Handyclient>> clients;

    // Returns only once the connection stands, or nullptr when the wait runs out. The client
    // belongs to clients in both cases, so callers must not delete it. versatz shifts the clock
    // that the client reports through uhr().
    Handyclient* verbinden(double versatz = 0) {
        clients.push_back(std::make_unique<Handyclient>(server->port(), versatz));
        Handyclient* c = clients.back().get();
        if (!QTest::qWaitFor([c] { return c->verbunden(); }))
            return nullptr;
        return c;
    }
    // Joins with the right code and waits for either outcome, so a refusal ends the wait at once
    // instead of using up the whole timeout. Refusal and timeout both give nullptr; a test that
    // needs the reason for a refusal has to send the message itself.
    Handyclient* beitreten(const QString& name, double versatz = 0) {
        Handyclient* c = verbinden(versatz);
        if (!c)
            return nullptr;
        c->senden({{"typ", "beitreten"}, {"code", server->spielcode()}, {"name", name}});
        if (!QTest::qWaitFor([c] { return c->hat("willkommen") || c->hat("abgelehnt"); }))
            return nullptr;
        return c->hat("willkommen") ? c : nullptr;
    }
    // The defaults are what abrufen returns after a timeout. Status 0 matches neither 200 nor 404,
    // so a hanging request fails the test instead of passing unnoticed.
    struct Abruf {
        int status = 0;
        QByteArray art;
        QByteArray inhalt;
        QByteArray csp;
    };
    Abruf abrufen(const QString& pfad, const QByteArray& methode = "GET") {
        QNetworkAccessManager netz;
        QNetworkRequest anfrage(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->port()) + pfad));
        // sendCustomRequest takes the method as text, so GET, POST and DELETE go the same way. The
        // reply is a child of netz and is therefore also freed on the early return below.
        QNetworkReply* antwort = netz.sendCustomRequest(anfrage, methode);
        if (!QTest::qWaitFor([antwort] { return antwort->isFinished(); }))
            return {};
        // Everything is copied out of the reply before it is deleted. A missing policy header
        // gives an empty array, which then fails the check on its content.
        Abruf a{antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                antwort->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                antwort->readAll(), antwort->rawHeader("Content-Security-Policy")};
        delete antwort;
        return a;
    }

  private slots:
    // Runs before each test and each data row. Port 0 lets the system choose a free port, so
    // parallel runs do not collide; the actual number comes from server->port().
    void init() {
        server = std::make_unique<Handyserver>(Handymodus::buzzer);
        QVERIFY2(server->starten(lokal, 0), qPrintable(server->fehlermeldung()));
    }
    void cleanup() {
        // Clients go first, so that none of them outlives the server it is connected to. This also
        // runs after a failed test.
        clients.clear();
        server.reset();
    }

    void seiteKommtAusDenRessourcen_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<QByteArray>("enthält");
        QTest::newRow("Seite") << "/" << QByteArray("text/html") << QByteArray(">Mitspielen<");
        // The query must not influence which page is found: the link with the code leads to the
        // same page as "/".
        QTest::newRow("Seite mit Code") << "/?code=ACD347" << QByteArray("text/html")
                                        << QByteArray("<label for=\"name\">Name</label>");
        QTest::newRow("Programm") << "/handy.js" << QByteArray("text/javascript")
                                  << QByteArray("textContent");
        QTest::newRow("Aussehen") << "/handy.css" << QByteArray("text/css")
                                  << QByteArray("touch-action: manipulation");
    }
    void seiteKommtAusDenRessourcen() {
        QFETCH(QString, pfad);
        QFETCH(QByteArray, art);
        QFETCH(QByteArray, enthält);
        const Abruf a = abrufen(pfad);
        QCOMPARE(a.status, 200);
        // Only the beginning is compared, because a charset may follow the media type.
        QVERIFY2(a.art.startsWith(art), a.art.constData());
        QVERIFY(a.inhalt.contains(enthält));
        // Die Seite darf nirgends sonst etwas laden.
        QVERIFY(a.csp.contains("default-src 'none'"));
    }

    void allesAndereIstNichtDa_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QByteArray>("methode");
        QTest::newRow("Datei der Platte") << "/etc/passwd" << QByteArray("GET");
        QTest::newRow("hinaufgestiegen") << "/../../../../etc/passwd" << QByteArray("GET");
        QTest::newRow("kodiert hinaufgestiegen")
            << "/%2e%2e/%2e%2e/etc/passwd" << QByteArray("GET");
        // ":/handy/index.html" has the form of a Qt resource path. The requested path must not be
        // passed on as such a name, even though the page itself comes from the resources.
        QTest::newRow("Ressourcenpfad") << "/:/handy/index.html" << QByteArray("GET");
        QTest::newRow("index.html") << "/index.html" << QByteArray("GET");
        QTest::newRow("Quelltext daneben") << "/handyserver.cpp" << QByteArray("GET");
        QTest::newRow("Programm mit Schrägstrich") << "/handy.js/" << QByteArray("GET");
        QTest::newRow("Verbindung ohne WebSocket") << "/verbindung" << QByteArray("GET");
        QTest::newRow("favicon") << "/favicon.ico" << QByteArray("GET");
        // The path exists, only the method is wrong. The answer is still 404, the same as for an
        // unknown path.
        QTest::newRow("Schreiben") << "/" << QByteArray("POST");
        QTest::newRow("Löschen") << "/handy.js" << QByteArray("DELETE");
    }
    void allesAndereIstNichtDa() {
        QFETCH(QString, pfad);
        QFETCH(QByteArray, methode);
        const Abruf a = abrufen(pfad, methode);
        QCOMPARE(a.status, 404);
        // The status alone would not notice a file that is delivered in the body of an error
        // answer; "root:" is typical of /etc/passwd.
        QVERIFY(!a.inhalt.contains("root:"));
    }

    void beitretenGibtPlatzUndMarke() {
        // The spy has to exist before the join, since it records only signals emitted after its
        // creation.
        QSignalSpy geändert(server.get(), &Handyserver::spielerGeaendert);
        Handyclient* anna = beitreten(QStringLiteral("  Anna "));
        QVERIFY(anna);
        const QJsonObject w = anna->letzte("willkommen");
        // The reply carries the cleaned name, not the one sent, so the phone shows the same name
        // as the server's list.
        QCOMPARE(w.value("name").toString(), QStringLiteral("Anna"));
        QCOMPARE(w.value("punkte").toInt(), 0);
        QCOMPARE(w.value("marke").toString().size(), 32);
        // At least one signal, not exactly one: a join may report more than one change.
        QVERIFY(geändert.count() >= 1);
        QCOMPARE(server->anzahl_spieler(), 1);
        QCOMPARE(server->spieler().front().name, QStringLiteral("Anna"));
        QVERIFY(server->spieler().front().verbunden);
        QVERIFY(server->link().startsWith(QStringLiteral("http://127.0.0.1:")));
        QVERIFY(server->link_mit_code().endsWith(QStringLiteral("/?code=") + server->spielcode()));
    }

    void beitrittsfehler_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("falscher Code") << "XXXXXX"
                                       << "Ben"
                                       << "Der Spielcode stimmt nicht.";
        QTest::newRow("kein Code") << ""
                                   << "Ben"
                                   << "Der Spielcode stimmt nicht.";
        // "*" stands for the right code. A row cannot contain it, because Qt Test calls the _data
        // function before init, when there is no server yet.
        QTest::newRow("Name vergeben") << "*"
                                       << "ANNA"
                                       << "hat schon jemand";
        // Blanks around a direction mark: after cleaning nothing remains, so this counts as an
        // empty name.
        QTest::newRow("Name leer") << "*"
                                   << " \u200f "
                                   << "Bitte einen Namen eingeben.";
        QTest::newRow("Name zu lang") << "*"
                                      << "abcdefghijklmnopq"
                                      << "zu lang";
    }
    void beitrittsfehler() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        // Anna takes the first seat. This gives "ANNA" something to clash with, and the count of 1
        // below shows that the refused player got no seat.
        QVERIFY(beitreten(QStringLiteral("Anna")));
        Handyclient* ben = verbinden();
        QVERIFY(ben);
        ben->senden({{"typ", "beitreten"},
                     {"code", code == u"*" ? server->spielcode() : code},
                     {"name", name}});
        QTRY_VERIFY(ben->hat("abgelehnt"));
        QVERIFY2(ben->letzte("abgelehnt").value("grund").toString().contains(meldung),
                 qPrintable(ben->letzte("abgelehnt").value("grund").toString()));
        QCOMPARE(server->anzahl_spieler(), 1);
        // Die Verbindung bleibt, ein zweiter Versuch mit richtigen Angaben gelingt.
        ben->senden(
            {{"typ", "beitreten"}, {"code", server->spielcode().toLower()}, {"name", "Ben"}});
        QTRY_VERIFY(ben->hat("willkommen"));
        QCOMPARE(server->anzahl_spieler(), 2);
    }

    void zehnVersucheJeMinuteUndAdresse() {
        Handyclient* rater = verbinden();
        QVERIFY(rater);
        for (int i = 0; i < 10; ++i)
            rater->senden(
                {{"typ", "beitreten"}, {"code", "AAAAA" + QString::number(i)}, {"name", "R"}});
        // Wait for all ten answers before going on, so that the ten attempts are booked when the
        // second connection makes the eleventh.
        QTRY_COMPARE(rater->empfangen.size(), 10);
        // Auch über eine neue Verbindung und mit dem richtigen Code: erst in einer Minute.
        Handyclient* zweiter = verbinden();
        QVERIFY(zweiter);
        // Both connections come from the same address. The attempt is refused although code and
        // name are right, so the brake counts by address and acts regardless of the code.
        zweiter->senden({{"typ", "beitreten"}, {"code", server->spielcode()}, {"name", "R"}});
        QTRY_VERIFY(zweiter->hat("abgelehnt"));
        QCOMPARE(zweiter->letzte("abgelehnt").value("grund").toString(),
                 QStringLiteral("Zu viele Versuche. Bitte in einer Minute noch einmal."));
        QCOMPARE(server->anzahl_spieler(), 0);
    }

    void unfugSchliesstNurDieseVerbindung_data() {
        QTest::addColumn<QList<QByteArray>>("nachrichten");
        const QByteArray buzz = R"({"typ":"buzz","h":1})";
        // The 1100 letters alone exceed 1024 bytes. The message is otherwise well-formed JSON, so
        // its size is the reason for closing.
        QTest::newRow("über 1 KiB") << QList<QByteArray>{
            "{\"typ\":\"beitreten\",\"code\":\"A\",\"name\":\"" + QByteArray(1100, 'x') + "\"}"};
        // Each of these messages is well-formed; it is 30 of them in one burst that closes the
        // connection.
        QTest::newRow("Flut") << QList<QByteArray>(30, buzz);
        QTest::newRow("kein JSON") << QList<QByteArray>{"<html>"};
        // A known type with an answer outside 1 to 4 closes the connection, whereas an unknown
        // type is merely passed over, as unbekannteNachrichtWirdUebergangen shows.
        QTest::newRow("Felder falsch")
            << QList<QByteArray>{R"({"typ":"antwort","frage":1,"wahl":9})"};
    }
    void unfugSchliesstNurDieseVerbindung() {
        QFETCH(QList<QByteArray>, nachrichten);
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        Handyclient* störer = beitreten(QStringLiteral("Störer"));
        QVERIFY(anna && störer);
        störer->pongs = false;
        for (const QByteArray& n : nachrichten)
            störer->roh(n);
        QTRY_VERIFY(störer->getrennt);
        // Die anderen spielen weiter.
        server->frage_zeigen(
            1, QStringLiteral("Wie weiter?"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        QTRY_VERIFY(anna->hat("frage"));
        QVERIFY(anna->verbunden());
        QCOMPARE(server->anzahl_spieler(), 2); // der Platz des Störers bleibt für sein Wiederkommen
    }

    void unbekannteNachrichtWirdUebergangen() {
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna);
        anna->roh(R"({"typ":"herz","für":"Ben"})");
        server->warten_zeigen(QStringLiteral("Gleich"));
        // A later message still arrives, so the unknown type did not cost Anna her connection.
        QTRY_VERIFY(anna->hat("warten"));
        QVERIFY(anna->verbunden());
    }

    void wiederkommenMitMarkeBringtNamenPunkteUndFrage() {
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna);
        const QString marke = anna->letzte("willkommen").value("marke").toString();
        // Anna joined first and therefore has seat 0. The points are set after her welcome, so the
        // 3 checked below can only come from the state kept by the server.
        server->punkte_setzen(0, 3);
        server->frage_zeigen(5, QStringLiteral("Hauptstadt?"),
                             {QStringLiteral("Rom"), QStringLiteral("Bern"), QStringLiteral("Oslo"),
                              QStringLiteral("Wien")});
        QTRY_VERIFY(anna->hat("frage"));
        // Neu geladen, während die alte Verbindung noch nicht gemerkt hat, dass sie tot ist.
        Handyclient* wieder = verbinden();
        QVERIFY(wieder);
        wieder->senden({{"typ", "wiederkommen"}, {"marke", marke}});
        // Waiting for the question is enough only because the welcome is sent before it on the
        // same connection; the checks below read both without another wait.
        QTRY_VERIFY(wieder->hat("frage"));
        QCOMPARE(wieder->letzte("willkommen").value("name").toString(), QStringLiteral("Anna"));
        QCOMPARE(wieder->letzte("willkommen").value("punkte").toInt(), 3);
        QCOMPARE(wieder->letzte("frage").value("frage").toInt(), 5);
        QCOMPARE(wieder->letzte("frage").value("text").toString(), QStringLiteral("Hauptstadt?"));
        // The mark moves the seat to the new connection and the server closes the old one. The
        // count stays at 1, so coming back does not create a second player.
        QTRY_VERIFY(anna->getrennt);
        QCOMPARE(server->anzahl_spieler(), 1);
        QVERIFY(server->spieler().front().verbunden);
    }

    void fremdeMarkeIstUnbekannt() {
        Handyclient* c = verbinden();
        QVERIFY(c);
        // Has the right form, 32 hexadecimal digits, but belongs to no seat. The answer is
        // "unbekannt" and not "abgelehnt", so the client can tell a dead mark from a refused join.
        c->senden({{"typ", "wiederkommen"}, {"marke", QString(32, u'a')}});
        QTRY_VERIFY(c->hat("unbekannt"));
        QVERIFY(!c->hat("willkommen"));
    }

    void entfernterSpielerKommtNichtWieder() {
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        QVERIFY(anna);
        const QString marke = anna->letzte("willkommen").value("marke").toString();
        server->entfernen(0);
        // The message has to arrive before the connection closes, otherwise the phone would see
        // only a lost connection and not that the player was removed.
        QTRY_VERIFY(anna->hat("entfernt"));
        QTRY_VERIFY(anna->getrennt);
        QCOMPARE(server->anzahl_spieler(), 0);
        Handyclient* wieder = verbinden();
        QVERIFY(wieder);
        wieder->senden({{"typ", "wiederkommen"}, {"marke", marke}});
        // Removal also invalidates the mark, so the player cannot get the old seat back with it.
        QTRY_VERIFY(wieder->hat("unbekannt"));
    }

    void gesperrtesSpiel() {
        server->sperren(true);
        Handyclient* c = verbinden();
        QVERIFY(c);
        // Code and name are valid, so the lock is the only reason left for a refusal.
        c->senden({{"typ", "beitreten"}, {"code", server->spielcode()}, {"name", "Spät"}});
        QTRY_VERIFY(c->hat("abgelehnt"));
        QVERIFY(
            c->letzte("abgelehnt").value("grund").toString().contains(QStringLiteral("gesperrt")));
    }

    void buzzerGehenAufUndNurWerDranIstAntwortet() {
        // The two phone clocks are 12 seconds apart, and each buzz carries the time of its own
        // clock in "h". The server has to convert these times before it can judge or order the
        // presses.
        Handyclient* anna = beitreten(QStringLiteral("Anna"), 5000);
        Handyclient* ben = beitreten(QStringLiteral("Ben"), -7000);
        QVERIFY(anna && ben);
        QSignalSpy reihenfolge(server.get(), &Handyserver::buzzReihenfolge);
        QSignalSpy antworten(server.get(), &Handyserver::antwortEingegangen);
        server->frage_zeigen(
            1, QStringLiteral("?"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        // Zu früh: Anna wird gesperrt.
        anna->senden({{"typ", "buzz"}, {"h", anna->uhr()}});
        QTRY_VERIFY(anna->hat("gesperrt"));
        server->buzzer_öffnen();
        QTRY_VERIFY(ben->hat("offen"));
        // The question must not give away the solution to the phones; "richtig" is sent with the
        // verdict at the end.
        QVERIFY(!ben->letzte("frage").contains("richtig"));
        // Ben has to press after the opening, or he would be locked as too early himself. The
        // pause must also stay well below one second, because Anna's second press is meant to fall
        // within her lock.
        QTest::qWait(200);
        ben->senden({{"typ", "buzz"}, {"h", ben->uhr()}});
        anna->senden({{"typ", "buzz"}, {"h", anna->uhr()}}); // noch gesperrt
        QTRY_COMPARE(reihenfolge.count(), 1);
        QCOMPARE(server->buzzreihenfolge().size(), 1u);
        // Seat 1 is Ben, who joined second. Anna's press is absent from the order instead of
        // standing behind his.
        QCOMPARE(server->buzzreihenfolge().front().spieler, 1);
        server->zug_geben(1);
        QTRY_VERIFY(anna->hat("zug"));
        QCOMPARE(anna->letzte("zug").value("name").toString(), QStringLiteral("Ben"));
        QCOMPARE(anna->letzte("zug").value("du").toBool(), false);
        // Anna answers although it is Ben's turn. The signal count of 1 and seat 1 as its first
        // argument show that only his answer was passed on.
        anna->senden({{"typ", "antwort"}, {"frage", 1}, {"wahl", 2}});
        ben->senden({{"typ", "antwort"}, {"frage", 1}, {"wahl", 3}});
        QTRY_COMPARE(antworten.count(), 1);
        QCOMPARE(antworten.front().at(0).toInt(), 1);
        // Argument 2 is the chosen answer, here Ben's 3.
        QCOMPARE(antworten.front().at(2).toInt(), 3);
        // Answer 2 is the right one; the entry gives seat 1 a score of -1 and the result "falsch".
        // The checks below find these same values in Ben's message.
        server->urteil_senden(2, {{1, -1, QStringLiteral("falsch")}});
        QTRY_VERIFY(ben->hat("urteil"));
        QCOMPARE(ben->letzte("urteil").value("ergebnis").toString(), QStringLiteral("falsch"));
        QCOMPARE(ben->letzte("urteil").value("punkte").toInt(), -1);
        QCOMPARE(ben->letzte("urteil").value("richtig").toInt(), 2);
    }

    void alleAntwortenJeSpielerEinmal() {
        // Replaces the server from init. This must come before the first join, because clients
        // connect to the port of the current server.
        server = std::make_unique<Handyserver>(Handymodus::alle);
        QVERIFY(server->starten(lokal, 0));
        Handyclient* anna = beitreten(QStringLiteral("Anna"));
        Handyclient* ben = beitreten(QStringLiteral("Ben"));
        QVERIFY(anna && ben);
        QSignalSpy antworten(server.get(), &Handyserver::antwortEingegangen);
        server->frage_zeigen(
            4, QStringLiteral("?"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        QTRY_VERIFY(anna->hat("frage") && ben->hat("frage"));
        anna->senden({{"typ", "antwort"}, {"frage", 4}, {"wahl", 2}});
        // The second choice comes too late: the first answer stands, so the distribution shows
        // nothing for answer 1.
        anna->senden({{"typ", "antwort"}, {"frage", 4}, {"wahl", 1}});
        // An answer to question 3 while 4 is being shown is dropped and does not use up Ben's
        // turn; his next message still counts.
        ben->senden({{"typ", "antwort"}, {"frage", 3}, {"wahl", 1}}); // alte Frage
        ben->senden({{"typ", "antwort"}, {"frage", 4}, {"wahl", 2}});
        QTRY_VERIFY(ben->hat("angenommen"));
        QTRY_VERIFY(anna->hat("angenommen"));
        QCOMPARE(antworten.count(), 2);
        QCOMPARE(server->anzahl_antworten(), 2);
        // Index 0 belongs to answer 1, so two votes for answer 2 give {0, 2, 0, 0}.
        QCOMPARE(server->antwortverteilung(), (std::array<int, 4>{0, 2, 0, 0}));
    }

    void belegterPortWirdGenannt() {
        Handyserver zweiter(Handymodus::buzzer);
        // The port of the running server is certain to be taken, so no fixed number is needed to
        // provoke the failure.
        QVERIFY(!zweiter.starten(lokal, server->port()));
        QVERIFY(zweiter.fehlermeldung().contains(QString::number(server->port())));
        QVERIFY(zweiter.fehlermeldung().contains(QStringLiteral("belegt")));
        QVERIFY(!zweiter.läuft());
        // The failed start must not disturb the server that already holds the port.
        QVERIFY(server->läuft());
    }
};

// Sockets and timers need an event loop and thus an application object, but no window system.
QTEST_GUILESS_MAIN(tst_handyserver)
#include "tst_handyserver.moc"
