/*
 * Serves the phone page over HTTP and runs the game with the phones over WebSockets. Each socket
 * gets a Verbindung, which takes part only once beitreten() or wiederkommen() has bound it to a
 * seat. Incoming text passes through the connection's reader to nachricht(), which hands it to the
 * clock sync, the buzzer round or the answer collection; results leave as signals. The game drives
 * the other direction with frage_zeigen(), buzzer_öffnen(), zug_geben() and urteil_senden(). These
 * also record the current state, from which stand_senden() brings a phone up to date that arrives
 * in the middle.
 */
#include "handyserver.h"

#include "nachrichtenleser.h"
#include "spielcode.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QWebSocket>
#include <limits>

// Lives as long as its socket stays connected. The seat and its points are kept in m_plätze, so
// they survive a lost connection.
struct Handyserver::Verbindung {
    QWebSocket* socket = nullptr;
    QString adresse;
    Nachrichtenleser leser;
    Uhrabgleich uhr;
    // Negative until a seat is bound, and again once the seat is taken away; such a connection
    // gets no game messages.
    int platz = -1;
    int pings = 0;
    // So far back that the first ping is due at once.
    double letzter_ping = -1e12;
    // Set as soon as closing begins: from then on nothing is sent and incoming messages are
    // dropped, even though the entry exists until the socket reports the disconnect.
    bool geschlossen = false;
};

namespace {
// Die Seite schickt alles selbst mit; sie darf nur mit ihrem eigenen Server reden.
QHttpServerResponse ressource(const QString& pfad, const QByteArray& art) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
    return QHttpServerResponse(art, datei.readAll());
}
} // namespace

Handyserver::Handyserver(Handymodus modus, QObject* eltern)
    : QObject(eltern), m_modus(modus), m_zufall(QRandomGenerator::system()->generate()) {
    // The zero point of every server time in this class, so it must run before the first
    // jetzt_ms().
    m_uhr.start();
    m_spielcode = spielcode_erzeugen(*QRandomGenerator::system());

    using Methode = QHttpServerRequest::Method;
    m_http.route("/", Methode::Get,
                 [] { return ressource(u":/handy/index.html"_qs, "text/html; charset=utf-8"); });
    m_http.route("/handy.js", Methode::Get, [] {
        return ressource(u":/handy/handy.js"_qs, "text/javascript; charset=utf-8");
    });
    m_http.route("/handy.css", Methode::Get,
                 [] { return ressource(u":/handy/handy.css"_qs, "text/css; charset=utf-8"); });
    // Die Übergabe an WebSocket geschieht nur, wenn diese Regel passt und nichts schreibt; ein
    // gewöhnlicher Abruf der Adresse bekommt 404 wie jede andere.
    m_http.route("/verbindung", Methode::Get,
                 [](const QHttpServerRequest& anfrage, QHttpServerResponder&& antwort) {
                     // Writing nothing leaves the request open for the upgrade; any answer here
                     // would end it.
                     if (!anfrage.value("Upgrade").toLower().contains("websocket"))
                         antwort.write(QHttpServerResponder::StatusCode::NotFound);
                 });
    m_http.afterRequest([](QHttpServerResponse&& r) {
        r.setHeader("Content-Security-Policy",
                    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; "
                    "img-src 'self' data:; base-uri 'none'; form-action 'none'; "
                    "frame-ancestors 'none'");
        r.setHeader("X-Content-Type-Options", "nosniff");
        // The link can carry the game code in its query, and this keeps it out of the Referer
        // header.
        r.setHeader("Referrer-Policy", "no-referrer");
        // After a reload the phone fetches the page anew instead of using a stored copy.
        r.setHeader("Cache-Control", "no-store");
        return std::move(r);
    });
    connect(&m_http, &QAbstractHttpServer::newWebSocketConnection, this,
            &Handyserver::neue_verbindungen);

    // The timer ticks at the fast rate throughout; pingen() decides for each connection whether it
    // is due.
    m_ping.setInterval(int(Uhrabgleich::schnell_ms));
    connect(&m_ping, &QTimer::timeout, this, &Handyserver::pingen);
    m_entscheidung.setSingleShot(true);
    // The default timer type may be off by 5 percent, too coarse for a window of a few dozen
    // milliseconds.
    m_entscheidung.setTimerType(Qt::PreciseTimer);
    connect(&m_entscheidung, &QTimer::timeout, this, &Handyserver::entscheiden);
}

Handyserver::~Handyserver() {
    // Done while the members still exist: the sockets are children of this object and would
    // otherwise go only after m_verbindungen.
    anhalten();
}

bool Handyserver::starten(const QHostAddress& adresse, quint16 port) {
    // Starting again first ends the running server and its connections, so after a failure nothing
    // is listening.
    anhalten();
    auto* lauscher = new QTcpServer(this);
    if (!lauscher->listen(adresse, port)) {
        if (lauscher->serverError() == QAbstractSocket::AddressInUseError)
            m_fehler = tr("Der Port %1 ist schon belegt. Die Handys können nicht "
                          "mitspielen; gespielt wird mit der Tastatur.")
                           .arg(port);
        else
            m_fehler = tr("Auf %1, Port %2, kann das Spiel nicht auf Handys warten "
                          "(%3). Gespielt wird mit der Tastatur.")
                           .arg(adresse.toString())
                           .arg(port)
                           .arg(lauscher->errorString());
        delete lauscher;
        return false;
    }
    m_adresse = adresse;
    // Asked from the listener, not copied from the parameter: with port 0 the system picks one,
    // and link() needs the real number.
    m_port = lauscher->serverPort();
    m_fehler.clear();
    // From here on m_http.servers() lists the listener, which is where anhalten() and läuft() look
    // for it.
    m_http.bind(lauscher);
    m_ping.start();
    return true;
}

void Handyserver::anhalten() {
    m_ping.stop();
    m_entscheidung.stop();
    for (auto& v : m_verbindungen) {
        // Must come before abort(): that reports the disconnect, and the handler would erase the
        // entry from m_verbindungen in the middle of this loop.
        v->socket->disconnect(this);
        v->socket->abort();
        v->socket->deleteLater();
    }
    m_verbindungen.clear();
    for (QTcpServer* lauscher : m_http.servers()) {
        lauscher->close();
        lauscher->deleteLater();
    }
}

// A listener closed by anhalten() remains in the list until the event loop deletes it, so its mere
// presence says nothing.
bool Handyserver::läuft() const {
    for (QTcpServer* lauscher : m_http.servers())
        if (lauscher->isListening())
            return true;
    return false;
}

QString Handyserver::link() const {
    return QStringLiteral("http://%1:%2/").arg(m_adresse.toString()).arg(m_port);
}

QString Handyserver::link_mit_code() const {
    return link() + QStringLiteral("?code=") + m_spielcode;
}

double Handyserver::jetzt_ms() const {
    return double(m_uhr.nsecsElapsed()) / 1e6;
}

void Handyserver::neue_verbindungen() {
    while (m_http.hasPendingWebSocketConnections()) {
        // release() gives up the smart pointer's ownership; the socket belongs to this object from
        // the next line on and is removed with deleteLater().
        QWebSocket* socket = m_http.nextPendingWebSocketConnection().release();
        socket->setParent(this);
        if (int(m_verbindungen.size()) >= höchstens_verbindungen) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The socket itself refuses larger messages, before they reach the reader.
        socket->setMaxAllowedIncomingFrameSize(Nachrichtenleser::höchstgröße);
        socket->setMaxAllowedIncomingMessageSize(Nachrichtenleser::höchstgröße);
        auto v = std::make_unique<Verbindung>();
        v->socket = socket;
        v->adresse = socket->peerAddress().toString();
        // The handlers keep this bare pointer. It holds when m_verbindungen grows, because the
        // vector moves only the unique_ptr, not the Verbindung.
        Verbindung* roh = v.get();
        m_verbindungen.push_back(std::move(v));
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, roh](const QString& text) { nachricht(roh, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, roh] { schließen(roh, QStringLiteral("Binärnachricht")); });
        connect(socket, &QWebSocket::disconnected, this, [this, roh] {
            // Copied first, since erase_if frees roh. The signal waits until after the erasing, so
            // that a listener calling spieler() already sees the seat as disconnected.
            const int platz = roh->platz;
            // Was noch im Puffer des Sockets steht, erreicht die abgeräumte Verbindung nicht.
            roh->socket->disconnect(this);
            roh->socket->deleteLater();
            std::erase_if(m_verbindungen, [roh](const auto& v) { return v.get() == roh; });
            if (platz >= 0)
                emit spielerGeaendert();
        });
    }
}

void Handyserver::schließen(Verbindung* v, const QString& grund) {
    if (v->geschlossen)
        return;
    // Set before close(), so that a second call, or a message still arriving, finds the connection
    // finished.
    v->geschlossen = true;
    // close() kann die Verbindung sofort trennen und v damit abräumen: danach nur noch über
    // den Socket selbst, dessen Löschen der Zeitgeber mitbekommt.
    QWebSocket* socket = v->socket;
    // Antwortet das Handy nicht auf das Schließen, ist die Verbindung trotzdem bald weg.
    QTimer::singleShot(1000, socket, &QWebSocket::abort);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, grund);
}

void Handyserver::senden(Verbindung* v, const QJsonObject& o) {
    if (!v->geschlossen)
        v->socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

void Handyserver::allen_senden(const QJsonObject& o) {
    // Serialised once for everyone; messages that differ from phone to phone go through senden()
    // instead.
    const QString text = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    for (const auto& v : m_verbindungen)
        if (v->platz >= 0 && !v->geschlossen)
            v->socket->sendTextMessage(text);
}

Handyserver::Verbindung* Handyserver::verbindung_zum_platz(int platz) const {
    // At most one open connection holds a seat, as platz_binden() sees to, so the first match is
    // enough.
    for (const auto& v : m_verbindungen)
        if (v->platz == platz && !v->geschlossen)
            return v.get();
    return nullptr;
}

void Handyserver::nachricht(Verbindung* v, const QString& text) {
    if (v->geschlossen)
        return;
    // Taken before the parsing, so that its duration counts neither in the clock sync nor in the
    // press time.
    const double ankunft = jetzt_ms();
    const Leseergebnis e = v->leser.lesen(text.toUtf8(), qint64(ankunft));
    if (e.urteil == Leseergebnis::Urteil::schließen) {
        schließen(v, e.grund);
        return;
    }
    if (e.urteil == Leseergebnis::Urteil::übergehen)
        return;
    const Handynachricht& n = e.nachricht;
    using Art = Handynachricht::Art;
    switch (n.art) {
    case Art::beitreten:
        beitreten(v, n.code, n.name);
        break;
    case Art::wiederkommen:
        wiederkommen(v, n.marke);
        break;
    case Art::pong:
        // The send time comes back in the pong, so no list of outstanding pings is needed.
        v->uhr.probe(n.server_ms, n.empfangen_ms, n.handy_ms, ankunft);
        break;
    case Art::buzz:
        buzz(v, n.handy_ms, ankunft);
        break;
    case Art::antwort:
        antwort(v, n.frage, n.wahl);
        break;
    }
}

void Handyserver::beitreten(Verbindung* v, const QString& code, const QString& name) {
    if (v->platz >= 0)
        return;
    const auto ablehnen = [this, v](const QString& grund) {
        senden(v, {{"typ", "abgelehnt"}, {"grund", grund}});
    };
    // Comes before the code check, so every guess uses up an attempt. A correct code is refused as
    // well while the address is over its limit.
    if (!m_bremse.versuch(v->adresse, qint64(jetzt_ms()))) {
        ablehnen(QStringLiteral("Zu viele Versuche. Bitte in einer Minute noch einmal."));
        return;
    }
    if (!spielcode_passt(code, m_spielcode)) {
        ablehnen(QStringLiteral("Der Spielcode stimmt nicht."));
        return;
    }
    const Platznahme p = m_plätze.platz_nehmen(name);
    if (!p.angenommen()) {
        ablehnen(p.fehler);
        return;
    }
    platz_binden(v, p.nummer);
}

void Handyserver::wiederkommen(Verbindung* v, const QString& marke) {
    if (v->platz >= 0)
        return;
    // A known marke is enough to return to the seat: neither the game code nor the brake is asked.
    const Platz* p = m_plätze.platz_zur_marke(marke);
    if (!p) {
        // Auch Raten von Marken zählt als Beitrittsversuch.
        m_bremse.versuch(v->adresse, qint64(jetzt_ms()));
        senden(v, {{"typ", "unbekannt"}});
        return;
    }
    platz_binden(v, p->nummer);
}

void Handyserver::platz_binden(Verbindung* v, int platz) {
    // Ein Platz, ein Handy: die alte Verbindung (etwa vor dem Neuladen) geht.
    if (Verbindung* alt = verbindung_zum_platz(platz)) {
        // Without a seat the old connection's disconnect raises no spielerGeaendert, and its
        // closing can't be mistaken for the player leaving.
        alt->platz = -1;
        schließen(alt, QStringLiteral("anderswo wiedergekommen"));
    }
    v->platz = platz;
    stand_senden(v);
    // Starts the fast series afresh. The pingen() below then reaches this connection immediately,
    // the others only if they are due anyway.
    v->pings = 0;
    v->letzter_ping = -1e12;
    pingen();
    emit spielerGeaendert();
}

QJsonObject Handyserver::zug_nachricht(int platz) const {
    return {{"typ", "zug"}, {"name", name(m_zug)}, {"du", m_zug == platz}};
}

// Replays the state in the order in which a phone would have seen it: welcome, then waiting text
// or question, then verdict, turn or open buzzer. Needs a bound seat.
void Handyserver::stand_senden(Verbindung* v) {
    const Platz* p = m_plätze.platz(v->platz);
    senden(v, {{"typ", "willkommen"},
               {"name", p->name},
               {"marke", p->marke},
               {"punkte", p->punkte},
               {"modus", m_modus == Handymodus::buzzer ? "buzzer" : "alle"}});
    if (m_frage.isEmpty()) {
        senden(v, {{"typ", "warten"}, {"text", m_warten}});
        return;
    }
    QJsonObject frage = m_frage;
    // 0 stands for no answer yet, so the field is present only if this player has already chosen.
    if (const int wahl = m_antworten.wahl(v->platz))
        frage.insert("gewählt", wahl);
    senden(v, frage);
    if (!m_urteil.isEmpty()) {
        QJsonObject urteil = m_urteil;
        // A player without an entry in the last verdicts gets the verdict without a result of
        // their own, but with their points.
        for (const Handyurteil& u : m_letzte_urteile)
            if (u.platz == v->platz)
                urteil.insert("ergebnis", u.ergebnis);
        urteil.insert("punkte", p->punkte);
        senden(v, urteil);
        return;
    }
    if (m_zug >= 0)
        senden(v, zug_nachricht(v->platz));
    else if (m_buzzer_offen && !m_buzzer.entschieden())
        senden(v, {{"typ", "offen"}, {"in", 0}});
}

void Handyserver::pingen() {
    const double jetzt = jetzt_ms();
    for (const auto& v : m_verbindungen) {
        if (v->platz < 0 || v->geschlossen)
            continue;
        // Sixteen pings 250 ms apart take about four seconds; after that only about every eighth
        // tick sends one.
        const double abstand = v->pings < Uhrabgleich::schnelle_pings ? Uhrabgleich::schnell_ms
                                                                      : Uhrabgleich::später_ms;
        // The 1 ms allows for a timer that fires early: after 249.4 ms the ping still goes out,
        // instead of waiting for the next tick at about 500.
        if (jetzt - v->letzter_ping + 1 < abstand)
            continue;
        v->letzter_ping = jetzt;
        ++v->pings;
        senden(v.get(), {{"typ", "ping"}, {"s", jetzt}});
    }
}

void Handyserver::buzz(Verbindung* v, double handy_ms, double ankunft_ms) {
    if (v->platz < 0 || m_modus != Handymodus::buzzer)
        return;
    using Annahme = Buzzerrunde::Annahme;
    const Annahme a = m_buzzer.drücken(v->platz, handy_ms, v->uhr, ankunft_ms);
    if (a == Annahme::zu_früh) {
        senden(v, {{"typ", "gesperrt"}, {"ms", Buzzerrunde::sperre_ms}});
        return;
    }
    // Locked, repeated and closed presses get no reply; only a press that is too early is told
    // about its lock.
    if (a != Annahme::gezählt)
        return;
    senden(v, {{"typ", "gedrückt"}});
    // The press was sorted into an order already announced, so listeners must read reihenfolge()
    // again.
    if (m_buzzer.entschieden()) {
        emit buzzReihenfolge();
        return;
    }
    // Only the first press of a round starts the timer. If it arrives at 1000 with a window of
    // 110, the timer runs 110 ms; fractions are rounded up so that it doesn't end before the
    // window.
    if (const auto um = m_buzzer.entscheidung_um(); um && !m_entscheidung.isActive())
        m_entscheidung.start(std::max(0, int(std::ceil(*um - ankunft_ms))));
}

void Handyserver::entscheiden() {
    const auto um = m_buzzer.entscheidung_um();
    // Empty if the round was closed or already decided in the meantime.
    if (!um)
        return;
    // Der Zeitgeber kann eine Spur zu früh feuern.
    if (!m_buzzer.entscheiden(std::max(jetzt_ms(), *um)))
        return;
    emit buzzReihenfolge();
}

void Handyserver::antwort(Verbindung* v, int frage, int wahl) {
    // Answers count only between the question and its verdict.
    if (v->platz < 0 || m_frage.isEmpty() || !m_urteil.isEmpty())
        return;
    // With buzzers only the player whose turn it is may answer. If the turn passes on, the next
    // one can still answer, because m_antworten keeps one choice per player.
    if (m_modus == Handymodus::buzzer && v->platz != m_zug)
        return;
    if (!m_antworten.annehmen(v->platz, frage, wahl))
        return;
    senden(v, {{"typ", "angenommen"}, {"frage", frage}, {"wahl", wahl}});
    emit antwortEingegangen(v->platz, frage, wahl);
}

std::vector<Handyspieler> Handyserver::spieler() const {
    std::vector<Handyspieler> liste;
    for (const Platz* p : m_plätze.aktive())
        liste.push_back(
            {p->nummer, p->name, p->punkte, verbindung_zum_platz(p->nummer) != nullptr});
    return liste;
}

QString Handyserver::name(int platz) const {
    const Platz* p = m_plätze.platz(platz);
    // Empty for an unknown seat, for example when m_zug is -1.
    return p ? p->name : QString();
}

void Handyserver::entfernen(int platz) {
    if (!m_plätze.entfernen(platz))
        return;
    if (Verbindung* v = verbindung_zum_platz(platz)) {
        // The message has to go out before schließen(), after which senden() stays silent.
        // Clearing the seat keeps the disconnect from raising spielerGeaendert a second time.
        senden(v, {{"typ", "entfernt"}});
        v->platz = -1;
        schließen(v, QStringLiteral("entfernt"));
    }
    emit spielerGeaendert();
}

void Handyserver::sperren(bool gesperrt) {
    m_plätze.sperren(gesperrt);
    emit spielerGeaendert();
}

void Handyserver::punkte_setzen(int platz, int punkte) {
    Platz* p = m_plätze.platz(platz);
    if (!p || p->entfernt)
        return;
    // Stored even if the player is not connected; stand_senden() delivers the points on return.
    p->punkte = punkte;
    if (Verbindung* v = verbindung_zum_platz(platz))
        senden(v, {{"typ", "punkte"}, {"punkte", punkte}});
}

void Handyserver::warten_zeigen(const QString& text) {
    // Kept for phones that join later. The empty m_frage makes stand_senden() choose this text and
    // antwort() refuse answers.
    m_warten = text;
    m_frage = {};
    m_urteil = {};
    allen_senden({{"typ", "warten"}, {"text", text}});
}

void Handyserver::frage_zeigen(int frage, const QString& text, const QStringList& antworten) {
    // Stopped first, so that a decision still pending from the previous question can't fall into
    // this one.
    m_entscheidung.stop();
    m_buzzer.schließen();
    m_antworten.neue_frage(frage);
    m_zug = -1;
    m_urteil = {};
    m_letzte_urteile.clear();
    m_buzzer_offen = false;
    // Wer drückt, bevor die Buzzer aufgehen, wird gesperrt.
    if (m_modus == Handymodus::buzzer)
        m_buzzer.ankündigen(std::numeric_limits<double>::infinity(), 0);
    m_frage = {{"typ", "frage"},
               {"frage", frage},
               {"text", text},
               {"antworten", QJsonArray::fromStringList(antworten)}};
    allen_senden(m_frage);
}

void Handyserver::buzzer_öffnen(double vorlauf_ms) {
    if (m_modus != Handymodus::buzzer || m_frage.isEmpty())
        return;
    const double ab = jetzt_ms() + vorlauf_ms;
    // Phones without a clock sample are left out; if none has one, sammelfenster() returns its
    // minimum of 60 ms.
    std::vector<double> umläufe;
    for (const auto& v : m_verbindungen)
        if (v->platz >= 0 && v->uhr.bekannt())
            umläufe.push_back(v->uhr.umlauf_ms());
    // Replaces the infinite opening time. A lock earned shortly before still runs its full second,
    // even past the opening.
    m_buzzer.ankündigen(ab, Buzzerrunde::sammelfenster(umläufe));
    m_buzzer_offen = true;
    for (const auto& v : m_verbindungen) {
        if (v->platz < 0)
            continue;
        QJsonObject offen{{"typ", "offen"}, {"in", vorlauf_ms}};
        // The opening in the phone's own clock doesn't depend on how long this message travels. At
        // server time 10000, with 500 ms lead and a phone 2000 ms ahead, it is 12500. A phone
        // without samples gets only the relative lead.
        if (v->uhr.bekannt())
            offen.insert("ab", v->uhr.zur_handyuhr(ab));
        senden(v.get(), offen);
    }
}

void Handyserver::zug_geben(int platz) {
    // Remembered for antwort(), which checks the turn, and for phones that return during it.
    m_zug = platz;
    for (const auto& v : m_verbindungen)
        if (v->platz >= 0)
            senden(v.get(), zug_nachricht(v->platz));
}

void Handyserver::urteil_senden(int richtige_wahl, const std::vector<Handyurteil>& urteile) {
    m_entscheidung.stop();
    m_buzzer_offen = false;
    m_buzzer.schließen();
    // Closing only stops further answers; the collected ones remain and are counted two lines
    // below.
    m_antworten.schließen();
    m_letzte_urteile = urteile;
    const auto verteilung = m_antworten.verteilung();
    // Holds what is the same for everyone. Result and points are added to a copy for each phone,
    // here and in stand_senden().
    m_urteil = {
        {"typ", "urteil"},
        {"frage", m_frage.value("frage")},
        {"richtig", richtige_wahl},
        {"verteilung", QJsonArray{verteilung[0], verteilung[1], verteilung[2], verteilung[3]}}};
    // Points are entered before anything is sent, so each phone gets its new total, and absent
    // players find theirs on return.
    for (const Handyurteil& u : urteile)
        if (Platz* p = m_plätze.platz(u.platz))
            p->punkte = u.punkte;
    for (const auto& v : m_verbindungen) {
        if (v->platz < 0)
            continue;
        QJsonObject urteil = m_urteil;
        for (const Handyurteil& u : urteile)
            if (u.platz == v->platz)
                urteil.insert("ergebnis", u.ergebnis);
        urteil.insert("punkte", m_plätze.platz(v->platz)->punkte);
        senden(v.get(), urteil);
    }
}

void Handyserver::ende_zeigen(const QString& text) {
    m_buzzer_offen = false;
    m_frage = {};
    m_urteil = {};
    // A phone that comes back after the end gets this text as a waiting message, since no question
    // is set any more.
    m_warten = text;
    // Also clears the first arrival, so a decision timer still running finds nothing to decide.
    m_buzzer.schließen();
    m_antworten.schließen();
    for (const auto& v : m_verbindungen)
        if (v->platz >= 0)
            senden(v.get(),
                   {{"typ", "ende"}, {"text", text}, {"punkte", m_plätze.platz(v->platz)->punkte}});
}
