/*
 * Hands out seats and finds them again by their mark. A seat's number is its index in m_plätze, so
 * removal only sets a flag and nothing is erased. Name checks, mark lookup and the active list
 * skip flagged seats, while lookup by number still returns them. The pointers returned lead into
 * the vector, so a later platz_nehmen can invalidate them.
 */
#include "sitzplan.h"

#include <QRandomGenerator>

QString marke_erzeugen() {
    quint32 teile[4];
    QRandomGenerator::system()->fillRange(teile);
    QString marke;
    // Zero padding to eight digits keeps the length fixed: 255 becomes 000000ff, and four parts
    // give the 32 characters platz_zur_marke insists on.
    for (const quint32 teil : teile)
        marke += QStringLiteral("%1").arg(teil, 8, 16, QLatin1Char('0'));
    return marke;
}

namespace {
// Vergleich in gleicher Zeit, gleich wo der erste Unterschied liegt: die Antwortzeit verrät
// keinem Handy, wie viele Zeichen einer fremden Marke es schon erraten hat.
bool marken_gleich(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    char16_t unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= char16_t(a[i].unicode() ^ b[i].unicode());
    return unterschied == 0;
}
} // namespace

Platznahme Sitzplan::platz_nehmen(const QString& roher_name) {
    if (m_gesperrt)
        return {-1, {}, QStringLiteral("Das Spiel ist gesperrt: es kann niemand mehr beitreten.")};
    QStringList vergeben;
    // Names of removed players are left out, so a name is free again once its holder is gone.
    for (const Platz& p : m_plätze)
        if (!p.entfernt)
            vergeben << p.name;
    const Namensprüfung prüfung = name_prüfen(roher_name, vergeben);
    if (!prüfung.angenommen())
        return {-1, {}, prüfung.fehler};
    Platz neu;
    // Read before push_back, so it equals the index the new seat will get.
    neu.nummer = int(m_plätze.size());
    neu.name = prüfung.name;
    neu.marke = marke_erzeugen();
    m_plätze.push_back(neu);
    return {neu.nummer, neu.marke, {}};
}

const Platz* Sitzplan::platz_zur_marke(const QString& marke) const {
    if (marke.size() != 32)
        return nullptr;
    for (const Platz& p : m_plätze)
        if (!p.entfernt && marken_gleich(p.marke, marke))
            return &p;
    return nullptr;
}

const Platz* Sitzplan::platz(int nummer) const {
    if (nummer < 0 || nummer >= int(m_plätze.size()))
        return nullptr;
    return &m_plätze[std::size_t(nummer)];
}

Platz* Sitzplan::platz(int nummer) {
    if (nummer < 0 || nummer >= int(m_plätze.size()))
        return nullptr;
    return &m_plätze[std::size_t(nummer)];
}

bool Sitzplan::entfernen(int nummer) {
    Platz* p = platz(nummer);
    if (!p || p->entfernt)
        return false;
    p->entfernt = true;
    return true;
}

std::vector<const Platz*> Sitzplan::aktive() const {
    std::vector<const Platz*> ergebnis;
    for (const Platz& p : m_plätze)
        if (!p.entfernt)
            ergebnis.push_back(&p);
    return ergebnis;
}

int Sitzplan::anzahl_aktive() const {
    return int(aktive().size());
}
