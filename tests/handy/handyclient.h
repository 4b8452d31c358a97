/*
 * Plays one phone against a server on the same machine. The constructor opens the connection
 * without waiting, incoming messages collect in a list, and tests search that list by message
 * type. Nothing arrives unless the event loop runs, so tests wait with QTest::qWaitFor between
 * sending and checking.
 */
#pragma once
// Ein Handy für Tests: eine WebSocket-Verbindung, die alles Empfangene sammelt und Pings mit
// ihrer eigenen Uhr beantwortet.
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTest>
#include <QWebSocket>
#include <memory>
#include <vector>

// Declares no signals or slots of its own, so it works without Q_OBJECT and can stay in a header.
class Handyclient : public QObject {
  public:
    // The offset shifts this phone's clock against real time: with 500, a pong sent 20 ms after
    // construction carries about 520 in "h".
    explicit Handyclient(quint16 port, double uhrversatz_ms = 0) : m_versatz(uhrversatz_ms) {
        m_uhr.start();
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
            // Pings are never stored, so letzte("ping") stays empty. With pongs set to false they
            // are swallowed without a reply, which imitates a silent phone.
            if (o.value("typ").toString() == u"ping") {
                if (pongs)
                    senden({{QStringLiteral("typ"), QStringLiteral("pong")},
                            {QStringLiteral("s"), o.value(QStringLiteral("s"))},
                            {QStringLiteral("h"), uhr()}});
                return;
            }
            empfangen << o;
        });
        connect(&socket, &QWebSocket::disconnected, this, [this] { getrennt = true; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/verbindung").arg(port)));
    }
    double uhr() const { return double(m_uhr.nsecsElapsed()) / 1e6 + m_versatz; }
    bool verbunden() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void senden(const QJsonObject& o) {
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    // Sends text without building JSON first, so a test can also send malformed messages.
    void roh(const QByteArray& text) { socket.sendTextMessage(QString::fromUtf8(text)); }
    // Die letzte empfangene Nachricht dieser Art, oder leer.
    QJsonObject letzte(const QString& typ) const {
        for (qsizetype i = empfangen.size() - 1; i >= 0; --i)
            if (empfangen[i].value("typ") == typ)
                return empfangen[i];
        return {};
    }
    // An older message counts as well. To wait for a repeat, clear empfangen first.
    bool hat(const QString& typ) const { return !letzte(typ).isEmpty(); }

    QWebSocket socket;
    QList<QJsonObject> empfangen;
    bool getrennt = false;
    bool pongs = true;

  private:
    QElapsedTimer m_uhr;
    double m_versatz;
};

// Ein Handy tritt mit seinem Namen bei und bleibt in handys; nullptr, wenn es nicht gelingt.
inline Handyclient* handy_beitreten(std::vector<std::unique_ptr<Handyclient>>& handys, quint16 port,
                                    const QString& spielcode, const QString& name) {
    // The entry stays in the list even if joining fails. The returned pointer survives growth of
    // the vector, because only the unique_ptr moves, not the client.
    handys.push_back(std::make_unique<Handyclient>(port));
    Handyclient* c = handys.back().get();
    if (!QTest::qWaitFor([c] { return c->verbunden(); }))
        return nullptr;
    c->senden({{"typ", "beitreten"}, {"code", spielcode}, {"name", name}});
    return QTest::qWaitFor([c] { return c->hat("willkommen"); }) ? c : nullptr;
}
