/*
 * Turns the raw bytes of one phone message into a typed result. lesen first applies the rate limit
 * and then passes the bytes to the stateless nachricht_deuten, which checks size, JSON shape and
 * the fields the type calls for. The field helpers write their target only on success, so one flag
 * decides between a message and a close. Between calls, only the arrival times are kept.
 */
#include "nachrichtenleser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {
Leseergebnis schließen(const QString& grund) {
    Leseergebnis e;
    e.urteil = Leseergebnis::Urteil::schließen;
    e.grund = grund;
    return e;
}

bool text_feld(const QJsonObject& o, const char* feld, QString& ziel) {
    const QJsonValue wert = o.value(QLatin1String(feld));
    if (!wert.isString())
        return false;
    ziel = wert.toString();
    return true;
}

bool zahl_feld(const QJsonObject& o, const char* feld, double& ziel) {
    const QJsonValue wert = o.value(QLatin1String(feld));
    if (!wert.isDouble() || !std::isfinite(wert.toDouble()))
        return false;
    ziel = wert.toDouble();
    return true;
}

bool ganzzahl_feld(const QJsonObject& o, const char* feld, int von, int bis, int& ziel) {
    double wert = 0;
    // The range is checked while the value is still a double, because casting an out-of-range
    // double to int is undefined. For wahl, 2.5 fails the floor test, 5 fails the upper bound and
    // 3.0 passes as 3.
    if (!zahl_feld(o, feld, wert) || wert != std::floor(wert) || wert < von || wert > bis)
        return false;
    ziel = int(wert);
    return true;
}
} // namespace

Leseergebnis nachricht_deuten(const QByteArray& utf8) {
    if (utf8.size() > Nachrichtenleser::höchstgröße)
        return schließen(QStringLiteral("Nachricht über 1 KiB"));
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(utf8, &fehler);
    if (fehler.error != QJsonParseError::NoError || !dokument.isObject())
        return schließen(QStringLiteral("kein JSON-Objekt"));
    const QJsonObject o = dokument.object();
    QString typ;
    if (!text_feld(o, "typ", typ))
        return schließen(QStringLiteral("ohne Feld typ"));

    Leseergebnis e;
    e.urteil = Leseergebnis::Urteil::nachricht;
    Handynachricht& n = e.nachricht;
    bool passt = false;
    if (typ == u"beitreten") {
        n.art = Handynachricht::Art::beitreten;
        passt = text_feld(o, "code", n.code) && text_feld(o, "name", n.name);
    } else if (typ == u"wiederkommen") {
        n.art = Handynachricht::Art::wiederkommen;
        passt = text_feld(o, "marke", n.marke);
    } else if (typ == u"pong") {
        n.art = Handynachricht::Art::pong;
        passt = zahl_feld(o, "s", n.server_ms) && zahl_feld(o, "h", n.handy_ms);
        // Default for a pong without e; an e that is present but not a finite number still rejects
        // the whole pong.
        n.empfangen_ms = n.handy_ms;
        if (passt && o.contains(QLatin1String("e")))
            passt = zahl_feld(o, "e", n.empfangen_ms);
    } else if (typ == u"buzz") {
        n.art = Handynachricht::Art::buzz;
        passt = zahl_feld(o, "h", n.handy_ms);
    } else if (typ == u"antwort") {
        n.art = Handynachricht::Art::antwort;
        passt = ganzzahl_feld(o, "frage", 0, 1'000'000'000, n.frage) &&
                ganzzahl_feld(o, "wahl", 1, 4, n.wahl);
    } else {
        return {};
    }
    if (!passt)
        return schließen(QStringLiteral("Felder von %1 fehlen oder passen nicht").arg(typ));
    return e;
}

Leseergebnis Nachrichtenleser::lesen(const QByteArray& utf8, qint64 jetzt_ms) {
    // The window slides: after 20 messages at 0, 50 and so on up to 950 ms, one at 999 is refused,
    // while at 1000 the first entry drops out and makes room.
    while (!m_zeiten.empty() && jetzt_ms - m_zeiten.front() >= 1000)
        m_zeiten.pop_front();
    if (int(m_zeiten.size()) >= höchstens_je_sekunde)
        return schließen(QStringLiteral("mehr als 20 Nachrichten in einer Sekunde"));
    m_zeiten.push_back(jetzt_ms);
    return nachricht_deuten(utf8);
}
